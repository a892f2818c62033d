// The horn: it sounds while its button is held, fading in and out quickly.
#pragma once

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class horn_control : public engine::Component {
public:
    engine::AudioSource* audioSrs = nullptr;
    bool state_pressed = false;

    static constexpr float kFadeRate = 3.0f;

protected:
    // Binds the pointer handler of its own object (the horn button).
    void awake() override;
    void update() override;
};

}  // namespace game
