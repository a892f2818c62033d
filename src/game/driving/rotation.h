// Turns its object a quarter turn about its own vertical axis, spread evenly over a curve between two points.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace game {

class rotation : public engine::Component {
public:
    engine::GameObject* wayPointStart = nullptr;
    engine::GameObject* wayPointEnd = nullptr;
    engine::Vec3 wayLength{0.0f};
    float resultLength = 0.0f;
    float factRotation = 0.0f;  // degrees per unit of travel
    float currentTrainPos = 0.0f;
    int32_t calcPos = 0;

protected:
    void update() override;
};

}  // namespace game
