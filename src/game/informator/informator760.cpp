// The "81-760" route displays.
#include "game/informator/informator760.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "game/depot/control_angar.h"
#include "game/shared/line_table.h"
#include "game/texts/text_translation_hub.h"

namespace game {

std::optional<std::string> informator760::lineTextId(int lineIndex) {
    const LineInfo* line = lineInfo(lineIndex);
    if (!line) return std::nullopt;
    return line->stationNameId(line->stationCount() - 1);
}

void informator760::start() {
    const std::optional<std::string> id = lineTextId(ctrl_angar->lineIndex);
    if (!id) return;
    auto* hub = TextTranslationHub::find(engine());
    if (!hub) throw std::logic_error("informator760: no translation hub in the scene");
    const std::string text = hub->GetTextById(*id);
    secondText->text = text;
    GenText->text = text;
}

}  // namespace game
