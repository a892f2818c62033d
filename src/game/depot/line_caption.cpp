// A line's name on a text.
#include "game/depot/line_caption.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/shared/line_table.h"
#include "game/texts/hub_text.h"

namespace game {

void line_caption::start() {
    requireLinks({{"label", label}});
    const LineInfo* info = lineInfo(line);
    if (!info) return;
    label->text = hubText(engine(), info->nameId());
}

}  // namespace game
