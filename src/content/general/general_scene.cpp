// The driving scene "general": the depot first, then the run.
#include "content/general/general_parts.h"

#include "engine/core/scene.h"

namespace content::general {

void buildGeneral(engine::Scene& scene) {
    buildDepot(scene);
    buildLine(scene);
    buildDrivingScreen(scene);
    buildCab(scene);
    buildRun(scene);
    buildRecorder(scene);
    wireGeneral(scene);
}

void wireGeneral(engine::Scene&) {}

}  // namespace content::general
