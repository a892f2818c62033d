// Keeps the train's second car on the track behind the head car: the car stands where the train's root
// stood one coupling distance of travel ago, with the heading the root had there, so it takes every curve
// the head car has taken, on whatever line.
#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace game {

class coupled_car : public engine::Component {
public:
    engine::GameObject* car = nullptr;  // the second car's anchor, a child of the train's root

    // The root's path behind it, newest last; the oldest mark lies at least a coupling distance back.
    struct Mark {
        engine::Vec3 position;
        engine::Quat rotation;
    };
    const std::deque<Mark>& trail() const { return trail_; }

protected:
    void start() override;
    void update() override;

private:
    void startTrail(float coupling);

    std::deque<Mark> trail_;
    float coupling_ = 0.0f;
};

}  // namespace game
