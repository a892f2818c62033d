// What the frame-time overlay shows: the frames of the last second, their rate, the median
// and the worst frame time, and how many draw calls the last frame made.
#pragma once

#include <deque>

namespace engine {

class FrameStats {
public:
    static constexpr double kWindowSeconds = 1.0;

    struct Summary {
        int frames = 0;
        double framesPerSecond = 0.0;
        double medianMs = 0.0;
        double worstMs = 0.0;
        int drawCalls = 0;
    };

    // A frame that ended at `at` seconds on a steady clock and took `seconds` from the one before.
    void record(double at, double seconds, int drawCalls);
    Summary summary() const;

private:
    struct Sample {
        double at;
        double seconds;
    };
    std::deque<Sample> samples_;
    int drawCalls_ = 0;
};

}  // namespace engine
