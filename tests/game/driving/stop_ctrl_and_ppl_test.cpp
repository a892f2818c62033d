// The station stop: the green band, the door release, the exchange of eight changes, the bonus and the announcement.
#include "game/driving/stop_ctrl_and_ppl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "game/cab/information_bar.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "run_fixture.h"

namespace {

using engine::GameObject;

// Both are x coordinates, since the front travels along x. The window marker lies 100 units before
// the stop marker, and the indicator fills only over the last 35, so a test can stand the train
// between the two.
constexpr float kStopX = 500.0f;
constexpr float kWindowX = 400.0f;

// One station, one front and the controls that the stop unit reads or writes. The neighbouring
// scripts are switched off and serve as plain data holders, so the tests play the driver through
// runTo and clicks. Each test builds its own scene, because scores, counters and passenger states
// carry over within one.
struct StopScene : runtest::Translated {
    game::stop_ctrl_and_ppl* stop = nullptr;
    game::message_creator* messages = nullptr;
    game::spd_ctrl_system* totals = nullptr;
    game::train_controller* motion = nullptr;
    game::way_builder* builder = nullptr;
    GameObject* front = nullptr;
    GameObject* canvas = nullptr;

    // With process false the station is one the train passes through; it goes straight into
    // process_ at the end of the build.
    explicit StopScene(bool process = true) {
        h.build("stop", [&](engine::Scene& s) {
            content::translations::addTranslationHub(s);
            messages = &runtest::addMessages(s);
            totals = &runtest::addTotals(s);

            GameObject& station = s.createObject("station");
            GameObject& stationStart = station.createChild("station_start");
            stationStart.setLocalPosition({kWindowX - 60.0f, 0, 0});
            GameObject& startMarker = station.createChild("start_station_marker");
            startMarker.setLocalPosition({kWindowX, 0, 0});
            GameObject& stopMarker = station.createChild("stop_marker");
            stopMarker.setLocalPosition({kStopX, 0, 0});
            // The front is an object of its own, not a child of the train, so moving it leaves the
            // train root where it is. Its speed therefore has to be reported separately through
            // motion->expFloat.
            front = &s.createObject("front");

            GameObject& trainRoot = s.createObject("train");
            motion = &trainRoot.addComponent<game::train_controller>();
            // Disabled so that expFloat holds just what runTo writes; a running controller would
            // change it by its own rates.
            motion->setEnabled(false);

            GameObject& bar = s.createObject("bar");
            auto& info = bar.addComponent<game::information_bar>();
            info.textForm = &bar.addComponent<engine::Text>();
            info.setEnabled(false);
            builder = &s.createObject("line").addComponent<game::way_builder>();
            builder->inf_text = &info;
            builder->stationNameText = &s.createObject("sign").addComponent<engine::TextMesh>();
            auto& depot = s.createObject("depot").addComponent<game::Control_angar>();
            depot.setEnabled(false);  // no line chosen: the announcement takes the bar's text only
            builder->ctrl_angar = &depot;
            builder->setEnabled(false);

            auto& panel = s.createObject("panel").addComponent<game::trainSystemsControl>();
            // The progress window needs the cab view, so the fixture starts in it;
            // WindowWaitsForTheCabView overrides this value.
            panel.cameraButtonClicked = "cabCam";
            panel.setEnabled(false);

            // Object names matter here: the tests click by the path "Canvas/doors", so renaming
            // the canvas or the button breaks them.
            canvas = &s.createObject("Canvas");
            canvas->addComponent<engine::Canvas>();
            auto button = [&](const char* name, engine::Vec3 at) -> engine::Button& {
                GameObject& o = canvas->createChild(name);
                o.addComponent<engine::RectTransform>(engine::Vec2{120, 80});
                o.setLocalPosition(at);
                o.addComponent<engine::Image>();
                auto& b = o.addComponent<engine::Button>();
                // Both buttons start locked, so a usable button in a test proves that the stop
                // unit released it.
                b.interactable = false;
                return b;
            };
            engine::Button& doors = button("doors", {-300, 0, 0});
            engine::Button& stationCam = button("station_cam", {300, 0, 0});
            GameObject& window = canvas->createChild("window");
            window.addComponent<engine::RectTransform>(engine::Vec2{400, 60});
            GameObject& handleObject = window.createChild("handle");
            handleObject.addComponent<engine::RectTransform>(engine::Vec2{20, 60});
            auto& handle = handleObject.addComponent<engine::Image>();
            // Starting red makes green() false until the unit recolours the handle.
            handle.color = game::stop_ctrl_and_ppl::kRed;
            window.addComponent<engine::Scrollbar>().handle = &handleObject;
            window.setActive(false);

            GameObject& unit = s.createObject("stop_control");
            stop = &unit.addComponent<game::stop_ctrl_and_ppl>();
            stop->doorsClsButton = &doors;
            stop->st_cameraBtn = &stationCam;
            stop->msg_create = messages;
            stop->stopMarker = &stopMarker;
            stop->trainFrontRadar = front;
            stop->startStationMarker = &startMarker;
            stop->stationStart = &stationStart;
            stop->stopProgressWindow = &window;
            for (int i = 0; i < 8; ++i) {
                GameObject& onPlatform = station.createChild("platform_" + std::to_string(i));
                // Platform figures 0 to 3 start visible and the figures inside start as the
                // opposite, 4 to 7. Each pair thus has one visible side, and switching both sides
                // moves a passenger across.
                onPlatform.setActive(i < 4);
                stop->pipl_station[i] = &onPlatform;
                // Every train has its own, as in the game; the one driven here is the 81-717.
                for (auto passengers : game::kTrainPassengerFields) {
                    GameObject& inTrain = trainRoot.createChild("inside_" + std::to_string(i));
                    inTrain.setActive(i >= 4);
                    (stop->*passengers)[i] = &inTrain;
                }
            }
            stop->ctrl_spd_fines = totals;
            stop->tr_ctrl_script = motion;
            stop->way_build = builder;
            stop->handle = &handle;
            stop->audioUnit = &unit.addComponent<engine::AudioSource>();
            // 22050 samples at 22050 Hz make one second of sound, long enough to be still playing
            // when the test looks in the frame of the last change.
            stop->canMoveFromStation = engine::AudioClip::create("leave", 1, 22050, std::vector<float>(22050, 0.1f));
            stop->passangerCountText = &canvas->createChild("count").addComponent<engine::Text>("0");
            stop->trainSystemsControlScript = &panel;
            stop->process_ = process;
        });
    }

    // Runs the front at a steady speed to a place, then lets the train stand there.
    void runTo(float x, float speed = 4.0f) {
        // Steps by the same frame time that is used to turn distance into speed, so the front's
        // movement and the reported speed agree.
        const float dt = engine::HeadlessBackend::kDefaultFrameTime;
        motion->expFloat = speed;
        while (front->position().x < x) {
            // The last step is cut to the distance left, so the front does not overshoot x. The
            // loop only moves forward: a target behind the front leaves it where it is.
            const float step = std::min(speed * dt, x - front->position().x);
            front->setPosition(front->position() + engine::Vec3(step, 0, 0));
            // The speed is taken from the step really made, so a shortened last step reports a
            // lower speed.
            motion->expFloat = step / dt;
            h.step();
        }
        // Zero speed is what tells the unit that the train stands; the two frames let it react
        // before a test checks the result.
        motion->expFloat = 0.0f;
        h.step(2);
    }

    // The constructor hands over the window but does not set stopPosIndicator, so read this after
    // runTo has run some frames, not on a freshly built scene.
    float value() const { return stop->stopPosIndicator->value(); }
    bool doorsUsable() const { return stop->doorsClsButton->interactable; }
    bool green() const { return stop->handle->color.g == 1.0f; }
};

TEST(StopCtrlAndPpl, GreenBandIsSevenToFourteenUnitsBeforeTheStopMarker) {
    struct Case {
        float before;  // units before the stop marker where the front comes to stand
        bool green;
    };
    // By the formula checked below, the six places give 0.5, 0.4, 0.43, 0.55, 0.58 and 0.1. The
    // band's edges at 14 and 7 units are 0.42 and 0.56, so 13.5 and 7.5 fall just inside, 15 and 6
    // just outside.
    for (const Case c : {Case{10.0f, true}, Case{15.0f, false}, Case{13.5f, true}, Case{7.5f, true}, Case{6.0f, false},
                         Case{30.0f, false}}) {
        SCOPED_TRACE(c.before);
        StopScene t;
        // At x = 420 the stop marker is 80 units away. The formula would give 0.02 * (35 - 80) =
        // -0.9, but the indicator has to stay at 0 while the window is already shown.
        t.runTo(kWindowX + 20.0f);
        EXPECT_TRUE(t.stop->stopProgressWindow->activeSelf());
        EXPECT_FLOAT_EQ(t.value(), 0.0f);
        t.runTo(kStopX - c.before);
        // Ten units before the marker gives 0.02 * 25 = 0.5. The tolerance of 0.004 corresponds to
        // 0.2 units of travel.
        EXPECT_NEAR(t.value(), 0.02f * (35.0f - c.before), 0.004f);
        EXPECT_EQ(t.green(), c.green);
        EXPECT_EQ(t.doorsUsable(), c.green);
        EXPECT_EQ(t.stop->st_cameraBtn->interactable, c.green);
    }
}

// A first halt at 16 units, outside the band, must not settle the matter: the second halt at 11
// units still counts.
TEST(StopCtrlAndPpl, StoppingShortThenMovingIntoTheBandReleasesTheDoors) {
    StopScene t;
    t.runTo(kStopX - 16.0f);
    EXPECT_FALSE(t.doorsUsable());
    t.runTo(kStopX - 11.0f);
    EXPECT_TRUE(t.green());
    EXPECT_TRUE(t.doorsUsable());
}

TEST(StopCtrlAndPpl, ExchangeMakesEightChangesOneAndAHalfSecondsApartThenReleasesTheTrain) {
    StopScene t;
    // A fixed seed makes the draws repeatable; the checks below use the recorded draws and do not
    // depend on which entries come up.
    t.h.engine().random().seed(7);
    t.runTo(kStopX - 10.0f);
    std::vector<bool> platformBefore, insideBefore;
    for (int i = 0; i < 8; ++i) {
        platformBefore.push_back(t.stop->pipl_station[i]->activeSelf());
        insideBefore.push_back(t.stop->pipl_trin_717[i]->activeSelf());
    }
    ASSERT_TRUE(t.h.click("Canvas/doors"));
    EXPECT_TRUE(t.stop->passangersCanMove);
    EXPECT_FALSE(t.doorsUsable());

    std::vector<double> changedAt;
    // Counts how often each entry is drawn, since the final state of a pair depends on whether
    // that number is odd or even.
    std::vector<int> drawn(8, 0);
    int last = t.totals->allPassangerCounter;
    const double opened = t.h.engine().time().timeExact();
    // Eight changes need 8 * 1.5 = 12 s plus at most a frame each, so 20 s ends the loop only when
    // the exchange stalls.
    while (changedAt.size() < 8 && t.h.engine().time().timeExact() - opened < 20.0) {
        t.h.step();
        if (t.totals->allPassangerCounter != last) {
            // The total rises by 5 at each change, whether boarding or alighting. A jump of 10
            // would mean two changes in one frame.
            EXPECT_EQ(t.totals->allPassangerCounter - last, 5);
            last = t.totals->allPassangerCounter;
            changedAt.push_back(t.h.engine().time().timeExact() - opened);
            ++drawn[t.stop->randomSelect];
            // passangersCountOp can go either way, so the label is compared with its absolute
            // value.
            EXPECT_EQ(t.stop->passangerCountText->text, std::to_string(std::abs(t.stop->passangersCountOp)));
        }
    }
    // Must stop the test on failure, because the next line reads changedAt[0].
    ASSERT_EQ(changedAt.size(), 8u);
    const double frame = engine::HeadlessBackend::kDefaultFrameTime;
    // Time beyond 1.5 s in the frame of a change is dropped, so every gap is 1.5 s and at most a frame.
    EXPECT_NEAR(changedAt[0], 1.5, frame + 1e-6);
    for (size_t k = 1; k < changedAt.size(); ++k) {
        EXPECT_GE(changedAt[k] - changedAt[k - 1], 1.5 - 1e-6) << k;
        EXPECT_LE(changedAt[k] - changedAt[k - 1], 1.5 + frame + 1e-6) << k;
    }
    EXPECT_EQ(t.totals->allPassangerCounter, 40);
    EXPECT_EQ(drawn[7], 0) << "entry 7 is never drawn";
    // A pair drawn twice is switched back; only the platform and the selected train change.
    for (int i = 0; i < 8; ++i) {
        // The != acts as an exclusive or: a visible figure drawn once ends hidden, drawn twice it
        // ends visible again.
        EXPECT_EQ(t.stop->pipl_station[i]->activeSelf(), platformBefore[i] != (drawn[i] % 2 == 1)) << i;
        EXPECT_EQ(t.stop->pipl_trin_717[i]->activeSelf(), insideBefore[i] != (drawn[i] % 2 == 1)) << i;
    }

    // In the frame of the eighth change: the leave signal, the message, the door button back.
    EXPECT_TRUE(t.stop->sp);
    EXPECT_FALSE(t.stop->passangersCanMove);
    // The change counter has to be back at 0, ready for the next exchange.
    EXPECT_EQ(t.stop->i, 0);
    EXPECT_TRUE(t.stop->audioUnit->isPlaying());
    EXPECT_EQ(runtest::infoLine(*t.messages), runtest::english(t.h, "@msg_nxt_station"));
    EXPECT_TRUE(t.doorsUsable());

    // Closing the doors locks the door and station view buttons until the next station.
    ASSERT_TRUE(t.h.click("Canvas/doors"));
    EXPECT_TRUE(t.stop->hault);
    EXPECT_FALSE(t.doorsUsable());
    EXPECT_FALSE(t.stop->st_cameraBtn->interactable);
    t.h.advance(1.0f);
    EXPECT_FALSE(t.doorsUsable()) << "the closed doors stay closed while the train still stands";

    // Leaving after the exchange earns the bonus once and steps the announcement once.
    t.runTo(kStopX + 30.0f);
    // Boarding and alighting earn nothing by themselves; the 100 points come on departure, once
    // the exchange is complete and the doors are closed.
    EXPECT_FLOAT_EQ(t.totals->currentScore, 100.0f);
    EXPECT_EQ(runtest::infoLine(*t.messages), runtest::english(t.h, "@msg_correct_stop"));
    EXPECT_EQ(t.builder->specialStationIndex, 1);
    EXPECT_FALSE(t.stop->hault);
    EXPECT_FALSE(t.stop->stopProgressWindow->activeSelf());
    EXPECT_FLOAT_EQ(t.value(), 0.0f);
    // Two more seconds of frames past the station would expose a bonus or an announcement step
    // repeated on every frame.
    t.h.advance(2.0f);
    EXPECT_FLOAT_EQ(t.totals->currentScore, 100.0f);
    EXPECT_EQ(t.builder->specialStationIndex, 1);
}

TEST(StopCtrlAndPpl, AlightingWithAnEmptyTrainChangesThePassengersButNotTheCount) {
    int alightingDraws = 0;
    // Whether the first change is boarding or alighting is random, so seeds are tried until one
    // draws alighting. Each seed gets a new scene, where the count starts at 0.
    for (uint32_t seed = 1; seed <= 40 && alightingDraws == 0; ++seed) {
        StopScene t;
        t.h.engine().random().seed(seed);
        t.runTo(kStopX - 10.0f);
        ASSERT_TRUE(t.h.click("Canvas/doors"));
        // The first change comes about 1.5 s after the click, so 3 s is enough to catch it before
        // a second one.
        t.h.stepUntil([&] { return t.totals->allPassangerCounter == 5; }, 3.0f);
        ASSERT_EQ(t.totals->allPassangerCounter, 5);
        if (t.stop->plusOrMinus == 2) {
            ++alightingDraws;
            EXPECT_EQ(t.stop->passangersCountOp, 0);
            EXPECT_EQ(t.stop->passangerCountText->text, "0");
            // Entries below 4 began visible on the platform, so a differing state shows that the
            // figure was switched although the count stayed at 0.
            EXPECT_NE(t.stop->pipl_station[t.stop->randomSelect]->activeSelf(), t.stop->randomSelect < 4);
        } else {
            EXPECT_EQ(t.stop->passangersCountOp, 5);
        }
    }
    EXPECT_GT(alightingDraws, 0) << "no seed drew an alighting first";
}

TEST(StopCtrlAndPpl, LeavingWithoutTheExchangeGivesNoBonusButStepsTheAnnouncementOnce) {
    StopScene t;
    t.runTo(kStopX - 10.0f);
    // The doors are never clicked, so no exchange takes place before the front passes the marker.
    t.runTo(kStopX + 40.0f);
    t.h.advance(1.0f);
    EXPECT_FLOAT_EQ(t.totals->currentScore, 0.0f);
    EXPECT_EQ(t.builder->specialStationIndex, 1);
    EXPECT_FALSE(t.stop->stopProgressWindow->activeSelf());
}

TEST(StopCtrlAndPpl, PassThroughStationFillsTheIndicatorButNeverShowsTheWindowOrReleasesTheDoors) {
    StopScene t(false);
    t.runTo(kStopX - 10.0f);
    EXPECT_FALSE(t.stop->stopProgressWindow->activeSelf());
    // Ten units before the marker gives 0.5, as at a normal stop: process_ holds back the window
    // and the doors, not the indicator or its colour.
    EXPECT_NEAR(t.value(), 0.5f, 0.004f);
    EXPECT_TRUE(t.green());
    EXPECT_FALSE(t.doorsUsable());
    t.runTo(kStopX + 5.0f);
    EXPECT_EQ(t.builder->specialStationIndex, 1);
}

TEST(StopCtrlAndPpl, WindowWaitsForTheCabView) {
    StopScene t;
    t.stop->trainSystemsControlScript->cameraButtonClicked = "salonCam";
    t.runTo(kWindowX + 10.0f);
    EXPECT_FALSE(t.stop->stopProgressWindow->activeSelf());
    // The train already stands past the window marker, so the view change alone must bring up the
    // window within one frame.
    t.stop->trainSystemsControlScript->cameraButtonClicked = "cabCam";
    t.h.step();
    EXPECT_TRUE(t.stop->stopProgressWindow->activeSelf());
}

}  // namespace
