// The cab's front, by the look's shape: an upright front, a raked windscreen over a nose, or a long
// raked mask; its windscreens, pillars, wipers, head and tail lights, route board, the front door
// where there is one and the buffer beam. Solid where the driver sees it from inside too.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

void addFront(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

// Where the lamps' faces stand ahead of the body's end.
float lampFace(const TrainLook& look);

}  // namespace content::trains::car
