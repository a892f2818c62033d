// Triangle meshes with sub-meshes (a renderer's material list is addressed by sub-mesh index).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uv2;  // light-map coordinates
    // Per vertex, multiplying the material's colour: tints and baked ambient occlusion. Empty: white.
    std::vector<Color> colors;
    std::vector<std::vector<uint32_t>> submeshes;

    size_t submeshCount() const { return submeshes.size(); }
    Bounds localBounds() const;
    // Appends another mesh's triangles; each of its sub-meshes goes to intoSubmesh when it is >= 0.
    void append(const Mesh& other, const Mat4& transform = Mat4(1.0f), int intoSubmesh = -1);
    // The same, with every appended vertex's colour multiplied by tint.
    void append(const Mesh& other, const Mat4& transform, int intoSubmesh, const Color& tint);
    size_t triangleCount() const;
    void recalculateNormals();
    uint64_t revision = 1;

private:
    std::string name_;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Procedural shapes, centred on the origin unless said otherwise.
namespace shapes {
MeshPtr box(const Vec3& size);
// A flat rectangle in the x-z plane facing +y.
MeshPtr plane(float width, float depth);
// A flat rectangle in the x-y plane facing -z (towards a camera looking along +z).
MeshPtr quad(float width, float height);
// Along the y axis.
MeshPtr cylinder(float radius, float height, int segments = 16);
MeshPtr capsule(float radius, float height, int segments = 12);
MeshPtr sphere(float radius, int segments = 12);
// Sweeps a closed or open cross-section (x right, y up, in the path's frame)
// along a path of points; the path's frame turns with the path around +y.
MeshPtr extrude(const std::vector<Vec2>& crossSection, const std::vector<Vec3>& path, bool closedSection = false);
}  // namespace shapes

}  // namespace engine
