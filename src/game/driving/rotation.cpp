// A car's own quarter turn over a curve.
#include "game/driving/rotation.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace game {

namespace {
float travelled(const engine::Vec3& p) {
    return std::fabs(p.x) + std::fabs(p.z);
}
}  // namespace

void rotation::update() {
    auto& self = gameObject();
    const engine::Vec3 p = self.position();
    // 1. At the curve's start: the turn per unit of travel.
    if (wayPointStart && p.x == wayPointStart->position().x) {
        wayLength = wayPointEnd->position() - wayPointStart->position();
        resultLength = std::fabs(wayLength.x) + std::fabs(wayLength.z);
        factRotation = resultLength != 0.0f ? 90.0f / resultLength : 0.0f;
        currentTrainPos = travelled(p);
    }
    // 2-3. One more whole unit run: turn by one step about the object's own vertical axis.
    calcPos = static_cast<int32_t>(std::trunc(travelled(p) - currentTrainPos));
    if (calcPos == 1) {
        self.setLocalRotation(self.localRotation() * engine::angleAxisDegrees(factRotation, {0, 1, 0}));
        currentTrainPos = travelled(self.position());
    }
}

}  // namespace game
