// A slider between a minimum and a maximum, optionally in whole numbers, with value-changed actions.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    using Action = std::function<void(float)>;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    float value() const { return value_; }
    // Clamped (and rounded when whole numbers); a change runs the actions.
    void setValue(float v);
    void setValueWithoutNotify(float v) { value_ = constrain(v); }
    float normalizedValue() const;
    void addListener(Action action) { onValueChanged_.push_back(std::move(action)); }

    void onPointerDown(const Vec2& canvasPoint) override;
    void onDrag(const Vec2& canvasPoint) override;

private:
    float constrain(float v) const;
    void setFromPoint(const Vec2& canvasPoint);

    float value_ = 0.0f;
    std::vector<Action> onValueChanged_;
};

}  // namespace engine
