// The "81-760" route displays.
#include "game/informator/informator760.h"

#include "engine/core/engine.h"
#include "game/depot/control_angar.h"
#include "game/shared/line_table.h"
#include "game/texts/hub_text.h"

namespace game {

// Finds the name of a line's last station and writes it on both displays once, at the start. When
// no line is found, the displays keep the text they had.
std::optional<std::string> informator760::lineTextId(int lineIndex) {
    const LineInfo* line = lineInfo(lineIndex);
    if (!line) return std::nullopt;
    // Stations count from zero: of 12, the last is 11.
    return line->stationNameId(line->stationCount() - 1);
}

void informator760::start() {
    requireLinks({{"GenText", GenText}, {"secondText", secondText}, {"ctrl_angar", ctrl_angar}});
    const std::optional<std::string> id = lineTextId(ctrl_angar->lineIndex);
    if (!id) return;
    const std::string text = hubText(engine(), *id);
    secondText->text = text;
    GenText->text = text;
}

}  // namespace game
