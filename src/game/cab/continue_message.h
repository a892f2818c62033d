// The pass-through hint: slides in to one marker, stays about ten seconds, and slides back out.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class continue_message : public engine::Component {
public:
    engine::GameObject* marker1 = nullptr;  // rest position off the screen
    engine::GameObject* marker2 = nullptr;  // show position
    float standBy = 0.0f;
    bool canShow = false;

protected:
    void start() override;
    void update() override;
};

}  // namespace game
