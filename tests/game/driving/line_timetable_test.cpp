// A line's timetable from the line as laid: due times on the 5-second step, the dwell at each stop, legs
// as long as the game's driver takes over their length and limits, stations passed through without a
// dwell; the run's clock as a clock shows it; and a run's punctuality.
#include "game/driving/line_timetable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/shared/driving_style.h"

namespace {

using game::LineStation;
using game::Section;

// Sections like the game's: a station of 100 with its 50 along the whole of it and the stop marker at 94,
// a straight tunnel, a curved tunnel with a 35 in its middle.
game::LineProfile profile(float straight = 500.0f) {
    game::LineProfile p;
    p.approach = 300.0f;
    p.station.length = 100.0f;
    p.station.slowFrom = 0.0f;
    p.station.slowTo = 100.0f;
    p.station.stopMarker = 94.0f;
    p.straight.length = straight;
    p.curved.length = 700.0f;
    p.curved.slowFrom = 125.0f;
    p.curved.slowTo = 560.0f;
    return p;
}

game::LineInfo lineOf(const std::vector<LineStation>& stations) {
    game::LineInfo line{};
    line.stations = stations;
    return line;
}

constexpr float kUnitsPer100 = 16.5f;

TEST(LineTimetable, DueTimesKeepToTheStepWithTheDwellAtEachStop) {
    const std::vector<LineStation> stations = {{.next = Section::Straight},
                                               {.next = Section::Curved},
                                               {.next = Section::Straight},
                                               {.next = Section::Turnaround}};
    const game::Timetable t = game::lineTimetable(lineOf(stations), profile(), kUnitsPer100);
    ASSERT_EQ(t.stations.size(), stations.size());
    // The exchange's eight changes 1.5 s apart, the doors around them, on the step.
    EXPECT_EQ(game::timetableDwell(), 20.0);
    EXPECT_GE(game::timetableDwell(), game::stop_ctrl_and_ppl::kChanges * game::stop_ctrl_and_ppl::kChangeInterval);
    double before = 0.0;
    for (size_t i = 0; i < t.stations.size(); ++i) {
        SCOPED_TRACE(i);
        const game::StationDue& due = t.stations[i];
        EXPECT_TRUE(due.stop);
        EXPECT_EQ(std::fmod(due.arrival, game::kTimetableStep), 0.0);
        EXPECT_EQ(due.departure, due.arrival + game::timetableDwell());
        // A leg of some 600 units takes the driver a minute or two at its 55 km/h.
        EXPECT_GT(due.arrival - before, 40.0);
        EXPECT_LT(due.arrival - before, 200.0);
        before = due.departure;
    }
}

// Where a leg is longer, the train is due later by about the extra length at the driver's cruise; a curve's
// lower limit costs time over a straight of its length; a train whose speedometer shows the same speed at
// fewer units a second is due later.
TEST(LineTimetable, LegsTakeWhatTheirLengthAndLimitsAsk) {
    const std::vector<LineStation> straight = {{.next = Section::Straight}, {.next = Section::Turnaround}};
    const std::vector<LineStation> curved = {{.next = Section::Curved}, {.next = Section::Turnaround}};
    const auto secondArrival = [](const std::vector<LineStation>& s, const game::LineProfile& p, float units) {
        const game::Timetable t = game::lineTimetable(lineOf(s), p, units);
        return t.stations[1].arrival - t.stations[0].departure;
    };
    const double shortLeg = secondArrival(straight, profile(500.0f), kUnitsPer100);
    const double longLeg = secondArrival(straight, profile(1500.0f), kUnitsPer100);
    const double cruise = game::driving_style::kCruiseSpeed * kUnitsPer100 / 100.0;
    EXPECT_NEAR(longLeg - shortLeg, 1000.0 / cruise, game::kTimetableStep);

    // The same 700 units straight or curved.
    const double asCurve = secondArrival(curved, profile(), kUnitsPer100);
    const double asStraight = secondArrival(straight, profile(700.0f), kUnitsPer100);
    EXPECT_GT(asCurve, asStraight + 10.0);

    EXPECT_GT(secondArrival(straight, profile(), 15.0f), shortLeg);
}

TEST(LineTimetable, AStationPassedThroughHasNoDwell) {
    const std::vector<LineStation> stopping = {
        {.next = Section::Straight}, {.next = Section::Straight}, {.next = Section::Turnaround}};
    std::vector<LineStation> through = stopping;
    through[1].passThrough = true;
    const game::Timetable s = game::lineTimetable(lineOf(stopping), profile(), kUnitsPer100);
    const game::Timetable t = game::lineTimetable(lineOf(through), profile(), kUnitsPer100);
    const game::StationDue& passed = t.stations[1];
    EXPECT_FALSE(passed.stop);
    EXPECT_EQ(passed.departure, passed.arrival);
    EXPECT_GT(passed.arrival, t.stations[0].departure);
    EXPECT_LT(passed.arrival, t.stations[2].arrival);
    // Neither the dwell nor the braking and starting there: the last stop comes sooner by more than the dwell.
    EXPECT_LT(t.stations[2].arrival, s.stations[2].arrival - game::timetableDwell());
}

TEST(LineTimetable, TheClockReadsAsAClockFromSixInTheMorning) {
    EXPECT_EQ(game::serviceClock(0.0), "06:00:00");
    EXPECT_EQ(game::serviceClock(3725.0), "07:02:05");
    EXPECT_EQ(game::serviceClock(64.6), "06:01:05");
    EXPECT_EQ(game::serviceClock(18.0 * 3600.0), "00:00:00");
}

TEST(Punctuality, CountsTheStationsWithinFifteenSecondsAndTheWorstLateness) {
    const auto at = [](int late) {
        return game::StationTiming{.due = 100, .arrived = 100 + late, .late = late, .stop = true};
    };
    const game::Punctuality p = game::punctualityOf({at(-16), at(-15), at(0), at(15), at(16), at(3)});
    EXPECT_EQ(p.stations, 6);
    EXPECT_EQ(p.onTime, 4);
    EXPECT_EQ(p.worstLate, 16);
    EXPECT_EQ(game::punctualityOf({at(-30), at(-2)}).worstLate, 0) << "none late";

    // More stations on time is better; at the same share, the smaller worst lateness.
    const struct {
        game::Punctuality a, b;
        bool better;
    } cases[] = {
        {{.onTime = 9, .stations = 10, .worstLate = 40}, {.onTime = 8, .stations = 10, .worstLate = 0}, true},
        {{.onTime = 9, .stations = 10, .worstLate = 40}, {.onTime = 9, .stations = 10, .worstLate = 20}, false},
        {{.onTime = 7, .stations = 7, .worstLate = 5}, {.onTime = 9, .stations = 10, .worstLate = 0}, true},
        {{.onTime = 5, .stations = 5, .worstLate = 3}, {.onTime = 5, .stations = 5, .worstLate = 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.onTime);
        EXPECT_EQ(game::keptBetter(c.a, c.b), c.better);
    }
}

}  // namespace
