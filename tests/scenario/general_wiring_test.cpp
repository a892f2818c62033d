// The parts of the driving scene are built one after another; the last step connects a later
// part to an earlier one where the earlier one needs it.
#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "driving_test_support.h"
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

// The passenger count and the signal display belong to the run: never over the depot hall, its cab
// view or the line panel, and there once the train is on the line.
TEST(GeneralScene, TheRunsPanelsAppearOnlyOnceTheRunStarts) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    const auto panelsShown = [&] {
        return h.get("passenger_count").activeInHierarchy() || h.get("signal_display").activeInHierarchy();
    };
    auto& depot = driving_test::depot(h);
    h.step(120);
    EXPECT_FALSE(panelsShown()) << "in the hall";
    depot.cabCam();
    h.step(60);
    EXPECT_FALSE(panelsShown()) << "in the cab view";
    depot.cabCamToAngar();
    depot.selectorClick();
    h.step(60);
    EXPECT_FALSE(panelsShown()) << "on the line panel";
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 2));
    h.step();
    EXPECT_TRUE(h.get("passenger_count").activeInHierarchy());
    EXPECT_TRUE(h.get("signal_display").activeInHierarchy());
}
