// The outside of a car's body: the sides swept from the car's cross-section, in the livery's bands, with
// the side windows set in and the door openings cut; the roof over them; skirts or the side sills; the
// gangway end. The cab's front is car_front's, the running gear car_running_gear's.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

void addBody(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

// One side (-1 the right at -z, +1 the left at +z) of a rising profile, swept from x0 to x1 along the
// car, facing out of the car or, with inward, into it.
void sideBand(kit::MeshBuilder& mb, const kit::Paint& paint, const std::vector<Vec2>& rising, float x0, float x1,
              int side, bool inward = false);

// The spans along the car between the doors, and the side windows' spans within them (the cab's
// side window included), from the gangway end to the cab.
struct SideLayout {
    std::vector<std::pair<float, float>> walls, doors, windows;
};
SideLayout sideLayout(const TrainLook& look);

}  // namespace content::trains::car
