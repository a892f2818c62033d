// Procedural mesh construction.
#include "engine/render/mesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Builds triangle meshes vertex by vertex, and joins and re-lights existing ones. The flat shapes
// go through one quad helper, the round ones lay out rings of vertices and index between them, and
// the capsule is put together by appending a cylinder and two spheres. Positions, normals and both
// sets of texture coordinates must stay equally long, because one index addresses them all;
// colours may stay empty until a part brings some. Appending and recomputing normals raise the
// revision.
constexpr float kPi = std::numbers::pi_v<float>;

// Takes the corners in order round the edge and splits the quad along a-c. The normal is stored as
// given and does not steer the winding, so the corner order has to agree with it. The four
// vertices are new each time, which keeps edges between quads hard. The indices go into the last
// sub-mesh.
void addQuad(Mesh& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n, float u0 = 0,
             float v0 = 0, float u1 = 1, float v1 = 1) {
    if (m.submeshes.empty()) m.submeshes.emplace_back();
    const auto base = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {a, b, c, d});
    m.normals.insert(m.normals.end(), {n, n, n, n});
    m.uvs.insert(m.uvs.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    m.uv2.insert(m.uv2.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    auto& idx = m.submeshes.back();
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

size_t Mesh::triangleCount() const {
    size_t n = 0;
    for (const auto& sub : submeshes) n += sub.size() / 3;
    return n;
}

// Walks over every position on each call, including those no triangle uses; a mesh without
// vertices gives the box in its initial, empty state.
Bounds Mesh::localBounds() const {
    Bounds b;
    for (const auto& p : positions) b.encapsulate(p);
    return b;
}

void Mesh::append(const Mesh& other, const Mat4& transform, int intoSubmesh) {
    append(other, transform, intoSubmesh, Color::white());
}

// The other mesh must not be this one, since its arrays are read while these grow. Base is taken
// before anything is added, because the appended indices are shifted by the old vertex count.
void Mesh::append(const Mesh& other, const Mat4& transform, int intoSubmesh, const Color& tint) {
    const auto base = static_cast<uint32_t>(positions.size());
    // Colours are kept only once some part has them: a mesh of plain parts stays without.
    const bool coloured = !colors.empty() || !other.colors.empty() || tint != Color::white();
    // Vertices that were here before get white first, so colours line up with positions: 8 plain
    // vertices followed by 24 tinted ones give 32 colours.
    if (coloured) colors.resize(positions.size(), Color::white());
    for (size_t i = 0; coloured && i < other.positions.size(); ++i)
        colors.push_back((i < other.colors.size() ? other.colors[i] : Color::white()) * tint);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    // With x doubled, a slope's normal along (1, 1, 0) becomes one along (0.5, 1, 0), where the
    // plain matrix would tilt it the wrong way. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.0f)));
        // Gaps in the other mesh's normals or coordinates are filled with defaults, or later
        // vertices would read their neighbours' values.
        normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i]) : Vec3(0, 1, 0));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
        uv2.push_back(i < other.uv2.size() ? other.uv2[i] : Vec2(0));
    }
    for (size_t s = 0; s < other.submeshes.size(); ++s) {
        const size_t target = intoSubmesh >= 0 ? static_cast<size_t>(intoSubmesh) : s;
        // Sub-meshes skipped over on the way to the target are created empty, so material indices
        // keep their meaning.
        if (submeshes.size() <= target) submeshes.resize(target + 1);
        for (uint32_t i : other.submeshes[s]) submeshes[target].push_back(base + i);
    }
    ++revision;
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    for (const auto& sub : submeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            // The cross product is left at its full length, twice the triangle's area, so large
            // triangles weigh more in a shared vertex's normal. Vertices not shared between faces
            // come out flat.
            const Vec3 n =
                glm::cross(positions[sub[i + 1]] - positions[sub[i]], positions[sub[i + 2]] - positions[sub[i]]);
            for (int k = 0; k < 3; ++k) normals[sub[i + static_cast<size_t>(k)]] += n;
        }
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalise and
    // is pointed up.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
    ++revision;
}

namespace shapes {

// Six separate quads make 24 vertices rather than 8, as each corner needs a different normal on
// each of its three faces.
MeshPtr box(const Vec3& size) {
    auto m = std::make_shared<Mesh>("Box");
    const Vec3 h = size * 0.5f;
    // Faces wound counter-clockwise seen from outside.
    addQuad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    addQuad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
    addQuad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
    addQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
    addQuad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
    addQuad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    return m;
}

MeshPtr plane(float width, float depth) {
    auto m = std::make_shared<Mesh>("Plane");
    const float w = width * 0.5f, d = depth * 0.5f;
    addQuad(*m, {-w, 0, d}, {w, 0, d}, {w, 0, -d}, {-w, 0, -d}, {0, 1, 0});
    return m;
}

MeshPtr quad(float width, float height) {
    auto m = std::make_shared<Mesh>("Quad");
    const float w = width * 0.5f, h = height * 0.5f;
    // The first two corners run from +x to -x to make the quad face -z, so u is passed from 1 to 0
    // and still grows with x.
    addQuad(*m, {w, -h, 0}, {-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {0, 0, -1}, 1, 0, 0, 1);
    return m;
}

// Segments must be above 0, as the angles are divided by it. With 16 segments the side has 34
// vertices and each cap 18.
MeshPtr cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>("Cylinder");
    m->submeshes.emplace_back();
    auto& idx = m->submeshes.back();
    const float h = height * 0.5f;
    // The last step repeats the first position with u = 1; without that seam the final strip would
    // run the texture backwards from nearly 1 to 0. Even indices are the bottom ring, odd ones the
    // top.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 n(std::cos(a), 0, std::sin(a));
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        m->positions.push_back(n * radius + Vec3(0, -h, 0));
        m->positions.push_back(n * radius + Vec3(0, h, 0));
        m->normals.insert(m->normals.end(), {n, n});
        m->uvs.insert(m->uvs.end(), {{u, 0}, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = static_cast<uint32_t>(2 * i);
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // The caps get their own rim vertices, because the side's normals point outwards and theirs
    // along y.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? h : -h;
        const Vec3 n(0, cap ? 1.0f : -1.0f, 0);
        const auto centre = static_cast<uint32_t>(m->positions.size());
        m->positions.push_back({0, y, 0});
        m->normals.push_back(n);
        m->uvs.push_back({0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            m->positions.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
            m->normals.push_back(n);
            m->uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int i = 0; i < segments; ++i) {
            const auto p = centre + 1 + static_cast<uint32_t>(i);
            // Seen from outside, the angle runs in opposite directions on the two caps, so the top
            // swaps its rim vertices to face up.
            if (cap)
                idx.insert(idx.end(), {centre, p + 1, p});
            else
                idx.insert(idx.end(), {centre, p, p + 1});
        }
    }
    m->uv2 = m->uvs;
    return m;
}

MeshPtr sphere(float radius, int segments) {
    auto m = std::make_shared<Mesh>("Sphere");
    m->submeshes.emplace_back();
    // At least two rings, or there would be nothing between the poles. Twelve segments give 6
    // rings and 7 rows of 13 vertices.
    const int rings = std::max(2, segments / 2);
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            m->positions.push_back(n * radius);
            m->normals.push_back(n);
            m->uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                              1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    auto& idx = m->submeshes.back();
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * stride + s, b = a + stride;
            // In the rows at the poles one of the two triangles has no area, since a whole row of
            // vertices shares the pole's position.
            idx.insert(idx.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    m->uv2 = m->uvs;
    return m;
}

MeshPtr capsule(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>("Capsule");
    // The height includes the round ends: height 2 and radius 0.5 leave a body of 1 with spheres
    // centred at 0.5 above and below. A height under two radii gives a body of 0 and both spheres
    // at the origin, so the shape is then two radii tall.
    const float body = std::max(0.0f, height - 2.0f * radius);
    m->append(*cylinder(radius, body, segments));
    // Whole spheres are used, their inner halves hidden in the body. They go to sub-mesh 0, which
    // the cylinder has created, so one material covers the capsule.
    m->append(*sphere(radius, segments), glm::translate(Mat4(1.0f), Vec3(0, body * 0.5f, 0)), 0);
    m->append(*sphere(radius, segments), glm::translate(Mat4(1.0f), Vec3(0, -body * 0.5f, 0)), 0);
    return m;
}

// For a path along +z, right is +x, and a section running towards +x faces up; a closed section
// must therefore run clockwise, with x right and y up, to face outwards. Its y stays vertical even
// where the path climbs. Fewer than two points in either list give a mesh with one empty sub-mesh.
MeshPtr extrude(const std::vector<Vec2>& section, const std::vector<Vec3>& path, bool closedSection) {
    auto m = std::make_shared<Mesh>("Extrusion");
    m->submeshes.emplace_back();
    if (section.size() < 2 || path.size() < 2) return m;
    // A closed section repeats its first point as an extra column, so that the texture runs on to
    // the full perimeter instead of jumping back to 0.
    const size_t cols = section.size() + (closedSection ? 1 : 0);
    auto unit = [](const Vec3& v) { return glm::length(v) > 1e-6f ? glm::normalize(v) : Vec3(0.0f); };
    float along = 0.0f;
    Vec3 right(1.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < path.size(); ++i) {
        // At a bend the section stands on the mean of the two segments, so a curve keeps its width.
        Vec3 dir(0.0f);
        if (i > 0) dir += unit(path[i] - path[i - 1]);
        if (i + 1 < path.size()) dir += unit(path[i + 1] - path[i]);
        // A vertical stretch (or a repeated point) has no turn of its own: keep the last frame.
        if (const Vec3 r = glm::cross(Vec3(0, 1, 0), dir); glm::length(r) > 1e-6f) right = glm::normalize(r);
        if (i > 0) along += glm::length(path[i] - path[i - 1]);
        float across = 0.0f;
        for (size_t k = 0; k < cols; ++k) {
            const Vec2& p = section[k % section.size()];
            if (k > 0) across += glm::length(p - section[(k - 1) % section.size()]);
            m->positions.push_back(path[i] + right * p.x + Vec3(0, p.y, 0));
            // Texture coordinates are lengths in mesh units, so a texture repeats evenly whatever
            // the spacing of the points.
            m->uvs.push_back({across, along});
        }
    }
    auto& idx = m->submeshes.back();
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (size_t k = 0; k + 1 < cols; ++k) {
            const auto a = static_cast<uint32_t>(i * cols + k), b = a + 1;
            const auto c = static_cast<uint32_t>((i + 1) * cols + k), d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    m->uv2 = m->uvs;
    // Neighbouring faces share vertices here, so the section's corners are shaded smoothly, apart
    // from the seam of a closed section.
    m->recalculateNormals();
    return m;
}

}  // namespace shapes
}  // namespace engine
