// A point on the track that hands a fixed orientation to each of two cars standing exactly at its x.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace game {

class rotation_point : public engine::Component {
public:
    engine::GameObject* firstCar = nullptr;
    engine::GameObject* secondCar = nullptr;
    engine::Quat rotationVal{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void start() override;
    void update() override;
};

}  // namespace game
