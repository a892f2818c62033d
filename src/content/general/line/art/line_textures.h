// The line's textures, generated in code: station walls, platforms, headers, tunnel lining and track bed.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace content::line {

struct LineTextures {
    std::vector<engine::TexturePtr> walls;      // 10 wall finishes
    std::vector<engine::TexturePtr> platforms;  // 3 platform floors
    std::vector<engine::TexturePtr> headers;    // 2 header bands
    engine::TexturePtr tunnelLining;            // cast-iron rings of the tunnels
    engine::TexturePtr trackBed;                // sleepers on ballast
    engine::TexturePtr ceiling;
    engine::TexturePtr adsPoster;
    engine::TexturePtr edgeStrip;  // the platform's warning edge
};

LineTextures makeLineTextures();

}  // namespace content::line
