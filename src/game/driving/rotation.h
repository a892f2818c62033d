// Turns its object about its own vertical axis over a curve between two points, spread evenly over
// the distance run, so that the turns add up to the curve's angle.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/driving/track_crossing.h"

namespace engine {
class GameObject;
}

namespace game {

// From the curve's start on, the object keeps a heading of its own: whatever carries it (a car body
// steered through the same curve) moves it along but no longer turns it, so a bogie follows the
// rails by its own steps, not by the body's. At the start it lines up with the track there.
class rotation : public engine::Component {
public:
    engine::GameObject* wayPointStart = nullptr;
    engine::GameObject* wayPointEnd = nullptr;
    engine::Vec3 wayLength{0.0f};
    float resultLength = 0.0f;
    float factRotation = 0.0f;  // degrees per unit of travel
    float currentTrainPos = 0.0f;
    int32_t calcPos = 0;
    // What the whole curve turns, in degrees about the vertical axis (negative: the other way); a
    // quarter turn unless the scene gives its curve's own angle.
    float curveAngle = 90.0f;
    // What the steps have turned since the object last passed the start.
    float turned = 0.0f;
    // How many times the turns added up to the whole curve.
    int32_t curvesTurned = 0;

protected:
    void update() override;

    // `now` turned about the vertical the short way until its +x runs along the point's, or against it.
    static engine::Quat linedUp(const engine::Quat& now, const engine::GameObject& point);

private:
    float travelled(const engine::Vec3& p) const;

    TrackCrossing atStart_;
    engine::Vec3 origin_{0.0f};  // the curve is measured from its start
};

}  // namespace game
