// On to the main menu, with the unloading message when the language has it.
#include "game/frontend/out_menu.h"

#include <exception>

#include "engine/core/engine.h"
#include "game/texts/hub_text.h"

namespace game {

void out_menu::start() {
    // The way to the menu does not depend on the text.
    try {
        unloadingText->text = hubText(engine(), "@msg_unloading");
    } catch (const std::exception& e) {
        engine().log().write(e.what());
    }
    engine().scenes().loadScene("menu");
}

}  // namespace game
