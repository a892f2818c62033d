// Pointer-down and pointer-up actions on a UI element (a held button, say).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class PointerHandler : public Component {
public:
    using Action = std::function<void()>;

    // A drag that starts on this area also turns the enabled drag-look components (a look-around area).
    bool dragsTurnLooks = false;

    void addPointerDown(Action a) { onDown_.push_back(std::move(a)); }
    void addPointerUp(Action a) { onUp_.push_back(std::move(a)); }
    void pointerDown() {
        const auto actions = onDown_;
        for (const auto& a : actions) a();
    }
    void pointerUp() {
        const auto actions = onUp_;
        for (const auto& a : actions) a();
    }

private:
    std::vector<Action> onDown_;
    std::vector<Action> onUp_;
};

}  // namespace engine
