// The cab's front, by the look's shape: an upright front, a raked windscreen over a nose, or a long
// raked mask; its windscreens, pillars, wipers, head and tail lights, route board, the front door
// where there is one and the buffer beam. Solid where the driver sees it from inside too.
#pragma once

#include <utility>
#include <vector>

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

void addFront(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

// The windscreen's panes and the pillars between them across the front (from z, to z), and how far the
// glass reaches from the middle at its foot (or, with `top`, at its top: a raked screen narrows).
std::vector<std::pair<float, float>> windscreenPanes(const TrainLook& look);
std::vector<std::pair<float, float>> windscreenPillars(const TrainLook& look);
float windscreenHalfWidth(const TrainLook& look, bool top = false);

// Where the lamps' faces stand ahead of the body's end.
float lampFace(const TrainLook& look);

}  // namespace content::trains::car
