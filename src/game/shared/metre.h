// The game's metre: how long one scene unit is for the driver of a train. Every distance a player reads
// (the driving screen, the signal display, the run's details, records and plot) is scene units times this.
#pragma once

#include <string_view>

#include "game/shared/train_table.h"

namespace game {

// 100 km/h in metres per second.
inline constexpr float kMetresPerSecondAt100 = 100.0f / 3.6f;

// Metres per scene unit for a train (an unknown one counts as the table's first). It comes from the
// train's speedometer, which shows 100 km/h at `unitsPer100` units per second, so that a distance shown
// on the screen falls by exactly the shown speed times the time.
constexpr float metresPerUnit(std::string_view train) {
    const TrainInfo* t = trainInfo(train);
    return kMetresPerSecondAt100 / (t ? *t : kTrains[0]).unitsPer100;
}

}  // namespace game
