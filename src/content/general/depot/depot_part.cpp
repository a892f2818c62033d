// The depot part of the driving scene: the hall with the trains, the start position and the interface.
#include "content/general/depot/depot_layout.h"
#include "content/general/general_parts.h"

namespace content::general {

void buildDepot(engine::Scene& scene) {
    depot::DepotObjects objects;
    depot::buildHall(scene, objects);
    depot::buildInterface(scene, objects);
}

}  // namespace content::general
