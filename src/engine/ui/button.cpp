// Button clicks.
#include "engine/ui/button.h"

namespace engine {

bool Button::click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // A copy: an action may change the listeners.
    const auto actions = onClick_;
    for (const auto& a : actions) a();
    return true;
}

void Button::onPointerUp(const Vec2& p, bool stillOver) {
    const bool wasPressed = pressed_;
    Selectable::onPointerUp(p, stillOver);
    if (wasPressed && stillOver) click();
}

}  // namespace engine
