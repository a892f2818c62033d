// The star ticker.
#include "game/depot/check_.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game {

void check_::start() {
    mainText = &require(requireChild(gameObject(), 1).getComponent<engine::Text>(), "mainText (the text of child 1)");
    Time_ = engine().time().time();
}

void check_::update() {
    const float now = engine().time().time();
    if (now - Time_ < 1.0f) return;
    // Counting on from now gives a late frame one star, not several.
    Time_ = now;
    mainText->text += "*";
    // The seventh star is cleared in the same update, so an empty text follows six stars.
    if (mainText->text == "*******") mainText->text.clear();
}

}  // namespace game
