// The frame-time overlay's numbers: only the last second counts.
#include "engine/core/frame_stats.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameStats, SummarisesTheLastSecondOnly) {
    FrameStats stats;
    EXPECT_EQ(stats.summary().frames, 0);
    // A stall of half a second, then frames of 10 ms with one of 30 ms among them.
    double at = 0.5;
    stats.record(at, 0.5, 7);
    for (int i = 0; i < 40; ++i) {
        const double dt = i == 20 ? 0.03 : 0.01;
        at += dt;
        stats.record(at, dt, 12);
    }
    FrameStats::Summary s = stats.summary();
    EXPECT_EQ(s.frames, 41);
    EXPECT_NEAR(s.worstMs, 500.0, 1e-9);
    EXPECT_NEAR(s.medianMs, 10.0, 1e-9);
    EXPECT_EQ(s.drawCalls, 12);

    // A second later the stall has left the window; the rate is the frames over their time.
    for (int i = 0; i < 100; ++i) stats.record(at += 0.01, 0.01, 3);
    s = stats.summary();
    EXPECT_EQ(s.frames, 100);
    EXPECT_NEAR(s.framesPerSecond, 100.0, 1e-6);
    EXPECT_NEAR(s.worstMs, 10.0, 1e-9);
    EXPECT_EQ(s.drawCalls, 3);
}

TEST(FrameStats, AnEvenCountTakesTheMiddleTwo) {
    FrameStats stats;
    stats.record(0.01, 0.01, 0);
    stats.record(0.03, 0.02, 0);
    EXPECT_NEAR(stats.summary().medianMs, 15.0, 1e-9);
    EXPECT_NEAR(stats.summary().framesPerSecond, 2.0 / 0.03, 1e-9);
}

}  // namespace
}  // namespace engine
