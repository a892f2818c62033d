// A turn over a curve, a step per unit of travel.
#include "game/driving/rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace game {

// The growth of |x| + |z| since the curve's start: along any curve that turns at most a quarter,
// x and z each change one way only, so it grows by |wayLength.x| + |wayLength.z| over the curve
// whichever side of the world's axes the curve lies on.
float rotation::travelled(const engine::Vec3& p) const {
    return std::fabs(p.x - origin_.x) + std::fabs(p.z - origin_.z);
}

namespace {
// The heading of a rotation's own +x, in degrees about +y (0 along +x, 90 along -z).
float headingOf(const engine::Quat& q) {
    const engine::Vec3 along = q * engine::Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-along.z, along.x));
}
}  // namespace

// Held by the rails at the curve's start: the object turned the short way until its +x runs along the
// track there, either way along it (a car running cab last carries its parts turned round).
engine::Quat rotation::linedUp(const engine::Quat& now, const engine::GameObject& point) {
    float d = std::remainder(headingOf(point.rotation()) - headingOf(now), 360.0f);
    if (d > 90.0f) d -= 180.0f;
    if (d <= -90.0f) d += 180.0f;
    return engine::angleAxisDegrees(d, {0, 1, 0}) * now;
}

void rotation::update() {
    auto& self = gameObject();
    const engine::Vec3 p = self.position();
    // 1. Past the curve's start, either way: the turn per unit of travel, measured from there.
    if (wayPointStart && wayPointEnd && atStart_.passed(p, *wayPointStart)) {
        origin_ = wayPointStart->position();
        wayLength = wayPointEnd->position() - origin_;
        resultLength = std::fabs(wayLength.x) + std::fabs(wayLength.z);
        factRotation = resultLength != 0.0f ? curveAngle / resultLength : 0.0f;
        turned = 0.0f;
        currentTrainPos = travelled(p);
        self.setInheritsRotation(false);
        self.setRotation(linedUp(self.rotation(), *wayPointStart));
    }
    // 2. Whole units run since the last step.
    const float run = travelled(p) - currentTrainPos;
    calcPos = run >= 1.0f ? static_cast<int32_t>(std::min(run, 1e6f)) : 0;
    if (calcPos < 1) return;
    // 3. A step for each about the object's own vertical axis, the last one cut to what the curve has left;
    // the fraction of a unit run beyond them counts toward the next step.
    currentTrainPos += static_cast<float>(calcPos);
    const float left = curveAngle - turned;
    if (factRotation == 0.0f || left == 0.0f) return;
    float step = factRotation * static_cast<float>(calcPos);
    const bool last = std::fabs(step) >= std::fabs(left);
    if (last) step = left;
    self.setLocalRotation(self.localRotation() * engine::angleAxisDegrees(step, {0, 1, 0}));
    turned = last ? curveAngle : turned + step;
    if (last) ++curvesTurned;
}

}  // namespace game
