// An on/off switch with value-changed actions.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    using Action = std::function<void(bool)>;

    bool isOn() const { return isOn_; }
    // Changing the value runs the actions; setIsOnWithoutNotify does not.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    void addListener(Action action) { onValueChanged_.push_back(std::move(action)); }
    // The object shown while on (the check mark).
    class GameObject* checkmark = nullptr;

    void onPointerUp(const Vec2& canvasPoint, bool stillOver) override;

private:
    bool isOn_ = false;
    std::vector<Action> onValueChanged_;
};

}  // namespace engine
