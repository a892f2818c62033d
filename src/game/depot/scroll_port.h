// The drag area of the train selection: while the pointer is held on it, the depot model turns with drags.
// Switched off, it turns the model no more; the drags still go to the views' own drag looks.
#pragma once

#include "engine/core/component.h"

namespace game {

class scroll_port : public engine::Component {
public:
    void onPointerDown();
    void onPointerUp();

protected:
    // Hooks itself to the pointer handler of its object (adding one when there is none).
    void awake() override;
};

}  // namespace game
