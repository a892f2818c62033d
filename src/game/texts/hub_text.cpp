// Texts of the scene's translation hub.
#include "game/texts/hub_text.h"

#include <stdexcept>

#include "game/texts/text_translation_hub.h"

namespace game {

// A failed search leaves hub null, so a later call with the same pointer searches again; the
// overload without a pointer starts from null and therefore searches on each call.
std::string hubText(engine::Engine& engine, TextTranslationHub*& hub, const std::string& id) {
    if (!hub) hub = TextTranslationHub::find(engine);
    if (!hub) throw std::runtime_error("No translation hub: the text " + id + " cannot be shown");
    return hub->GetTextById(id);
}

std::string hubText(engine::Engine& engine, const std::string& id) {
    TextTranslationHub* hub = nullptr;
    return hubText(engine, hub, id);
}

}  // namespace game
