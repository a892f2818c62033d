// The depot hall's building around the trains: a roundhouse of brick with high windows, its roof on
// steel trusses with skylights and a lantern over the turntable, pendant lamps (fewer at the low
// quality levels), and for each train a track with an inspection pit between the rails, safety
// lines, a buffer stop, a gate behind it and its number overhead.
#pragma once

#include "engine/core/game_object.h"

namespace content::general::depot {

// Puts the hall's meshes on "depo" itself (whose children are the cars only), so that turning the
// depot turns the hall with its trains.
void buildHallShell(engine::GameObject& depo);

// How many pendant lamps hang from each truss at a quality level.
int lampsPerTruss(int qualityLevel);

}  // namespace content::general::depot
