// The rectangle of a UI element, in canvas units (y up, origin at the canvas centre).
// The element's anchored position is its object's local position (x, y).
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    bool contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(Vec2 size) : sizeDelta(size) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Stretches over the whole parent (anchors 0..1, no extra size).
    void stretchToParent();
    void setSize(float width, float height) { sizeDelta = {width, height}; }
    float width() const { return rect().width; }
    float height() const { return rect().height; }

    // The element's rectangle in canvas units.
    Rect rect() const { return rectIn(parentRect()); }
    // The rectangle it would have inside this parent rectangle: a walk down a tree that knows
    // each parent's rectangle already need not work it out again for every child.
    Rect rectIn(const Rect& parent) const;
    // The parent's rectangle: the nearest ancestor with a rectangle, else the canvas.
    Rect parentRect() const;
};

}  // namespace engine
