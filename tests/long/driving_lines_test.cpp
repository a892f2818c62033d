// Every line driven from the depot to the turnaround with the cab's controller buttons, and every train on one of them:
// the sections laid in the plan's order, every station after a curved tunnel 524.89 lower with the train out on its
// track and straight, the second car on the track through every curved tunnel, the turnaround behind the start until it
// is laid, the announcement advancing; the cars' bogies turned through every bend and the cars set straight after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "../scenario/articulation_watch.h"
#include "../scenario/driving_test_support.h"
#include "engine/render/text_mesh.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"

namespace {

namespace ln = content::line;

struct LineCase {
    int line;
    std::string train;
};

// The line's plan as the sections' type names.
std::vector<std::string> planOf(const game::LineInfo& line) {
    std::vector<std::string> plan;
    for (const game::LineStation& s : line.stations) plan.emplace_back(game::sectionType(s.next));
    return plan;
}

class DrivingWholeLine : public ::testing::TestWithParam<LineCase> {
protected:
    engine::Harness h;
};

TEST_P(DrivingWholeLine, FromTheDepotToTheTurnaround) {
    const LineCase& c = GetParam();
    const game::LineInfo& line = *game::lineInfo(c.line);
    driving_test::loadGeneral(h, c.train);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, c.line));
    h.step();
    auto& wb = driving_test::builder(h);
    auto& tc = driving_test::controller(h);
    engine::GameObject& train = tc.gameObject();
    engine::GameObject& overPoint = h.get(ln::kOverPoint);
    const float startX = train.position().x;
    ASSERT_LT(h.get(ln::kOborotEnd).position().x + 5.0f, startX) << "the turnaround waits behind the start";

    driving_test::ArticulationWatch articulation(h);
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X3"));

    std::vector<std::string> laid;
    int index = wb.currentStationIndex;
    float stationZ = wb.station->position().z;
    bool afterCurve = false;
    bool turnaroundLaid = false;
    int curves = 0;
    int special = wb.specialStationIndex;
    const auto names = wb.names(c.line);
    const float stopMarkerLocal = ln::kStopMarkerX;
    const bool stopsAdvance = wb.stop_pos != nullptr;
    engine::GameObject& rear = h.get(ln::kCarAnchor);
    float rearOff = 0.0f;
    int rearMeasured = 0;

    const bool reached = h.stepUntil(
        [&] {
            const float front = driving_test::frontX(h);
            articulation.frame();
            // A section laid: the station's entry has just been passed. (Laying the turnaround on the
            // fifth line raises the index too.)
            if (!turnaroundLaid && !wb.clearToCalculate && !wb.clearToCalculateStation) {
                turnaroundLaid = true;
                laid.emplace_back(game::sectionType(game::Section::Turnaround));
            } else if (wb.currentStationIndex != index && !turnaroundLaid) {
                laid.push_back(wb.lastTunnel);
            }
            index = wb.currentStationIndex;
            if (!turnaroundLaid) {
                EXPECT_LT(h.get(ln::kOborotEnd).position().x + 5.0f, front);
            }
            // The station moved beyond a tunnel.
            const float z = wb.station->position().z;
            if (z != stationZ) {
                EXPECT_NEAR(z, stationZ - 524.89f, 0.01f) << "station after curve " << curves;
                stationZ = z;
                afterCurve = true;
                ++curves;
            }
            // Out of the curved tunnel at the next station's entry: on its track and straight.
            if (afterCurve && front >= wb.startPositionStation->position().x) {
                EXPECT_NEAR(train.position().z, z + ln::kStationTrackZ, 0.05f) << "after curve " << curves;
                EXPECT_LT(engine::angleDegrees(train.rotation(), engine::Quat(1, 0, 0, 0)), 0.5f)
                    << "after curve " << curves;
                afterCurve = false;
            }
            // The second car on the track through every curved tunnel.
            if (wb.lastTunnel == "tunnelTurn")
                if (const auto off = driving_test::offCurvedTrack(*wb.tunnelWithTurn, rear.position())) {
                    rearOff = std::max(rearOff, *off);
                    ++rearMeasured;
                }
            // The announcement and the name sign move on at each stop marker.
            if (stopsAdvance && wb.specialStationIndex != special) {
                EXPECT_EQ(wb.specialStationIndex, special + 1);
                special = wb.specialStationIndex;
                EXPECT_NEAR(front, wb.station->position().x + stopMarkerLocal, 1.0f);
                EXPECT_EQ(wb.stationNameText->text, names.at(static_cast<size_t>(special)));
            }
            return turnaroundLaid && front >= overPoint.position().x;
        },
        1800.0f);
    ASSERT_TRUE(reached) << "stations laid: " << laid.size();
    EXPECT_EQ(laid, planOf(line));
    // Laying the turnaround steps once more on a line with pass-through stations.
    EXPECT_EQ(wb.currentStationIndex, line.stationCount() - (line.hasPassThroughs() ? 0 : 1));
    EXPECT_GT(rearMeasured, 100 * curves) << "the second car ran through every curved tunnel";
    EXPECT_LT(rearOff, 0.5f) << "the second car's farthest distance from a curved tunnel's track";
    articulation.expectAll(curves);
    if (stopsAdvance) {
        EXPECT_EQ(wb.specialStationIndex, line.stationCount());
        EXPECT_EQ(wb.stationNameText->text, names.back());
    }
    EXPECT_FALSE(h.engine().log().contains("train_controller"));
    EXPECT_FALSE(h.engine().log().contains("way_builder"));
    EXPECT_FALSE(h.engine().log().contains("spd_ctrl_system"));
}

// Every line, and every train on one of them: the trains take the lines in turn.
std::vector<LineCase> everyLineAndTrain() {
    std::vector<LineCase> cases;
    const size_t count = std::max(game::kLines.size(), game::kCarouselOrder.size());
    for (size_t k = 0; k < count; ++k)
        cases.push_back({static_cast<int>(k % game::kLines.size()) + 1,
                         std::string(game::kCarouselOrder[k % game::kCarouselOrder.size()])});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lines, DrivingWholeLine, ::testing::ValuesIn(everyLineAndTrain()),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             std::string train = info.param.train;
                             std::replace_if(
                                 train.begin(), train.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return "Line" + std::to_string(info.param.line) + "_" + train;
                         });

}  // namespace
