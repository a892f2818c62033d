// Looking at built meshes the way a camera would: rays against their triangles, placed in the world.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace art_test {

using engine::Vec3;

struct Hit {
    float distance;
    Vec3 normal;  // of the triangle as wound, in the world
    const engine::Material* material;
    engine::Color colour;
};

// The triangles of every mesh renderer on an object and below it (inactive ones too), in the world.
struct Triangles {
    std::vector<Vec3> corners;  // three per triangle
    std::vector<const engine::Material*> material;
    std::vector<engine::Color> colour;  // of each triangle's first corner
};

inline void collect(const engine::GameObject& o, Triangles& out, bool children) {
    const engine::Mat4 world = o.localToWorld();
    for (const auto& c : o.components()) {
        const auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get());
        if (!r || !r->mesh) continue;
        const engine::Mesh& m = *r->mesh;
        for (size_t s = 0; s < m.submeshes.size(); ++s)
            for (size_t k = 0; k + 2 < m.submeshes[s].size(); k += 3) {
                for (size_t j = 0; j < 3; ++j)
                    out.corners.push_back(Vec3(world * engine::Vec4(m.positions[m.submeshes[s][k + j]], 1.0f)));
                out.material.push_back(r->material(s).get());
                const uint32_t first = m.submeshes[s][k];
                out.colour.push_back(first < m.colors.size() ? m.colors[first] : engine::Color::white());
            }
    }
    if (children)
        for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), out, true);
}

// The object's own renderers' triangles, and with `children` those of everything below it too.
inline Triangles trianglesOf(const engine::GameObject& o, bool children = true) {
    Triangles t;
    collect(o, t, children);
    return t;
}

// The nearest triangle a ray meets that faces it (the renderer culls the others).
inline std::optional<Hit> firstFacing(const Triangles& t, Vec3 from, Vec3 dir) {
    std::optional<Hit> best;
    for (size_t k = 0; k + 2 < t.corners.size(); k += 3) {
        const Vec3 a = t.corners[k], b = t.corners[k + 1], c = t.corners[k + 2];
        const Vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, dir) >= 0.0f) continue;
        // Möller and Trumbore.
        const Vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 s = from - a;
        const float u = glm::dot(s, p) / det;
        if (u < 0.0f || u > 1.0f) continue;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) / det;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float d = glm::dot(e2, q) / det;
        if (d > 1e-4f && (!best || d < best->distance))
            best = Hit{d, glm::normalize(n), t.material[k / 3], t.colour[k / 3]};
    }
    return best;
}

}  // namespace art_test
