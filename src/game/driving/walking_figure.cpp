// A person who walks a way through the world to their own place and stands or sits there again.
#include "game/driving/walking_figure.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace game {

// Moves a figure along a list of world points by the ground it has covered, and then puts it back
// exactly where it stood. walk() stores the resting place, appends it as the last point and starts
// the count. update() adds to the count, and pose() works out position, heading and step from it
// afresh each frame. When the way is used up, pose() calls finishWalk().
void walking_figure::keepPlace() {
    place_ = gameObject().localPosition();
    heading_ = gameObject().localRotation();
    placeKept_ = true;
}

engine::Vec3 walking_figure::placeInWorld() const {
    // At rest the object itself marks the place. On a walk it is elsewhere, so the kept local
    // place is taken through the parent.
    if (!walking_) return gameObject().position();
    const engine::GameObject* parent = gameObject().parent();
    return parent ? parent->transformPoint(place_) : place_;
}

size_t walking_figure::cycleStep(float covered) const {
    if (walkingCycle.empty() || stride <= 0.0f) return 0;
    const float phase = covered / stride - std::floor(covered / stride);
    const auto steps = walkingCycle.size();
    // With a stride of 1.4 and 8 steps, 3.5 units are 2.5 cycles: phase 0.5, step 4. The remainder
    // keeps the index in range should rounding reach 8.
    return static_cast<size_t>(phase * static_cast<float>(steps)) % steps;
}

void walking_figure::walk(const std::vector<engine::Vec3>& way) {
    // A new walk begun during another must keep the first place, or a point on the way would
    // become the resting place.
    if (!walking_ || !placeKept_) keepPlace();
    walking_ = true;
    way_ = way;
    way_.push_back(placeInWorld());
    covered_ = 0.0f;
    pose();
}

void walking_figure::finishWalk() {
    if (!walking_) return;
    walking_ = false;
    gameObject().setLocalPosition(place_);
    gameObject().setLocalRotation(heading_);
    show(rest);
}

void walking_figure::show(const Pose& pose) {
    if (!figure || !pose.near) return;
    figure->mesh = pose.near;
    if (!figure->lods.empty() && figure->lods.front().mesh) figure->lods.front().mesh = pose.far;
}

void walking_figure::update() {
    if (!walking_) return;
    covered_ += kPace * engine().time().deltaTime();
    pose();
}

void walking_figure::pose() {
    // Where on the way the ground covered brings it, and which way it faces there.
    float left = covered_;
    for (size_t i = 0; i + 1 < way_.size(); ++i) {
        const engine::Vec3 from = way_[i], to = way_[i + 1];
        const float length = glm::length(to - from);
        // With stretches of 3 and 2 units and 4 covered, the first is used up and 1 is left,
        // halfway along the second.
        if (left > length) {
            left -= length;
            continue;
        }
        const engine::Vec3 at = length > 0.0f ? from + (to - from) * (left / length) : to;
        gameObject().setPosition(at);
        // Face along the way, upright; over the last stretch turn to the place's own heading.
        engine::Vec3 ahead = to - from;
        ahead.y = 0.0f;
        // A vertical or empty stretch has no level direction to normalize, so the figure keeps its
        // heading.
        if (glm::length(ahead) > 1e-4f) {
            engine::Quat facing = engine::lookRotation(glm::normalize(ahead));
            if (i + 2 == way_.size()) {
                const engine::GameObject* parent = gameObject().parent();
                const engine::Quat atPlace = parent ? parent->rotation() * heading_ : heading_;
                // With 0.3 units to go the weight is 0.5, half turned. Beyond 0.6 units it is
                // negative, hence the clamped slerp.
                facing = engine::slerpClamped(facing, atPlace, 1.0f - (length - left) / kTurnReach);
            }
            gameObject().setRotation(facing);
        }
        const Pose& step = walkingCycle.empty() ? rest : walkingCycle[cycleStep(covered_)];
        show(step);
        return;
    }
    finishWalk();
}

}  // namespace game
