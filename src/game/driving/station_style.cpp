// The station's dress for the chosen line.
#include "game/driving/station_style.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "game/depot/control_angar.h"
#include "game/shared/line_table.h"

namespace game {

void station_style::start() {
    if (!ctrl_angar) throw std::logic_error("station_style: no depot to read the chosen line from");
    if (dresses.size() != kLines.size())
        throw std::logic_error("station_style: the station needs one dress for each line of the line table");
}

void station_style::update() {
    // The line is chosen in the depot, long before the station is seen; this follows it there.
    const int32_t line = ctrl_angar->lineIndex;
    if (line == shown_) return;
    shown_ = line;
    for (size_t i = 0; i < dresses.size(); ++i) dresses[i]->setActive(static_cast<int32_t>(i) + 1 == line);
    if (const LineInfo* info = lineInfo(line); info && lineColour) lineColour->color = info->badge;
}

}  // namespace game
