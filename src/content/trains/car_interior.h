// The inside of a car: the lining of its walls and roof with the windows and doorways open, the floor,
// the saloon's benches, poles, hand rails and lamps, and at the cab end the partition, the driver's
// desk with its dials and the seat. Drawn only while the camera is in or by the car.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

void addInterior(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

}  // namespace content::trains::car
