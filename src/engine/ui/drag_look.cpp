// Drag-to-look rotation.
#include "engine/ui/drag_look.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

// Keeps yaw and pitch as offsets from the angles taken at start and sets the object to base plus
// offsets, so a reset is exact.
void DragLook::start() {
    baseEuler_ = gameObject().localEulerAngles();
    started_ = true;
}

void DragLook::drag(const Vec2& delta) {
    if (!isActiveAndEnabled()) return;
    yaw_ += delta.x * sensitivity;
    // Pitch falls as delta.y grows: at sensitivity 0.15, a delta of 20 lowers it by 3 degrees.
    pitch_ = std::clamp(pitch_ - delta.y * sensitivity, minPitch, maxPitch);
    if (minYaw < maxYaw) yaw_ = std::clamp(yaw_, minYaw, maxYaw);
    gameObject().setLocalEulerAngles(baseEuler_ + Vec3(pitch_, yaw_, 0.0f));
}

void DragLook::resetLook() {
    if (!started_) return;
    yaw_ = 0.0f;
    pitch_ = 0.0f;
    gameObject().setLocalEulerAngles(baseEuler_);
}

}  // namespace engine
