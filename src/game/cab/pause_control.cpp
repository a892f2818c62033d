// Pausing and resuming a run.
#include "game/cab/pause_control.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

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
}

void pause_control::onDestroy() {
    if (paused_) engine().time().setPaused(false);
}

}  // namespace game
