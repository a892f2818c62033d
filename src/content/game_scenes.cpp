// The registry of the game's scenes.
#include "content/game_scenes.h"

#include "engine/core/engine.h"

namespace content {

void registerScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    // The front end fills these; until then each is an empty scene.
    for (const char* name : {"intro", "lic", "gdpr", "menu", "general", "Out"})
        scenes.registerScene(name, [](engine::Scene&) {});
}

}  // namespace content
