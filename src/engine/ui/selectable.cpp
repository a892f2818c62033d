// State colours of UI controls.
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

// Derives a control's state from its flags on each call, so the tint follows them without an
// update step. The tests run in order of priority: disabled hides a press, and a press hides
// hovering. Pointer down and up only move the press flag, which state() then reads.
Selectable::State Selectable::state() const {
    if (!interactable) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::tint() const {
    Color c;
    switch (state()) {
        case State::Normal:
            c = colors.normalColor;
            break;
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Selected:
            c = colors.selectedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

Graphic* Selectable::graphic() const {
    return targetGraphic ? targetGraphic : gameObject().getComponent<Graphic>();
}

void Selectable::onPointerDown(const Vec2&) {
    // Assigning the flag, not just setting it, keeps a disabled control from looking pressed once
    // it is enabled again.
    pressed_ = interactable;
}

void Selectable::onPointerUp(const Vec2&, bool) {
    pressed_ = false;
}

}  // namespace engine
