// Clearing the settings store on request.
#include "game/depot/settings_reset_helper.h"

#include "engine/core/engine.h"

namespace game {

void SettingsResetHelper::update() {
    if (!resetSettings) return;
    engine().settings().deleteAll();
    resetSettings = false;
    engine().log().write("Settings store cleared: every key was deleted.");
}

}  // namespace game
