// Shows the cab's interface once the depot has switched the cab panel on at the start of the run.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class trainSystemsControl;

class cab_ui_switch : public engine::Component {
public:
    trainSystemsControl* panel = nullptr;
    engine::GameObject* target = nullptr;

protected:
    void update() override;
};

}  // namespace game
