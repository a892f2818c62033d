// Moves its object along an arc from one point to another in a set time, then keeps it there.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class test : public engine::Component {
public:
    engine::GameObject* sunrise = nullptr;
    engine::GameObject* sunset = nullptr;
    float journeyTime = 1.0f;  // seconds
    float startTime = 0.0f;
    bool arcLogged = false;  // the arc's figures are logged once per scene

protected:
    void start() override;
    void update() override;
};

}  // namespace game
