// The driver's cab behind the windscreen, in the model frame: the partition to the saloon, the desk
// with its dials, the driver's seat and the lamp over them.
#pragma once

#include "content/trains/car_interior.h"

namespace content::trains::car {

void addCab(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

}  // namespace content::trains::car
