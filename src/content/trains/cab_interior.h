// The driver's cab behind the windscreen, in the model frame: the partition to the saloon with its door,
// the desk with its panels, the rings of its gauges, lamps and buttons and its displays, the controller's
// plinth, the driver's seat, the lining round the windscreen and the side windows, and the lamp
// overhead. What moves and lights on the desk is cab_desk's, on the places of cab_layout.
#pragma once

#include "content/trains/car_interior.h"

namespace content::trains::car {

void addCab(kit::MeshBuilder& mb, engine::Engine& engine, const TrainLook& look, const Paints& p, engine::Vec3 eye);

}  // namespace content::trains::car
