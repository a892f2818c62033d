// The scrolling information line.
#include "game/cab/information_bar.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_text.h"
#include "game/shared/station_clock.h"

namespace game {

// Runs a text line leftwards until its measured text has left the strip, then shows the clock's
// text in its place for kClockTime seconds and starts over from startPosition. canGo picks the
// phase. The clock is written into the same textForm, so prevText keeps the scrolling text
// meanwhile; updateLastText must run while textForm holds the new line and not the clock.
void information_bar::start() {
    requireLinks({{"timeScript", timeScript}});
    mainText = &require(gameObject().getComponent<engine::RectTransform>(), "mainText (the line's own rectangle)");
    textForm = &require(gameObject().getComponent<engine::Text>(), "textForm (the line's own text)");
    prevText = textForm->text;
    startPosition = gameObject().position();
}

void information_bar::updateLastText() {
    prevText = require(textForm, "textForm (taken when the line starts)").text;
}

bool information_bar::scrolledOut() {
    if (measured_ != textForm->text) {
        measured_ = textForm->text;
        extent_ = engine::textWidth(engine().font(), textForm->plainText(), textForm->fontSize);
    }
    const engine::Rect line = mainText->rect();
    // The strip the line runs in, else the canvas.
    const engine::Rect strip = mainText->parentRect();
    // With the strip's left end at 100 and a text 300 wide, the pass ends once the line's x is
    // down to -200.
    return line.x + extent_ <= strip.x;
}

void information_bar::update() {
    const float dt = engine().time().deltaTime();
    auto& self = gameObject();
    // 1. Scroll left.
    if (canGo) self.setPosition(self.position() - engine::Vec3(kScrollSpeed * dt, 0.0f, 0.0f));
    // 2. Scrolled out on the left: the clock takes the line's place.
    if (canGo && scrolledOut()) {
        canGo = false;
        // Only the local x is reset, so the clock keeps the line's height and depth.
        engine::Vec3 local = self.localPosition();
        local.x = 0.0f;
        self.setLocalPosition(local);
    }
    // 3. Still scrolling.
    if (canGo) return;
    // 4. The clock phase.
    textForm->text = timeScript->currentTime;
    counter += dt;
    if (counter >= kClockTime) {
        counter = 0.0f;
        self.setPosition(startPosition);
        textForm->text = prevText;
        canGo = true;
    }
}

}  // namespace game
