// The deterministic backend: a fixed frame time, no window; sound and off-screen
// renders are taken and dropped so that their state advances as in the window.
#pragma once

#include "engine/core/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessBackend(float frameTime = kDefaultFrameTime) : frameTime_(frameTime) {}

    bool pollEvents(Engine&) override { return true; }
    float frameTime() override { return frameTime_; }
    void present(Engine& engine) override;

private:
    float frameTime_;
};

}  // namespace engine
