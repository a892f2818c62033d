// Engine time: frame time, game time, time since the scene was loaded, and the device's time of day.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Time {
public:
    Time();

    float deltaTime() const { return deltaTime_; }
    // The frame's time as the loop gave it, paused or not: what a replay feeds the loop again.
    float frameTime() const { return frameTime_; }
    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadedAt_); }
    uint64_t frameCount() const { return frameCount_; }

    // The device's local time of day; tests inject a clock.
    TimeOfDay localTimeOfDay() const { return clock_(); }
    void setClock(std::function<TimeOfDay()> clock) { clock_ = std::move(clock); }

    // A paused game's time stands still: each frame's deltaTime is 0 and time() does not move,
    // while frames (and so input and the interface) go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    void beginFrame(float dt);
    void markLevelLoaded() { levelLoadedAt_ = time_; }

private:
    float deltaTime_ = 0.0f;
    float frameTime_ = 0.0f;
    double time_ = 0.0;
    double levelLoadedAt_ = 0.0;
    uint64_t frameCount_ = 0;
    bool paused_ = false;
    std::function<TimeOfDay()> clock_;
};

}  // namespace engine
