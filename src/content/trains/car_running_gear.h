// Under and over the body: a bogie with its wheelsets, frame, springs and axle boxes; the couplers at
// both ends, the equipment boxes under the floor, and the roof's equipment (air
// conditioning units or vent hoods). Near by the wheels are turned with their flanges; from afar,
// plain discs.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

void addRunningGear(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);
// A bogie, drawn about its pivot on the rail top (the bogies are objects of their own, turned
// through the bends).
kit::MeshBuilder::Built bogieOf(const Paints& p);
void addRoofEquipment(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

// The x of each axle along the car, bogie by bogie.
std::vector<float> axlesOf(const TrainLook& look);

}  // namespace content::trains::car
