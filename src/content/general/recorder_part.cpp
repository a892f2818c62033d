// The recorder part of the driving scene.
#include "content/general/general_parts.h"

#include "engine/core/scene.h"

namespace content::general {

void buildRecorder(engine::Scene&) {}

}  // namespace content::general
