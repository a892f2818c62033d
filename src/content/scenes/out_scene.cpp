// The "Out" scene.
#include "content/scenes/front_end_scenes.h"

#include "engine/core/scene.h"

namespace content {

void buildOut(engine::Scene&) {}

}  // namespace content
