// Whether an object passed a point on the track since the last frame, in either direction of travel.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace game {

// The point's own +x is the track's direction there, so on the line (along +x) passing it is the
// object's x going past the point's x; on a stretch along −z it is the z. A moving train never
// stands exactly at a point, so the crossing between two frames is what counts; standing exactly
// on it counts as well, every frame. A jump too long to be travel (a placement) passes nothing.
class TrackCrossing {
public:
    // The longest move in one frame that is still travel: the train runs at most 15 units a second.
    static constexpr float kLongestStep = 5.0f;

    // Whether `at` passed the point since the last call, or stands on it; remembers `at`.
    bool passed(const engine::Vec3& at, const engine::GameObject& point);

private:
    std::optional<engine::Vec3> last_;
};

}  // namespace game
