// The cab camera's sway.
#include "game/cab/camera_effects.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void camera_effects::start() {
    zeroPosition = gameObject().localPosition().y;
}

void camera_effects::update() {
    const float dt = engine().time().deltaTime();
    engine::Vec3 p = gameObject().localPosition();
    const float step = dt * effects_spd * kRate;

    if (!calculated) {
        effectRange = engine().looksRandom().range(kMinRange, kMaxRange);
        calculated = true;
    }
    const float top = zeroPosition + effectRange;
    if (p.y <= top && canUpCamera) p.y += step;
    bool sink = false;
    if (p.y >= top) {
        canUpCamera = false;
        sink = true;
    } else if (!canUpCamera) {
        // Keeps the camera sinking once it is below top again; canUpCamera turns true only at the
        // rest height.
        sink = true;
    }
    if (sink && p.y >= zeroPosition) p.y -= step;
    // Back at rest: the next sway draws a new height.
    if (p.y <= zeroPosition) {
        calculated = false;
        canUpCamera = true;
    }
    gameObject().setLocalPosition(p);
}

}  // namespace game
