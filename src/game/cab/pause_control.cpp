// Pausing and resuming a run.
#include "game/cab/pause_control.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/controls/key_caption.h"
#include "game/texts/hub_text.h"

namespace game {

void pause_control::start() {
    if (!pausedScreen) throw std::logic_error("pause_control: the paused screen (pausedScreen) is missing");
    pausedScreen->setActive(false);
}

void pause_control::update() {
    if (!engine().input().actionPressed(pauseAction)) return;
    if (!paused_ && runSystems && !runSystems->enabled()) return;
    setPaused(!paused_);
}

void pause_control::setPaused(bool paused) {
    paused_ = paused;
    engine().time().setPaused(paused);
    if (pausedScreen) pausedScreen->setActive(paused);
    // Last, so that a failed lookup leaves the run paused all the same.
    if (paused) showHint();
}

void pause_control::showHint() {
    // The keys bound to the pause, not the defaults: the player may have chosen others.
    if (!hint) return;
    hint->text =
        hubText(engine(), hub_, hintId) + " " + shownKeys(engine(), hub_, engine().input().keysFor(pauseAction));
}

void pause_control::onDestroy() {
    if (paused_) engine().time().setPaused(false);
}

}  // namespace game
