// The "gdpr" scene.
#include "content/scenes/front_end_scenes.h"

#include "engine/core/scene.h"

namespace content {

void buildGdpr(engine::Scene&) {}

}  // namespace content
