// Every scene of the game, registered by name.
#pragma once

namespace engine {
class Engine;
}

namespace content {

// The application's first scene.
inline constexpr const char* kFirstScene = "intro";

void registerScenes(engine::Engine& engine);

}  // namespace content
