// A point on the track that hands a fixed orientation to each of two cars as the car passes it.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/driving/track_crossing.h"

namespace engine {
class GameObject;
}

namespace game {

class rotation_point : public engine::Component {
public:
    engine::GameObject* firstCar = nullptr;
    engine::GameObject* secondCar = nullptr;
    engine::Quat rotationVal{1.0f, 0.0f, 0.0f, 0.0f};
    // How many times a car was given the orientation.
    int32_t handedOver = 0;

protected:
    void start() override;
    void update() override;

private:
    TrackCrossing crossing_[2];
};

}  // namespace game
