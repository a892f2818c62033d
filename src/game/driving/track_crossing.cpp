// Passing a point along the track's direction there.
#include "game/driving/track_crossing.h"

#include "engine/core/game_object.h"

namespace game {

namespace {
// How far `at` lies beyond the point along the track's direction there, in the ground plane.
float beyond(const engine::Vec3& at, const engine::GameObject& point) {
    const engine::Vec3 along = point.rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
    const engine::Vec2 direction(along.x, along.z);
    const engine::Vec3 offset = at - point.position();
    return glm::dot(engine::Vec2(offset.x, offset.z), glm::normalize(direction));
}
}  // namespace

bool TrackCrossing::passed(const engine::Vec3& at, const engine::GameObject& point) {
    const float now = beyond(at, point);
    bool crossed = now == 0.0f;
    if (last_ && !crossed) {
        const engine::Vec3 moved = at - *last_;
        const float before = beyond(*last_, point);
        crossed = glm::length(engine::Vec2(moved.x, moved.z)) <= kLongestStep &&
                  ((before < 0.0f && now > 0.0f) || (before > 0.0f && now < 0.0f));
    }
    last_ = at;
    return crossed;
}

}  // namespace game
