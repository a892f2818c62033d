// On to the main menu, with the unloading message when the language has it.
#include "game/frontend/out_menu.h"

#include <exception>

#include "engine/core/engine.h"
#include "game/texts/text_translation_hub.h"

namespace game {

void out_menu::start() {
    // The way to the menu does not depend on the text.
    try {
        if (TextTranslationHub* hub = TextTranslationHub::find(engine()))
            unloadingText->text = hub->GetTextById("@msg_unloading");
    } catch (const std::exception& e) {
        engine().log().write(e.what());
    }
    engine().scenes().loadScene("menu");
}

}  // namespace game
