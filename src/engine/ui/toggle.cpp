// Toggle values.
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"

namespace engine {

// Turns a press released over the control into a flipped value, an updated check mark and listener
// calls.
void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (checkmark) checkmark->setActive(on);
    // Copied so that an action can add listeners during the loop.
    const auto actions = onValueChanged_;
    for (const auto& a : actions) a(on);
}

void Toggle::onPointerUp(const Vec2& p, bool stillOver) {
    const bool wasPressed = pressed_;
    Selectable::onPointerUp(p, stillOver);
    if (wasPressed && stillOver && interactable) setIsOn(!isOn_);
}

}  // namespace engine
