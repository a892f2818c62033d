// The "menu" scene.
#include "content/scenes/front_end_scenes.h"

#include "engine/core/scene.h"

namespace content {

void buildMenu(engine::Scene&) {}

}  // namespace content
