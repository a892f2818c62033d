// Slider values from code and from the pointer.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Brings values from code and from the pointer through one path: setFromPoint() maps a point to
// the range, setValue() constrains it here and tells the listeners of a change. The bounds are
// sorted first because std::clamp needs them in order, while minValue may exceed maxValue.
float Slider::constrain(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    v = constrain(v);
    if (v == value_) return;
    value_ = v;
    // A copy is walked, so a listener may add another without invalidating the loop; the new one
    // first runs at the next change.
    const auto actions = onValueChanged_;
    for (const auto& a : actions) a(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Works for a reversed range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setFromPoint(const Vec2& p) {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt || !interactable) return;
    const Rect r = rt->rect();
    const float f = r.width > 0 ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    setValue(minValue + (maxValue - minValue) * f);
}

void Slider::onPointerDown(const Vec2& p) {
    Selectable::onPointerDown(p);
    setFromPoint(p);
}

void Slider::onDrag(const Vec2& p) {
    setFromPoint(p);
}

}  // namespace engine
