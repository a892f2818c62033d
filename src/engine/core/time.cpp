// Game time advanced by the loop, and the system clock for the time of day.
#include "engine/core/time.h"

#include <ctime>

namespace engine {

namespace {
TimeOfDay systemTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}
}  // namespace

Time::Time() : clock_(systemTimeOfDay) {}

void Time::beginFrame(float dt) {
    frameTime_ = dt;
    deltaTime_ = paused_ ? 0.0f : dt;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
