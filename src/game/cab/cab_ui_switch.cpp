// Showing the cab's interface at the start of the run.
#include "game/cab/cab_ui_switch.h"

#include "engine/core/game_object.h"
#include "game/cab/train_systems_control.h"

namespace game {

void cab_ui_switch::update() {
    if (!panel->enabled()) return;
    target->setActive(true);
    setEnabled(false);
}

}  // namespace game
