// The parts of the driving scene are built one after another; the last step connects a later
// part to an earlier one where the earlier one needs it.
#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/final_result.h"

TEST(GeneralScene, TheRecorderGroupIsHiddenByTheStationViewAndTheResult) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    engine::Scene& scene = h.load("general");
    engine::GameObject* recorder = scene.find("informatorBg");
    ASSERT_NE(recorder, nullptr);
    auto* panel = scene.findObjectOfType<game::trainSystemsControl>(true);
    auto* end = scene.findObjectOfType<game::final_result>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(panel->sysInformatorBg, recorder);
    EXPECT_EQ(end->system, recorder);
}
