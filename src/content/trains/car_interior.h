// The inside of a car: the lining of its walls and roof with the windows and doorways open; the saloon
// (saloon_interior) and the driver's cab (cab_interior) are furnished in it, each a mesh of its own so
// that a camera in the one leaves the other, behind it, out. Drawn only while the camera is in or by
// the car.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

// The ceiling's underside: the lining stops there.
inline constexpr float kCeiling = kRoofLine - 0.1f;

// The walls' lining, the shell the saloon and the cab are furnished in.
void addInterior(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

}  // namespace content::trains::car
