// Merging parts into one mesh per object.
#include "content/kit/mesh_kit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/modelling.h"

namespace content::kit {

namespace {

// The rotation stands on the right, so a part is first turned about its own origin and then moved;
// it must be modelled round its centre to end up at `centre`.
Mat4 placed(Vec3 centre, Vec3 euler) {
    return glm::translate(Mat4(1.0f), centre) * glm::mat4_cast(engine::eulerDegrees(euler));
}

// Turns a part built along y onto the axis.
Mat4 onAxis(Vec3 at, Axis axis) {
    // Y needs no turn. −90 degrees about z carries +y to +x, and 90 about x carries +y to +z, so a
    // lathe's heights grow towards the positive end of whichever axis is chosen.
    Mat4 t = glm::translate(Mat4(1.0f), at);
    if (axis == Axis::X) t = t * glm::mat4_cast(engine::eulerDegrees(0, 0, -90));
    if (axis == Axis::Z) t = t * glm::mat4_cast(engine::eulerDegrees(90, 0, 0));
    return t;
}

// Copies the colours of vertices [from, from + count) of the source into a mesh of that many vertices.
void takeColours(engine::Mesh& into, const engine::Mesh& source, size_t from) {
    // A source without colours leaves the target as it was. Otherwise the source needs a colour
    // for each vertex up to from + count, in the order the meshes were joined.
    if (source.colors.empty()) return;
    into.colors.assign(source.colors.begin() + static_cast<std::ptrdiff_t>(from),
                       source.colors.begin() + static_cast<std::ptrdiff_t>(from + into.positions.size()));
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) : name_(std::move(name)) {}

MeshBuilder::MeshBuilder(std::string name, std::vector<engine::MaterialPtr> fixedSlots)
    : name_(std::move(name)), materials_(std::move(fixedSlots)) {}

// Returns the sub-mesh index of a material, adding it at the end when it is new. Entries are never
// moved or removed, so indices handed out earlier stay valid. If a material stands twice among the
// fixed slots, its parts go to the first.
int MeshBuilder::slot(const engine::MaterialPtr& material) {
    const auto it = std::find(materials_.begin(), materials_.end(), material);
    if (it != materials_.end()) return static_cast<int>(it - materials_.begin());
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

engine::Mesh& MeshBuilder::target() {
    switch (detail_) {
        case Detail::NearOnly:
            return near_;
        case Detail::FarOnly:
            return far_;
        case Detail::Both:
            break;
    }
    return both_;
}

// The part is appended first, and the later steps then work on vertices from `first` on, leaving
// earlier parts alone.
void MeshBuilder::add(const Paint& paint, const engine::Mesh& part, const Mat4& transform, bool projectUv) {
    engine::Mesh& m = target();
    const size_t first = m.positions.size();
    // A graded part goes in white because the gradient below multiplies the colours; with the tint
    // already in them it would count twice.
    m.append(part, transform, slot(paint.material), paint.tintTop ? engine::Color::white() : paint.tint);
    // A normal that is no number (a part's zero normal turned and normalised) shades its vertex at
    // random and breaks the occlusion bake: the part is wrong where it was made.
    assert(std::all_of(m.normals.begin() + static_cast<std::ptrdiff_t>(first), m.normals.end(),
                       [](const Vec3& n) { return std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z); }) &&
           "a part of the mesh has a normal that is no number");
    if (paint.tintTop) {
        // Heights are measured after placing, so the gradient runs up the finished object's y even
        // when the part was turned.
        float low = 1e30f, high = -1e30f;
        for (size_t i = first; i < m.positions.size(); ++i)
            low = std::min(low, m.positions[i].y), high = std::max(high, m.positions[i].y);
        m.colors.resize(m.positions.size(), engine::Color::white());
        for (size_t i = first; i < m.positions.size(); ++i) {
            // With heights from 1 to 3, a vertex at 2 gets t = 0.5, midway between the two tints.
            // A part with no height takes the lower tint instead of dividing by zero.
            const float t = high > low ? (m.positions[i].y - low) / (high - low) : 0.0f;
            m.colors[i] = m.colors[i] * (paint.tint + (*paint.tintTop - paint.tint) * t);
        }
    }
    for (size_t i = first; i < m.positions.size(); ++i) {
        Vec2 uv = m.uvs[i];
        if (projectUv) {
            const Vec3 p = m.positions[i], n = glm::abs(m.normals[i]);
            // The axis the normal leans on most is dropped, ties going to x, then y. A floor
            // vertex at (2, 3, 5) gives (2, 5), and with a uvScale of 0.5 it ends at (1, 2.5).
            uv = n.x >= n.y && n.x >= n.z ? Vec2(p.z, p.y) : n.y >= n.z ? Vec2(p.x, p.z) : Vec2(p.x, p.y);
        }
        m.uvs[i] = uv * paint.uvScale;
        m.uv2[i] = m.uvs[i];
    }
}

void MeshBuilder::box(const Paint& paint, Vec3 from, Vec3 to) {
    // The corners may come in any order: (2, 0, 1) and (0, 3, −1) give the centre (1, 1.5, 0) and
    // the size (2, 3, 2).
    const Vec3 lo = glm::min(from, to), hi = glm::max(from, to);
    boxAt(paint, (lo + hi) * 0.5f, hi - lo);
}

void MeshBuilder::boxAt(const Paint& paint, Vec3 centre, Vec3 size, Vec3 euler) {
    add(paint, *engine::shapes::box(size), placed(centre, euler), true);
}

void MeshBuilder::gridBox(const Paint& paint, Vec3 from, Vec3 to, float maxEdge) {
    const Vec3 lo = glm::min(from, to), hi = glm::max(from, to);
    add(paint, *engine::shapes::gridBox(hi - lo, maxEdge), glm::translate(Mat4(1.0f), (lo + hi) * 0.5f), true);
}

void MeshBuilder::bevelledBox(const Paint& paint, Vec3 centre, Vec3 size, float bevel, Vec3 euler) {
    add(paint, *engine::shapes::bevelledBox(size, bevel), placed(centre, euler), true);
}

void MeshBuilder::roundedBox(const Paint& paint, Vec3 centre, Vec3 size, float radius, int segments, Vec3 euler) {
    add(paint, *engine::shapes::roundedBox(size, radius, segments), placed(centre, euler), true);
}

void MeshBuilder::cylinder(const Paint& paint, Vec3 centre, float radius, float length, Axis axis, int segments) {
    add(paint, *engine::shapes::cylinder(radius, length, segments), onAxis(centre, axis));
}

void MeshBuilder::lathe(const Paint& paint, const std::vector<Vec2>& profile, Vec3 base, Axis axis, int segments) {
    add(paint, *engine::shapes::lathe(profile, segments, paint.smoothAngle), onAxis(base, axis));
}

namespace {
// The normal may have any length but zero, which cannot be normalised.
engine::Mesh quadMesh(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uv0, Vec2 uv1) {
    engine::Mesh q("quad");
    const Vec3 n = glm::normalize(normal);
    q.positions = {a, b, c, d};
    q.normals = {n, n, n, n};
    q.uvs = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    // The winding follows the normal, whichever way round the corners were given. For (0,0,0),
    // (1,0,0), (1,1,0) the cross product points to +z: a normal of +z keeps the order, −z swaps
    // it.
    const bool along = glm::dot(glm::cross(b - a, c - a), n) >= 0.0f;
    q.submeshes = {along ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2}};
    return q;
}
}  // namespace

void MeshBuilder::quad(const Paint& paint, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    add(paint, quadMesh(a, b, c, d, normal, {0, 0}, {1, 1}), Mat4(1.0f), true);
}

void MeshBuilder::quad(const Paint& paint, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uv0, Vec2 uv1) {
    Paint p = paint;
    // The caller's rectangle is already in texture units, so the paint's scale must not stretch
    // it, and the coordinates are not projected either.
    p.uvScale = 1.0f;
    add(p, quadMesh(a, b, c, d, normal, uv0, uv1));
}

void MeshBuilder::beam(const Paint& paint, Vec3 from, Vec3 to, float thickness) {
    // Points this close give the sweep no usable direction.
    if (glm::length(to - from) < 1e-5f) return;
    // Open at its ends, which meet other parts: four sides, eight triangles.
    const float h = thickness * 0.5f;
    Paint flat = paint;
    flat.smoothAngle = 0.0f;
    add(flat, *engine::shapes::extrudeProfile({{-h, -h}, {h, -h}, {h, h}, {-h, h}}, {from, to}, true, false, 0.0f),
        Mat4(1.0f), true);
}

void MeshBuilder::extrude(const Paint& paint, const std::vector<Vec2>& profile, const std::vector<Vec3>& path,
                          bool closed, bool capped) {
    add(paint, *engine::shapes::extrudeProfile(profile, path, closed, capped, paint.smoothAngle));
}

// Fixed slots don't count: a builder with materials but no parts is empty.
bool MeshBuilder::empty() const {
    return both_.positions.empty() && near_.positions.empty() && far_.positions.empty();
}

// Near-only and far-only triangles are both counted, so the sum can exceed what either finished
// mesh holds.
size_t MeshBuilder::triangleCount() const {
    return both_.triangleCount() + near_.triangleCount() + far_.triangleCount();
}

MeshBuilder::Built MeshBuilder::finish(const engine::OcclusionSettings* occlusion) {
    // Every sub-mesh in every part of the build, so that the slots mean the same materials.
    for (engine::Mesh* m : {&both_, &near_, &far_}) m->submeshes.resize(materials_.size());
    if (occlusion) {
        // One bake over everything, so that near-only parts darken what stands by them and far-only
        // stand-ins take the shade of the parts they stand for.
        engine::Mesh all("all");
        // The offsets below rely on this order. With 100, 40 and 20 vertices, the near colours
        // start at 100 and the far ones at 140.
        all.append(both_);
        all.append(near_);
        all.append(far_);
        engine::bakeAmbientOcclusion(all, *occlusion);
        takeColours(both_, all, 0);
        takeColours(near_, all, both_.positions.size());
        takeColours(far_, all, both_.positions.size() + near_.positions.size());
    }
    Built out;
    out.materials = materials_;
    out.mesh = std::make_shared<engine::Mesh>(name_);
    out.mesh->append(both_);
    out.mesh->append(near_);
    if (!near_.positions.empty() || !far_.positions.empty()) {
        out.far = std::make_shared<engine::Mesh>(name_ + "_far");
        out.far->append(both_);
        out.far->append(far_);
    }
    return out;
}

engine::MeshRenderer& attach(engine::GameObject& object, const MeshBuilder::Built& built, float farDistance,
                             float hideDistance) {
    auto& r = object.addComponent<engine::MeshRenderer>(built.mesh, built.materials);
    // The far mesh goes in before the empty level, so the distances ascend as long as farDistance
    // is below hideDistance. Without a far mesh, farDistance has no effect.
    if (built.far && farDistance > 0.0f) r.lods.push_back({farDistance, built.far});
    if (hideDistance > 0.0f) r.lods.push_back({hideDistance, nullptr});
    return r;
}

}  // namespace content::kit
