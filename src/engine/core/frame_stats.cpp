// The last second's frame times.
#include "engine/core/frame_stats.h"

#include <algorithm>
#include <vector>

namespace engine {

// Keeps the window's samples in time order, trimming from the front as frames arrive, and works
// the summary out on demand. Only record trims, so a summary describes the second before the last
// recorded frame.
void FrameStats::record(double at, double seconds, int drawCalls) {
    samples_.push_back({at, seconds});
    drawCalls_ = drawCalls;
    while (!samples_.empty() && samples_.front().at <= at - kWindowSeconds) samples_.pop_front();
}

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.drawCalls = drawCalls_;
    if (samples_.empty()) return s;
    // A copy, because sorting samples_ itself would break the order that trimming relies on.
    std::vector<double> times;
    times.reserve(samples_.size());
    double total = 0.0;
    for (const Sample& f : samples_) {
        times.push_back(f.seconds);
        total += f.seconds;
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    // An even count takes the mean of the middle two.
    const double median = n % 2 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]);
    s.frames = static_cast<int>(n);
    // Frames of 10, 10 and 40 ms give 3 / 0.06 = 50 per second.
    s.framesPerSecond = total > 0.0 ? static_cast<double>(n) / total : 0.0;
    s.medianMs = median * 1000.0;
    s.worstMs = times.back() * 1000.0;
    return s;
}

}  // namespace engine
