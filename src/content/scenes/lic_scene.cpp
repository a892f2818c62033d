// The "lic" scene.
#include "content/scenes/front_end_scenes.h"

#include "engine/core/scene.h"

namespace content {

void buildLic(engine::Scene&) {}

}  // namespace content
