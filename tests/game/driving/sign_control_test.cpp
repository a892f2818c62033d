// The block signal's cycle, its single fine, its warning, its jump ahead, and the cab display.
#include "game/driving/sign_control.h"

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "game/depot/control_angar.h"
#include "game/driving/line_track.h"
#include "game/driving/signal_state.h"
#include "game/driving/track_section.h"
#include "game/shared/metre.h"
#include "run_fixture.h"

namespace {

using engine::GameObject;

// The signal's section stands at the origin unturned, so the signal's first spot is at world x 94.
constexpr float kSignalX = 94.0f;

// Plays a train's approach to a block signal by placing the train at chosen distances and letting
// the harness clock run. SignalScene wires one signal to the run's totals, the message panels and
// the cab display. The signal changes its lights by its timer and the train's distance, and
// reports a pass at red as a fine in the totals and a text in the panels; the display reads the
// same signal. The constructor does not step the scene, so a test has to advance it before reading
// any result.
struct SignalScene : runtest::Translated {
    game::sign_control* signal = nullptr;
    game::signal_state* display = nullptr;
    game::message_creator* messages = nullptr;
    game::spd_ctrl_system* totals = nullptr;
    GameObject* train = nullptr;
    GameObject* front = nullptr;

    explicit SignalScene(float trainX) {
        h.build("signal", [&](engine::Scene& s) {
            content::translations::addTranslationHub(s);
            messages = &runtest::addMessages(s);
            totals = &runtest::addTotals(s);
            train = &s.createObject("start_position_head");
            train->setPosition({trainX, 0, 0});
            front = &train->createChild("front");
            GameObject& section = s.createObject("section");
            // The track runs along x beside the signal's post.
            auto& track = section.addComponent<game::track_section>();
            track.centreline = {{-1000.0f, 0, -7.0f}, {1000.0f, 0, -7.0f}};
            GameObject& post = section.createChild("signal");
            post.setLocalPosition({kSignalX, -2.83f, -8.07f});
            post.createChild("post");
            for (const char* lamp : {"green", "red"}) {
                GameObject& light = post.createChild(lamp);
                light.addComponent<engine::Light>();
                light.createChild("glass");
                light.createChild("glass_dark");
            }
            // The post's children are "post", "green" and "red" in that order, so child 2 is the
            // red lamp; it starts dark and the signal starts green.
            post.child(2)->getComponent<engine::Light>()->setEnabled(false);
            signal = &post.addComponent<game::sign_control>();
            signal->forFines = totals;
            signal->messageCreatorScript = messages;

            GameObject& screen = s.createObject("display");
            display = &screen.addComponent<game::signal_state>();
            display->mainText = &screen.createChild("text").addComponent<engine::Text>();
            display->mainImage = &screen.createChild("lamp").addComponent<engine::Image>();
            display->ControlScript = signal;
            display->signal_ = &post;
            display->frontRadar = front;
            auto& line = s.createObject("line").addComponent<game::line_track>();
            line.sections = {&track};
            display->track = &line;
        });
    }

    // The fixture does not set redLight or greenLight itself, so the tests read them only after
    // the scene has run.
    bool red() const { return signal->redLight->enabled(); }
    bool green() const { return signal->greenLight->enabled(); }
    float signalX() const { return signal->gameObject().position().x; }
    // The train jumps there and one frame follows, so the signal sees the end points but no
    // position in between.
    void moveTrainTo(float x) {
        train->setPosition({x, 0, 0});
        h.step();
    }
};

TEST(SignControl, TrainCloserThan190KeepsItGreenAndTheTimerStillWraps) {
    SignalScene t(kSignalX - 100.0f);
    t.h.advance(69.0f);
    EXPECT_TRUE(t.green());
    EXPECT_FALSE(t.red());
    EXPECT_GT(t.signal->currentTime, 68.0f);
    // 71 s in total: the timer wraps at 70 and stands at about 1.
    t.h.advance(2.0f);
    EXPECT_LT(t.signal->currentTime, 2.0f);
}

TEST(SignControl, FarTrainSeesRedFrom45sUntil70sEvenWhenItComesClose) {
    SignalScene t(kSignalX - 300.0f);
    t.h.advance(44.9f);
    EXPECT_TRUE(t.green());
    t.h.advance(0.2f);
    EXPECT_TRUE(t.red());
    EXPECT_FALSE(t.green());
    // Now well inside 190 units, which would have kept a green signal green; a red already showing
    // is not withdrawn.
    t.moveTrainTo(kSignalX - 20.0f);
    t.h.advance(20.0f);
    EXPECT_TRUE(t.red());
    // 45.1 + 20 + 5 is just over 70 s, the end of the cycle.
    t.h.advance(5.0f);
    EXPECT_TRUE(t.green());
    EXPECT_FALSE(t.red());
}

TEST(SignControl, PassingRedFinesOnceHoweverLongTheTrainStaysBeyond) {
    SignalScene t(kSignalX - 300.0f);
    t.h.advance(46.0f);
    ASSERT_TRUE(t.red());
    t.moveTrainTo(kSignalX - 100.0f);
    // The warning is up within 155 units of a red signal.
    EXPECT_TRUE(game::message_creator::currentSecMsgState);
    EXPECT_EQ(runtest::pictureLine(*t.messages), runtest::english(t.h, "@signal_warning"));
    t.moveTrainTo(kSignalX + 5.0f);
    EXPECT_EQ(t.totals->allFinesCounter, 1);
    EXPECT_FLOAT_EQ(t.totals->currentScore, -50.0f);
    EXPECT_EQ(runtest::infoLine(*t.messages), runtest::english(t.h, "@signal_fine"));
    // Past the signal the warning is asked to go.
    EXPECT_TRUE(game::message_creator::hideMessageWithPic || !game::message_creator::currentSecMsgState);
    // The clock goes from about 46 s to 56 s, inside the red phase, with the train 5 units beyond
    // the signal for the whole wait. A fine given on each frame would show in the counter.
    t.h.advance(10.0f);
    t.moveTrainTo(kSignalX + 12.0f);  // the signal jumps to its other spot, behind the train
    t.h.advance(10.0f);
    EXPECT_EQ(t.totals->allFinesCounter, 1);
    EXPECT_FLOAT_EQ(t.totals->currentScore, -50.0f);
}

TEST(SignControl, PassingGreenThatTurnsRedBehindTheTrainCostsNothing) {
    SignalScene t(kSignalX - 300.0f);
    t.h.advance(30.0f);
    t.moveTrainTo(kSignalX + 5.0f);
    // At about 60 s the timer is between 45 and 70, when a far train would see red. This train is
    // only 5 units away, under the 190, so the light stays green and there is nothing to fine.
    t.h.advance(30.0f);
    EXPECT_TRUE(t.green());
    EXPECT_EQ(t.totals->allFinesCounter, 0);
}

TEST(SignControl, JumpsBetweenItsTwoSpotsTenToFifteenUnitsAfterTheTrainPasses) {
    SignalScene t(kSignalX - 50.0f);
    // 8 units past is still short of the jump, which takes place between 10 and 15. As the train
    // is placed and not driven, each position has to land inside that window to set it off, hence
    // the 12 below.
    t.moveTrainTo(kSignalX + 8.0f);
    EXPECT_FLOAT_EQ(t.signalX(), kSignalX);
    t.moveTrainTo(kSignalX + 12.0f);
    EXPECT_FLOAT_EQ(t.signal->gameObject().localPosition().x, -61.7f);
    // 12 units past the second spot, at -49.7, which sends the signal back to its first.
    t.moveTrainTo(-61.7f + 12.0f);
    EXPECT_FLOAT_EQ(t.signal->gameObject().localPosition().x, kSignalX);
}

TEST(SignalState, ShowsStateAndDistanceAndTheConnectionTextOnceBehind) {
    SignalScene t(kSignalX - 300.0f);
    t.h.step();
    // In metres along the track, the post's distance beside it not counted.
    const long metres = std::lround(300.0f * game::metresPerUnit(game::Control_angar::currentTrain));
    // The number is rounded to whole metres and followed by a no-break space; an ordinary space
    // would fail the comparison.
    EXPECT_EQ(t.display->mainText->text,
              runtest::english(t.h, "@signal_green_txt") + " (" + std::to_string(metres) + "\u00A0m)");
    EXPECT_EQ(t.display->mainImage->color, game::signal_state::kGreenLamp);
    t.h.advance(46.0f);
    EXPECT_EQ(t.display->mainImage->color, game::signal_state::kRedLamp);
    // rfind from position 0 only tests how the text begins, so the distance after the bracket is
    // left open.
    EXPECT_EQ(t.display->mainText->text.rfind(runtest::english(t.h, "@signal_red_txt") + " (", 0), 0u);
    // Between the pass and the jump ahead the display has lost the signal.
    t.moveTrainTo(kSignalX + 5.0f);
    EXPECT_EQ(t.display->mainText->text, runtest::english(t.h, "@signal_connection"));
    // The display drops the lamp colour too, whichever light the signal itself is showing.
    EXPECT_EQ(t.display->mainImage->color, game::signal_state::kNoLamp);
}

}  // namespace
