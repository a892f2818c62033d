// The star ticker.
#include "game/depot/check_.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game {

// Adds a star whenever at least a second has passed since the last tick. A seventh star empties
// the text in the same step, so six is the most ever displayed.
void check_::start() {
    engine::GameObject* label = gameObject().child(1);
    mainText = label ? label->getComponent<engine::Text>() : nullptr;
    Time_ = engine().time().time();
}

void check_::update() {
    const float now = engine().time().time();
    if (now - Time_ < 1.0f) return;
    Time_ = now;
    if (!mainText) return;
    mainText->text += "*";
    if (mainText->text == "*******") mainText->text.clear();
}

}  // namespace game
