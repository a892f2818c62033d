// The registry of the game's scenes.
#include "content/game_scenes.h"

#include "content/general/general_parts.h"
#include "content/scenes/front_end_scenes.h"
#include "engine/core/engine.h"

namespace content {

void registerScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.registerScene("intro", buildIntro);
    scenes.registerScene("lic", buildLic);
    scenes.registerScene("gdpr", buildGdpr);
    scenes.registerScene("menu", buildMenu);
    scenes.registerScene("general", general::buildGeneral);
    scenes.registerScene("Out", buildOut);
}

}  // namespace content
