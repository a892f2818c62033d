// The pass-through hint.
#include "game/cab/continue_message.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void continue_message::start() {
    requireLinks({{"marker1", marker1}, {"marker2", marker2}});
}

void continue_message::update() {
    if (!canShow) return;
    standBy += engine().time().deltaTime();
    engine::GameObject* target = standBy <= 10.0f ? marker2 : marker1;
    auto& self = gameObject();
    // Each update covers a tenth of the distance left, so the slide starts fast and slows down.
    self.setPosition(self.position() + (target->position() - self.position()) * 0.1f);
    // The two seconds after the tenth are for the slide back to marker1.
    if (standBy >= 12.0f) {
        canShow = false;
        standBy = 0.0f;
    }
}

}  // namespace game
