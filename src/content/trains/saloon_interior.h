// The saloon's furniture, in the model frame: the floor and ceiling, the benches between the doors,
// poles, hand rails and lamps, the end wall with its gangway door.
#pragma once

#include "content/trains/car_interior.h"

namespace content::trains::car {

void addSaloon(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

}  // namespace content::trains::car
