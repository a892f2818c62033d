// Periodic reflection refresh.
#include "game/depot/refl_update.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/reflection_probe.h"

namespace game {

// A missing setting counts as off, as does any value but 1.
bool refl_update::reflectionsOn() const {
    return engine().settings().getInt("reflections", 0) == 1;
}

void refl_update::start() {
    requireLinks({{"mainComponent", mainComponent}});
    if (!reflectionsOn()) {
        gameObject().setActive(false);
        return;
    }
    Time_ = engine().time().time();
}

void refl_update::update() {
    // Read again on each update, so switching reflections off mid-scene hides the object; nothing
    // in this class shows it again.
    if (!reflectionsOn()) {
        gameObject().setActive(false);
        return;
    }
    const float now = engine().time().time();
    if (now - Time_ >= 2.0f) {
        mainComponent->renderProbe();
        // Counts from the actual refresh: one made at 2.3 s puts the next at 4.3 s, not 4.0.
        Time_ = now;
    }
}

}  // namespace game
