// The "intro" scene.
#include "content/scenes/front_end_scenes.h"

#include "engine/core/scene.h"

namespace content {

void buildIntro(engine::Scene&) {}

}  // namespace content
