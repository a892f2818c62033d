// Turns its object by pointer drags while enabled (looking around a cab, a depot).
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class DragLook : public Component {
public:
    // Degrees per canvas unit of drag.
    float sensitivity = 0.15f;
    float minPitch = -60.0f, maxPitch = 60.0f;
    // Yaw limits around the yaw at start; unlimited when minYaw >= maxYaw.
    float minYaw = 0.0f, maxYaw = 0.0f;

    // Called by the UI event dispatch for drags that no control took.
    void drag(const Vec2& delta);
    // Turns the object back to where it stood at start, as if it had never been dragged.
    void resetLook();
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

protected:
    void start() override;

private:
    Vec3 baseEuler_{0.0f};
    float yaw_ = 0.0f, pitch_ = 0.0f;
    bool started_ = false;  // baseEuler_ is taken: before that nothing has been dragged
};

}  // namespace engine
