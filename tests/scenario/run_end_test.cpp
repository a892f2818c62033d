// The end of the run on the driving scene as the game builds it: the train is braked and its controls
// locked before any text is looked up, so a text that cannot be shown leaves it stopped all the same.
#include <gtest/gtest.h>

#include <string>

#include "content/general/line/line_layout.h"
#include "driving_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/driving/final_result.h"
#include "game/texts/text_translation_hub.h"

namespace {

// "general" with a hub that has no built-in texts to stand in, so an id its file lacks is not found.
engine::Scene& loadWithoutBuiltinTexts(engine::Harness& h) {
    content::translations::prepareLanguage(h.engine(), "en");
    content::registerScenes(h.engine());
    h.build("hub_host", [](engine::Scene& s) {
        auto& hub = content::translations::addTranslationHub(s);
        hub.TextFileNames = std::vector<std::string>{};
        hub.TextStrings = std::vector<std::string>{};
        s.engine().scenes().keepAlive(hub.gameObject());
    });
    h.step();
    engine::Scene& scene = h.load("general");
    h.step();
    return scene;
}

// Brings the end point to the train, as when the front reaches it on the turnaround.
game::final_result& reachTheEnd(engine::Harness& h) {
    auto& end = *h.engine().scenes().findObjectOfType<game::final_result>(true);
    h.get(content::line::kOverPoint).setPosition(h.get(content::line::kFrontRadar).position() - engine::Vec3(1, 0, 0));
    end.setEnabled(true);
    return end;
}

}  // namespace

TEST(RunEnd, AMissingTextStillBrakesAndLocksTheTrainAndOpensTheResult) {
    engine::Harness h;
    loadWithoutBuiltinTexts(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X2"));
    h.step(120);
    ASSERT_GT(driving_test::controller(h).expFloat, 0.0f);

    auto& hub = *game::TextTranslationHub::find(h.engine());
    for (std::string& id : *hub.currentDatabaseContent.id)
        if (id == "@fines_total") id = "@not_this_one";
    game::final_result& end = reachTheEnd(h);
    h.step();

    EXPECT_TRUE(h.engine().log().contains("@fines_total")) << "the lookup failed";
    EXPECT_EQ(game::train_controller::controllerPosition, "T3");
    EXPECT_FALSE(end.controlleX->interactable);
    EXPECT_FALSE(end.controllerT->interactable);
    EXPECT_FALSE(end.settingsButton->activeSelf());
    EXPECT_EQ(end.controllerVal->text, "T3");
    // The presses of the controller buttons do nothing now.
    EXPECT_FALSE(h.click(driving_test::controllerButton(content::general::cab::kControllerUp)));
    ASSERT_TRUE(h.stepUntil([&] { return end.resultWindow->activeSelf(); }, 60.0f));
    EXPECT_EQ(driving_test::controller(h).expFloat, 0.0f);
}

TEST(RunEnd, TheResultShowsTheRunsFiguresWithEveryText) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 3));
    game::final_result& end = reachTheEnd(h);
    h.step();
    EXPECT_EQ(game::train_controller::controllerPosition, "T3");
    EXPECT_FALSE(end.allFines->text.empty());
    EXPECT_NE(end.lineName->text, "");
    ASSERT_TRUE(h.stepUntil([&] { return end.resultWindow->activeSelf(); }, 5.0f));
    EXPECT_EQ(end.perCentText->text, "0%");
    EXPECT_EQ(end.ballText->text, "1");
}
