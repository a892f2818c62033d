// A line's name on a text.
#include "game/depot/line_caption.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

// Builds a text id from the line number and puts its translation on the label at start; without a
// hub the label stays untouched.
std::string line_caption::nameId(int line) {
    return "@line_" + std::to_string(line) + "_name";
}

void line_caption::start() {
    auto* hub = TextTranslationHub::find(engine());
    if (!hub || !label) return;
    label->text = hub->GetTextById(nameId(line));
}

}  // namespace game
