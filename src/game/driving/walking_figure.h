// A person who walks a way through the world to their own place and stands or sits there again.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// The figure's own place is where its object stands at rest, in its parent's frame. On a walk it
// follows the way at a walking pace in game time (a paused run holds it), facing where it goes and
// taking the steps of its walking cycle by the ground it covers, so that its feet do not slide; at
// the end it turns to its place's heading and takes its rest pose again.
class walking_figure : public engine::Component {
public:
    // A pose: the mesh near and its plainer stand-in from afar (nullptr: none).
    struct Pose {
        engine::MeshPtr near, far;
    };

    static constexpr float kPace = 1.4f;       // units a second
    static constexpr float kTurnReach = 0.6f;  // over the last stretch it turns to its place's heading

    engine::MeshRenderer* figure = nullptr;  // on the same object; its first stand-in is the far pose
    Pose rest;
    std::vector<Pose> walkingCycle;  // the steps of one cycle, evenly spaced
    float stride = 1.4f;             // the ground one cycle covers

    // Walks from the first point, in the world, through the others to its own place.
    void walk(const std::vector<engine::Vec3>& way);
    // Ends a walk at once, at its own place in its rest pose.
    void finishWalk();
    bool isWalking() const { return walking_; }
    // Where it stands at rest, in the world.
    engine::Vec3 placeInWorld() const;
    // The step of the walking cycle shown after covering this much ground.
    size_t cycleStep(float covered) const;

protected:
    void update() override;

private:
    void show(const Pose& pose);
    void keepPlace();
    // Places and poses it for the ground covered so far.
    void pose();

    bool walking_ = false;
    bool placeKept_ = false;
    engine::Vec3 place_{0.0f};
    engine::Quat heading_{1, 0, 0, 0};
    std::vector<engine::Vec3> way_;
    float covered_ = 0.0f;
};

}  // namespace game
