// Pausing and resuming a run.
#include "game/cab/pause_control.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/controls/key_caption.h"
#include "game/texts/hub_text.h"

namespace game {

void pause_control::start() {
    requireLinks({{"pausedScreen", pausedScreen}, {"exitMenu", exitMenu}, {"hint", hint}, {"runSystems", runSystems}});
    pausedScreen->setActive(false);
}

void pause_control::update() {
    // Whoever opened the exit menu (its key, the run's menu button), the run waits behind it.
    const bool menuUp = exitMenu->activeInHierarchy() && runOn();
    if (menuUp != menuHeld_) {
        menuHeld_ = menuUp;
        applyToTime();
    }
    if (!engine().input().actionPressed(pauseAction)) return;
    if (!paused_ && !runOn()) return;
    setPaused(!paused_);
}

void pause_control::applyToTime() {
    engine().time().setPaused(paused_ || menuHeld_);
}

void pause_control::setPaused(bool paused) {
    paused_ = paused;
    applyToTime();
    pausedScreen->setActive(paused);
    // Last, so that a failed lookup leaves the run paused all the same.
    if (paused) showHint();
}

void pause_control::showHint() {
    // The keys bound to the pause, not the defaults: the player may have chosen others.
    hint->text =
        hubText(engine(), hub_, hintId) + " " + shownKeys(engine(), hub_, engine().input().keysFor(pauseAction));
}

void pause_control::onDestroy() {
    if (paused_ || menuHeld_) engine().time().setPaused(false);
}

}  // namespace game
