// The "lic" scene.
#include "content/scenes/front_end_scenes.h"

#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"

namespace content {

void buildLic(engine::Scene& scene) { translations::addTranslationHub(scene); }

}  // namespace content
