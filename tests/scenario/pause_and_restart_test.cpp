// The pause of a run, the exit menu that holds the run while it is up, and the restart from it, on the
// driving scene as the game builds it.
#include <gtest/gtest.h>

#include <string>

#include "content/general/cab/cab_names.h"
#include "driving_test_support.h"
#include "engine/audio/audio_source.h"
#include "game/cab/pause_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/way_builder.h"

namespace {

namespace cab = content::general::cab;
const std::string kPaused = std::string(cab::kPausedCanvas) + "/paused";
const std::string kExitMenu = "exit_canvas/exit_menu";
const std::string kRestart = kExitMenu + "/Card/Restart";
const std::string kContinue = kExitMenu + "/Card/Back";

// A train under way on line 2.
void driveOff(engine::Harness& h, const std::string& train) {
    driving_test::loadGeneral(h, train);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 2));
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X2"));
    h.advance(8.0f);
    ASSERT_GT(driving_test::controller(h).expFloat, 0.0f);
}

// A sound that the running train keeps playing.
engine::AudioSource* loopingSound(engine::Harness& h) {
    engine::AudioSource* playing = nullptr;
    for (engine::AudioSource* s : h.engine().scenes().findObjectsOfType<engine::AudioSource>())
        if (s->isPlaying() && s->loop && s->isActiveAndEnabled()) playing = s;
    return playing;
}

// What a held run keeps as it was: game time, the train's place and speed, its sound, the line ahead.
struct Held {
    double time = 0.0;
    float front = 0.0f, speed = 0.0f, soundAt = 0.0f;
    int built = 0;
};
Held heldNow(engine::Harness& h, const engine::AudioSource& sound) {
    return {h.engine().time().timeExact(), driving_test::frontX(h), driving_test::controller(h).expFloat, sound.time(),
            driving_test::builder(h).currentStationIndex};
}
// Lets some seconds pass by the loop's clock and expects nothing of the run to have moved; returns how it stood.
Held expectHeld(engine::Harness& h, const engine::AudioSource& sound) {
    const Held was = heldNow(h, sound);
    h.advance(5.0f);
    const Held now = heldNow(h, sound);
    EXPECT_EQ(now.time, was.time);
    EXPECT_EQ(now.front, was.front);
    EXPECT_EQ(now.speed, was.speed) << "still under power at X2, it must not gather speed";
    EXPECT_EQ(now.soundAt, was.soundAt);
    EXPECT_EQ(now.built, was.built);
    return was;
}

}  // namespace

TEST(PauseScenario, ThePauseKeyFreezesTimeTheTrainAndItsSoundsAndResumesExactly) {
    for (const char* key : {"Pause", "F9", "Pad.RightTrigger"}) {
        SCOPED_TRACE(key);
        engine::Harness h;
        driveOff(h, "81-717");
        auto& time = h.engine().time();
        auto& ctrl = driving_test::controller(h);
        engine::AudioSource* playing = loopingSound(h);
        ASSERT_NE(playing, nullptr) << "a running train has a looping sound";

        h.pressKey(key);
        ASSERT_TRUE(time.paused());
        EXPECT_TRUE(h.active(kPaused));
        // Driving keys rest while paused; the controller stays where it was.
        h.pressKey("S");
        const Held was = expectHeld(h, *playing);
        EXPECT_EQ(game::train_controller::controllerPosition, "X2");

        // Going on continues from the same state: the next frame moves the train on at its speed.
        h.pressKey(key);
        EXPECT_FALSE(time.paused());
        EXPECT_FALSE(h.active(kPaused));
        EXPECT_GT(time.timeExact(), was.time);
        EXPECT_GT(driving_test::frontX(h), was.front);
        EXPECT_NEAR(ctrl.expFloat, was.speed, 1.0f);
    }
}

// The exit menu, from its key or from the run's menu button, holds the run as the pause does while it is
// up; a pause taken before it outlasts it.
TEST(PauseScenario, TheExitMenuHoldsTheRunBehindItAndContinueGoesOnExactly) {
    const char* kMenuButton = "depot_canvas/Control_angar/run_ui/exit_line";
    for (const char* opener : {"Escape", kMenuButton}) {
        SCOPED_TRACE(opener);
        engine::Harness h;
        driveOff(h, "81-717");
        auto& time = h.engine().time();
        auto& ctrl = driving_test::controller(h);
        engine::AudioSource* playing = loopingSound(h);
        ASSERT_NE(playing, nullptr) << "a running train has a looping sound";

        if (opener == kMenuButton)
            ASSERT_TRUE(h.click(kMenuButton));
        else
            h.pressKey(opener);
        ASSERT_TRUE(h.active(kExitMenu));
        ASSERT_TRUE(time.paused());
        EXPECT_FALSE(h.active(kPaused)) << "the menu is the screen; the pause's dimming is not added";
        const Held was = expectHeld(h, *playing);

        // Continue: the run goes on from where it stood, still under power.
        ASSERT_TRUE(h.click(kContinue));
        h.step();
        EXPECT_FALSE(h.active(kExitMenu));
        EXPECT_FALSE(time.paused());
        EXPECT_GT(driving_test::frontX(h), was.front);
        EXPECT_GT(ctrl.expFloat, was.speed);
        EXPECT_NEAR(ctrl.expFloat, was.speed, 0.05f);
        EXPECT_EQ(game::train_controller::controllerPosition, "X2");

        // A pause the player took before opening the menu is still on when the menu closes.
        h.pressKey("Pause");
        h.pressKey("Escape");
        ASSERT_TRUE(h.click(kContinue));
        h.step();
        EXPECT_TRUE(time.paused());
        EXPECT_TRUE(h.active(kPaused));
        h.pressKey("Pause");
        EXPECT_FALSE(time.paused());
    }
}

TEST(PauseScenario, TheDepotHasNothingToPauseAndLeavingAPausedRunLeavesTimeRunning) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    h.pressKey("Pause");
    EXPECT_FALSE(h.engine().time().paused()) << "the depot before the run";
    h.pressKey("Escape");
    ASSERT_TRUE(h.active(kExitMenu));
    EXPECT_FALSE(h.engine().time().paused()) << "the depot's exit menu holds no run";
    ASSERT_TRUE(h.click(kContinue));

    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    h.pressKey("Pause");
    ASSERT_TRUE(h.engine().time().paused());
    // The exit menu opens over the paused run; its main menu leaves the pause behind.
    h.pressKey("Escape");
    ASSERT_TRUE(h.click("exit_canvas/exit_menu/Card/BackToMenu"));
    ASSERT_TRUE(h.stepUntil([&] { return h.scene() && h.scene()->name() == "Out"; }, 5.0f));
    EXPECT_FALSE(h.engine().time().paused());
}

TEST(RestartScenario, RestartTheRunPutsTheSameTrainOnTheSameLineWithFreshCounters) {
    engine::Harness h;
    driveOff(h, "81-760");
    auto* speed = h.engine().scenes().findObjectOfType<game::spd_ctrl_system>(true);
    ASSERT_NE(speed, nullptr);
    speed->allFinesCounter = 3;  // as after a rough start
    speed->currentScore = 120.0f;
    const float underWay = driving_test::frontX(h);

    // The depot's exit menu has nothing to restart; the run's has.
    h.pressKey("Pause");
    h.pressKey("Escape");
    ASSERT_TRUE(h.active(kRestart));
    ASSERT_TRUE(h.interactable(kRestart));
    ASSERT_TRUE(h.click(kRestart));
    ASSERT_TRUE(h.stepUntil(
        [&] {
            auto* d = h.engine().scenes().findObjectOfType<game::Control_angar>(true);
            return d && d->onLine() && d->counter_lineBg == 0.0f;
        },
        10.0f));

    EXPECT_FALSE(h.engine().time().paused());
    auto& depot = driving_test::depot(h);
    EXPECT_EQ(game::Control_angar::currentTrain, "81-760");
    EXPECT_EQ(depot.lineIndex, 2);
    EXPECT_EQ(game::Control_angar::restartLine, 0) << "a later load opens the depot again";
    EXPECT_FALSE(h.active("depo"));
    auto* fresh = h.engine().scenes().findObjectOfType<game::spd_ctrl_system>(true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->allFinesCounter, 0);
    EXPECT_EQ(fresh->currentScore, 0.0f);
    EXPECT_EQ(driving_test::controller(h).expFloat, 0.0f);
    EXPECT_EQ(game::train_controller::controllerPosition, "N");
    EXPECT_LT(driving_test::frontX(h), underWay) << "back at the depot exit";
    // The cab is prepared again from the start, and the run drives as a new one.
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X2"));
    h.advance(5.0f);
    EXPECT_GT(driving_test::controller(h).expFloat, 0.0f);
}

TEST(RestartScenario, TheDepotsExitMenuOffersNoRestart) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    h.pressKey("Escape");
    ASSERT_TRUE(h.active(kRestart));
    EXPECT_FALSE(h.interactable(kRestart));
}
