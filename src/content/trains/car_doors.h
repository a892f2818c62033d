// A door leaf: a panel in the door colour with its window, the seals along its edges and the livery's
// stripe where it crosses the door. Every leaf of a train's side is the same mesh.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

inline constexpr float kLeafWidth = kDoorWidth * 0.5f - 0.01f;
inline constexpr float kLeafHeight = kDoorTop - kFloor;
inline constexpr float kLeafThickness = 0.05f;

// A leaf centred on its origin, its outside facing +z on the left side (+1) or -z on the right (-1).
kit::MeshBuilder::Built leafOf(const TrainLook& look, const Paints& p, int side);

// The closed doors as the far mesh of the body draws them, flat in the skin.
void addClosedDoors(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

}  // namespace content::trains::car
