// Ambient occlusion baked into a mesh's vertex colours when the mesh is built: a vertex in a corner,
// under a ledge or beside a post sees less of the sky and comes out darker, at no cost per frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct OcclusionSettings {
    // How far from a surface something still hides it, in the mesh's units.
    float radius = 0.5f;
    // 0 leaves the colours as they are; 1 turns a wholly hidden vertex black.
    float strength = 0.75f;
    int rays = 12;
    // The side of the cells the mesh is sampled into; 0 chooses a third of the radius, coarser
    // where the mesh is so large that more than kMaxCells would span its longest side.
    float cellSize = 0.0f;
    // A floor at this height that hides too, for a mesh that stands on one.
    std::optional<float> groundY;

    static constexpr int kMaxCells = 192;
};

// How open each vertex is, from 1 (nothing of the mesh nearby) to 0 (hidden on every side).
std::vector<float> vertexOpenness(const Mesh& mesh, const OcclusionSettings& settings = {});

// Multiplies each vertex's colour by its openness, weighed by the strength.
void bakeAmbientOcclusion(Mesh& mesh, const OcclusionSettings& settings = {});

}  // namespace engine
