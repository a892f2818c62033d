// A push button: its click actions run when it is clicked while usable.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    using Action = std::function<void()>;

    void addListener(Action action) { onClick_.push_back(std::move(action)); }
    void removeAllListeners() { onClick_.clear(); }
    size_t listenerCount() const { return onClick_.size(); }
    // Runs the click actions when usable and active; returns whether it did.
    bool click();

    void onPointerUp(const Vec2& canvasPoint, bool stillOver) override;

private:
    std::vector<Action> onClick_;
};

}  // namespace engine
