// A line's name on a text.
#include "game/depot/line_caption.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/shared/line_table.h"
#include "game/texts/text_translation_hub.h"

namespace game {

void line_caption::start() {
    auto* hub = TextTranslationHub::find(engine());
    const LineInfo* info = lineInfo(line);
    if (!hub || !label || !info) return;
    label->text = hub->GetTextById(info->nameId());
}

}  // namespace game
