// Racing the best run on the real driving scene: the trace keeps the run's clock at every metre as the
// train really came to it.
#include <gtest/gtest.h>

#include <vector>

#include "driving_test_support.h"
#include "game/driving/run_timetable.h"
#include "game/review/run_trace.h"

namespace {

TEST(RunTrace, KeepsTheRunsClockAsTheTrainCameToEachMetre) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    auto& trace = *h.engine().scenes().findObjectOfType<game::run_trace>(true);
    auto& timetable = *h.engine().scenes().findObjectOfType<game::run_timetable>(true);
    ASSERT_TRUE(driving_test::startTrain(h));
    h.advance(2.0f);  // standing a while after the air: the clock waits for the train to set off
    ASSERT_TRUE(driving_test::setController(h, "X2"));
    // Frame by frame, where the train was and what the clock said.
    struct Seen {
        float metres;
        double clock;
    };
    std::vector<Seen> seen;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            seen.push_back({trace.distance(), timetable.clock()});
            return trace.distance() > 300.0f;
        },
        120.0f));
    const auto& samples = trace.samples();
    ASSERT_GT(samples.size(), 300u);
    EXPECT_EQ(samples[0].timeTenths, 0u);
    for (size_t m = 1; m <= 300; ++m) {
        SCOPED_TRACE(m);
        // The frame the front came to the metre, and the one before it: the sample's time lies between
        // their clocks (a frame either way for the order of the steps within a frame, and the tenth).
        size_t f = 1;
        while (seen[f].metres < static_cast<float>(m)) ++f;
        const double t = samples[m].timeTenths / 10.0;
        const double frame = 1.0 / 60.0;
        EXPECT_GE(t, seen[f - 1].clock - frame - 0.05);
        EXPECT_LE(t, seen[f].clock + frame + 0.05);
        EXPECT_GE(samples[m].timeTenths, samples[m - 1].timeTenths);
    }
    EXPECT_GT(samples[1].timeTenths, 0u) << "the clock ran from setting off, not from the air";
    EXPECT_LT(samples[1].timeTenths, 100u);
}

}  // namespace
