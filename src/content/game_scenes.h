// Every scene of the game, registered by name.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace content {

// The application's first scene.
inline constexpr const char* kFirstScene = "intro";

void registerScenes(engine::Engine& engine);
// The names registerScenes registers, in its order.
std::vector<std::string> sceneNames();

}  // namespace content
