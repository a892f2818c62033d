// The horn button and its fades.
#include "game/cab/horn_control.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_handler.h"

namespace game {

void horn_control::awake() {
    auto* handler = gameObject().getComponent<engine::PointerHandler>();
    if (!handler) handler = &gameObject().addComponent<engine::PointerHandler>();
    handler->addPointerDown([this] { state_pressed = true; });
    handler->addPointerUp([this] { state_pressed = false; });
}

void horn_control::update() {
    const float dt = engine().time().deltaTime();
    // The volume stays within 0..1: a source louder than full or below silence is no horn.
    if (state_pressed) {
        if (!audioSrs->isPlaying()) audioSrs->play();
        if (audioSrs->volume < 1.0f) audioSrs->volume = std::min(1.0f, audioSrs->volume + kFadeRate * dt);
        return;
    }
    if (audioSrs->volume > 0.0f) audioSrs->volume = std::max(0.0f, audioSrs->volume - kFadeRate * dt);
    if (audioSrs->volume <= 0.0f && audioSrs->isPlaying()) audioSrs->stop();
}

}  // namespace game
