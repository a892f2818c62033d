// A light-effect object that moves stop by stop along fixed places as the train's front passes them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace game {

class light_effects : public engine::Component {
public:
    engine::GameObject* frontRadar = nullptr;
    engine::GameObject* lightEffect = nullptr;
    bool canAproveEffects = true;
    std::array<engine::Vec3, 9> lightPoints{};
    std::array<engine::Quat, 2> rotationPoints{engine::Quat(1, 0, 0, 0), engine::Quat(1, 0, 0, 0)};
    int32_t count = 0;

    // Restarts the effect from its first stop.
    void repointLight();

protected:
    void start() override;
    void update() override;
};

}  // namespace game
