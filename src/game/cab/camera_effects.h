// A small up-and-down sway of a cab camera whose speed follows the train's speed.
#pragma once

#include "engine/core/component.h"

namespace game {

class camera_effects : public engine::Component {
public:
    float effects_spd = 8.0f;
    float effectRange = 0.0f;
    float zeroPosition = 0.0f;
    bool calculated = false;
    bool canUpCamera = true;

    static constexpr float kMinRange = 0.01f;
    static constexpr float kMaxRange = 0.035f;
    static constexpr float kRate = 0.005f;

protected:
    void start() override;
    void update() override;
};

}  // namespace game
