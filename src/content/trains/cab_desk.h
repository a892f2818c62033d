// The moving and lit parts of a head car's desk, under its "cab_desk" object (placed as the car's model
// frame): the gauges' faces and needles, the lamps and lit buttons, the place of the digital speed
// display, and the cab_instruments component that turns and lights them with the run.
#pragma once

#include "engine/core/game_object.h"
#include "game/shared/train_table.h"

namespace content::trains {

// The desk round the driver's eye as fitted in the cab.
void addCabDesk(engine::GameObject& desk, const game::TrainInfo& train, engine::Vec3 eye);

// The controller handle's parts: its arm from the pivot along `stem` with the grip at the end, and the
// controller's housing under it (a drum for a handle that turns, a slotted plate for one that slides).
void addHandleArm(engine::GameObject& handle, engine::Vec3 stem);
void addHandleHousing(engine::GameObject& mount, bool sliding);

}  // namespace content::trains
