// The line's textures, generated in code: station walls, platforms, headers, the tunnels' lining.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {
class Engine;
}

namespace content::line {

struct LineTextures {
    std::vector<engine::TexturePtr> walls;      // 10 wall finishes
    std::vector<engine::TexturePtr> platforms;  // 3 platform floors
    std::vector<engine::TexturePtr> headers;    // 2 header bands
    engine::TexturePtr tunnelLining;            // the tunnels' cast-iron rings, pale: a tint colours them
    engine::TexturePtr adsPoster;
    engine::TexturePtr tactile;  // the platform's ribbed warning strip
};

// Drawn once, the first time a scene asks, and shared by every scene after.
const LineTextures& lineTextures(engine::Engine& engine);

}  // namespace content::line
