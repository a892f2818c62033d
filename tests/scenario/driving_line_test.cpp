// Driving the real line with the cab's controller buttons: the sections laid in the plan's order, the
// settling onto the main track, a curved tunnel followed and left on the main track's heading, the limits
// along the way, and the fifth line's pass-through stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "articulation_watch.h"
#include "content/general/line/line_sections.h"
#include "driving_test_support.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cab/continue_message.h"
#include "game/driving/signal_state.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"

namespace {

namespace ln = content::line;

class DrivingLine : public ::testing::Test {
protected:
    void go(int line, const std::string& train) {
        driving_test::loadGeneral(h, train);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, line));
        h.step();
        ASSERT_TRUE(driving_test::startTrain(h));
        ASSERT_TRUE(driving_test::setController(h, "X3"));
    }
    float stationTrackZ() { return driving_test::builder(h).station->position().z + ln::kStationTrackZ; }

    engine::Harness h;
};

TEST_F(DrivingLine, FirstLineSettlesThenFollowsItsFirstCurvedTunnel) {
    go(1, "81-717");
    auto& wb = driving_test::builder(h);
    auto& tc = driving_test::controller(h);
    auto* limits = h.engine().scenes().findObjectOfType<game::spd_ctrl_system>(true);
    ASSERT_NE(limits, nullptr);

    std::vector<std::string> laid;
    std::set<float> limitsSeen;
    bool settledBeforeStation = false;
    int index = wb.currentStationIndex;
    const float firstStationZ = wb.station->position().z;
    // Until the front has entered the station after the curved tunnel (plan S S C).
    ASSERT_TRUE(h.stepUntil(
        [&] {
            if (!settledBeforeStation && driving_test::frontX(h) >= wb.startPositionStation->position().x)
                settledBeforeStation = tc.onceCorrect;
            limitsSeen.insert(limits->maxSpd);
            if (wb.currentStationIndex != index) {
                index = wb.currentStationIndex;
                laid.push_back(wb.lastTunnel);
            }
            return wb.currentStationIndex == 4;
        },
        400.0f));
    EXPECT_TRUE(settledBeforeStation) << "the train is on the main track before the first station";
    EXPECT_EQ(laid, (std::vector<std::string>{"tunnelStr", "tunnelStr", "tunnelTurn", "tunnelStr"}));
    // The station after the curved tunnel lies 524.89 lower, and the train came out on its track, straight.
    EXPECT_NEAR(wb.station->position().z, firstStationZ - 524.89f, 0.01f);
    EXPECT_NEAR(tc.gameObject().position().z, stationTrackZ(), 0.05f);
    EXPECT_LT(engine::angleDegrees(tc.gameObject().rotation(), engine::Quat(1, 0, 0, 0)), 0.5f);
    EXPECT_EQ(limitsSeen, (std::set<float>{35.0f, 50.0f, 90.0f}));
    EXPECT_FALSE(h.engine().log().contains("train_controller"));
    EXPECT_FALSE(h.engine().log().contains("way_builder"));
}

// Hung rigidly on the root, the rear car would swing about three units off the curved tunnel's 60-unit bends.
// Through the depot exit's S-bend and the curved tunnel the bogies turn by their own steps.
TEST_F(DrivingLine, TheCarsAndTheirBogiesFollowTheTrackThroughTheBends) {
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    h.step();
    driving_test::ArticulationWatch articulation(h);
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X3"));
    auto& wb = driving_test::builder(h);
    engine::GameObject& rear = h.get(ln::kCarAnchor);
    float worst = 0.0f;
    int measured = 0;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            articulation.frame();
            if (wb.lastTunnel == "tunnelTurn")
                if (const auto off = driving_test::offCurvedTrack(*wb.tunnelWithTurn, rear.position())) {
                    worst = std::max(worst, *off);
                    ++measured;
                }
            return wb.currentStationIndex == 4;
        },
        400.0f));
    EXPECT_GT(measured, 100) << "the rear car ran through the curved tunnel";
    EXPECT_LT(worst, 0.5f) << "the rear car's farthest distance from the curved tunnel's track";
    articulation.expectAll(1);
}

TEST_F(DrivingLine, FifthLinePassesThroughItsFourthStation) {
    go(5, "81-720");
    auto& wb = driving_test::builder(h);
    auto* hint = wb.msg_create;
    ASSERT_NE(hint, nullptr);
    // Entering station 3 lays the fourth tunnel: index 4, a station the train passes through.
    ASSERT_TRUE(h.stepUntil([&] { return wb.currentStationIndex == 4; }, 400.0f));
    h.step();
    EXPECT_TRUE(wb.once_);
    EXPECT_TRUE(hint->canShow) << "the hint slides in";
    // It says so in words beside its picture, and rests clear of the signal display above it.
    h.advance(2.0f);
    const std::string panel = "depot_canvas/Control_angar/run_ui/driving_screen/pass_through_hint";
    EXPECT_EQ(h.text(panel + "/text"), game::TextTranslationHub::find(h.engine())->GetTextById("@hint_pass_through"));
    const engine::Rect shown = h.get(panel).getComponent<engine::RectTransform>()->rect();
    const engine::Rect signal = h.engine()
                                    .scenes()
                                    .findObjectOfType<game::signal_state>(true)
                                    ->gameObject()
                                    .getComponent<engine::RectTransform>()
                                    ->rect();
    EXPECT_LE(shown.y + shown.height, signal.y) << "below the signal display";
    EXPECT_LE(shown.x + shown.width, 960.0f) << "on a 16:9 screen";
    ASSERT_NE(wb.stop_pos, nullptr);
    EXPECT_FALSE(wb.stop_pos->process_) << "no stop at this station";
    // It is started once, not every frame: once it has ended it stays idle at this station.
    ASSERT_TRUE(h.stepUntil([&] { return !hint->canShow; }, 15.0f));
    h.step(30);
    EXPECT_FALSE(hint->canShow);
    ASSERT_TRUE(h.stepUntil([&] { return wb.currentStationIndex == 5; }, 120.0f));
    h.step();
    EXPECT_FALSE(wb.once_);
    EXPECT_TRUE(wb.stop_pos->process_);
}

}  // namespace
