// The inside of a car: the lining of its walls and roof with the windows and doorways open, the saloon
// (saloon_interior) and at the cab end the driver's cab (cab_interior). Drawn only while the camera
// is in or by the car.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

// The ceiling's underside: the lining stops there.
inline constexpr float kCeiling = kRoofLine - 0.1f;

void addInterior(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

}  // namespace content::trains::car
