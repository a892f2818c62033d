// The shared behaviour of UI controls: usable or not, and the colour of each state.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    ColorBlock colors;
    // The graphic tinted by the state colour; the object's own graphic when null.
    Graphic* targetGraphic = nullptr;

    State state() const;
    // The state colour times the multiplier, by which the target graphic is tinted.
    Color tint() const;
    Graphic* graphic() const;

    // Pointer input, from the UI event dispatch.
    virtual void onPointerDown(const Vec2& canvasPoint);
    virtual void onPointerUp(const Vec2& canvasPoint, bool stillOver);
    virtual void onDrag(const Vec2&) {}
    void setHovered(bool hovered) { hovered_ = hovered; }
    bool pressed() const { return pressed_; }

protected:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
