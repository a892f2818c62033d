// Baking ambient occlusion: the mesh's triangles are sampled into a grid of cells, then a few short
// rays from each vertex, spread over the half of the sky its normal faces, are marched through the
// grid. A ray that meets a filled cell soon darkens the vertex more than one that meets it late.
#include "engine/render/ambient_occlusion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

struct Grid {
    Vec3 origin{0.0f};
    float cell = 1.0f;
    int nx = 0, ny = 0, nz = 0;
    std::vector<uint8_t> filled;

    bool cellOf(const Vec3& p, int& x, int& y, int& z) const {
        const Vec3 q = (p - origin) / cell;
        // A point that is no number (from a vertex without a normal) or beyond any int lies in no cell.
        const float limit = static_cast<float>(std::max({nx, ny, nz})) + 1.0f;
        if (!(std::abs(q.x) < limit && std::abs(q.y) < limit && std::abs(q.z) < limit)) return false;
        x = static_cast<int>(std::floor(q.x));
        y = static_cast<int>(std::floor(q.y));
        z = static_cast<int>(std::floor(q.z));
        return x >= 0 && y >= 0 && z >= 0 && x < nx && y < ny && z < nz;
    }
    size_t index(int x, int y, int z) const {
        return (static_cast<size_t>(z) * static_cast<size_t>(ny) + static_cast<size_t>(y)) * static_cast<size_t>(nx) +
               static_cast<size_t>(x);
    }
    void mark(const Vec3& p) {
        int x, y, z;
        if (cellOf(p, x, y, z)) filled[index(x, y, z)] = 1;
    }
    bool isFilled(const Vec3& p) const {
        int x, y, z;
        return cellOf(p, x, y, z) && filled[index(x, y, z)];
    }
};

float cellSizeFor(const OcclusionSettings& s, const Vec3& extent) {
    const float longest = std::max({extent.x, extent.y, extent.z}) + 2.0f * s.radius;
    float cell = s.cellSize > 0.0f ? s.cellSize : s.radius / 3.0f;
    return std::max(cell, longest / static_cast<float>(OcclusionSettings::kMaxCells));
}

// Every cell a triangle passes through, found by sampling it at half a cell's spacing: along its
// longest edge, in rows towards the opposite corner, so that a long thin triangle costs what its
// area does.
void sampleTriangle(Grid& g, Vec3 a, Vec3 b, Vec3 c) {
    // A corner that is no number has no place to sample.
    for (const Vec3& p : {a, b, c})
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    const float spacing = g.cell * 0.5f;
    const float ab = glm::length(b - a), bc = glm::length(c - b), ca = glm::length(a - c);
    if (bc > ab && bc >= ca)
        std::swap(a, c), std::swap(a, b);  // the longest edge from a to b
    else if (ca > ab && ca > bc)
        std::swap(b, c), std::swap(a, b);
    const float base = glm::length(b - a);
    const float height = base > 1e-6f ? glm::length(glm::cross(b - a, c - a)) / base : 0.0f;
    const int rows = std::max(1, static_cast<int>(std::ceil(height / spacing)));
    for (int r = 0; r <= rows; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rows);
        const Vec3 from = a + (c - a) * t, to = b + (c - b) * t;
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / spacing)));
        for (int i = 0; i <= steps; ++i)
            g.mark(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
}

// Directions over the half sphere around +z, denser towards the pole as the sky's light falls on a
// surface (a spiral, the same for every vertex, so a bake is repeatable).
std::vector<Vec3> hemisphere(int rays) {
    std::vector<Vec3> dirs;
    for (int k = 0; k < rays; ++k) {
        const float r = std::sqrt((static_cast<float>(k) + 0.5f) / static_cast<float>(rays));
        const float phi = 2.39996323f * static_cast<float>(k);
        dirs.emplace_back(r * std::cos(phi), r * std::sin(phi), std::sqrt(std::max(0.0f, 1.0f - r * r)));
    }
    return dirs;
}

}  // namespace

std::vector<float> vertexOpenness(const Mesh& mesh, const OcclusionSettings& s) {
    std::vector<float> open(mesh.positions.size(), 1.0f);
    if (mesh.positions.empty() || s.radius <= 0.0f || s.rays <= 0) return open;
    const Bounds bounds = mesh.localBounds();
    Grid g;
    g.cell = cellSizeFor(s, bounds.size());
    const Vec3 margin(s.radius + 2.0f * g.cell);
    g.origin = bounds.min - margin;
    const Vec3 span = (bounds.size() + margin * 2.0f) / g.cell;
    g.nx = static_cast<int>(std::ceil(span.x)) + 1;
    g.ny = static_cast<int>(std::ceil(span.y)) + 1;
    g.nz = static_cast<int>(std::ceil(span.z)) + 1;
    g.filled.assign(static_cast<size_t>(g.nx) * static_cast<size_t>(g.ny) * static_cast<size_t>(g.nz), 0);
    for (const auto& sub : mesh.submeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3)
            sampleTriangle(g, mesh.positions[sub[i]], mesh.positions[sub[i + 1]], mesh.positions[sub[i + 2]]);

    const std::vector<Vec3> dirs = hemisphere(s.rays);
    // Off the vertex's own surface by more than a cell, so that its own cells do not count.
    const float lift = g.cell * 1.5f;
    const float first = g.cell * 0.5f, step = g.cell * 0.75f;
    for (size_t v = 0; v < mesh.positions.size() && v < mesh.normals.size(); ++v) {
        const float len = glm::length(mesh.normals[v]);
        if (!(len >= 1e-6f)) continue;  // no normal, or one that is no number
        const Vec3 n = mesh.normals[v] / len;
        const Vec3 t =
            glm::normalize(std::abs(n.x) < 0.9f ? glm::cross(n, Vec3(1, 0, 0)) : glm::cross(n, Vec3(0, 1, 0)));
        const Vec3 b = glm::cross(n, t);
        const Vec3 from = mesh.positions[v] + n * lift;
        float hidden = 0.0f;
        for (const Vec3& d0 : dirs) {
            const Vec3 d = t * d0.x + b * d0.y + n * d0.z;
            float hit = s.radius;
            for (float at = first; at < hit; at += step)
                if (g.isFilled(from + d * at)) {
                    hit = at;
                    break;
                }
            // The ground is a plane, met from the vertex itself: a vertex just over it has no room to lift.
            if (s.groundY && d.y < -1e-4f) {
                const float toGround = (*s.groundY - mesh.positions[v].y) / d.y;
                if (toGround >= 0.0f) hit = std::min(hit, std::max(toGround, first));
            }
            if (hit < s.radius) hidden += 1.0f - std::max(0.0f, hit - first) / (s.radius - first);
        }
        open[v] = 1.0f - hidden / static_cast<float>(dirs.size());
    }
    return open;
}

void bakeAmbientOcclusion(Mesh& mesh, const OcclusionSettings& s) {
    const std::vector<float> open = vertexOpenness(mesh, s);
    mesh.colors.resize(mesh.positions.size(), Color::white());
    for (size_t v = 0; v < open.size(); ++v) {
        const float k = 1.0f - s.strength * (1.0f - open[v]);
        Color& c = mesh.colors[v];
        c = {c.r * k, c.g * k, c.b * k, c.a};
    }
    ++mesh.revision;
}

}  // namespace engine
