// Mesh building for the line's sections: tiled boxes and quads, and cross-sections swept along the track.
#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace content::line {

using engine::Vec2;
using engine::Vec3;

// Builds one mesh of many sub-meshes; texture coordinates run in scene units divided by a tile size,
// so textures repeat at a steady scale however long a piece is.
class MeshBuilder {
public:
    explicit MeshBuilder(const char* name, size_t submeshes);

    // A box seen from outside.
    void box(size_t sub, const Vec3& center, const Vec3& size, float tile = 1.0f);
    // A quad a-b-c-d, counter-clockwise seen from its front; u runs a→b, v runs a→d.
    void quad(size_t sub, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float tileU = 1.0f,
              float tileV = 1.0f);
    // Sweeps a cross-section (x right, y up, in the track's frame) along a path; the faces look to the
    // left of the section's direction seen along the path (so a tunnel's section runs from the right
    // floor over the roof to the left floor, and a floor runs from left to right).
    void sweep(size_t sub, const std::vector<Vec2>& section, const std::vector<Vec3>& path, float tile = 1.0f,
               bool closed = false);

    engine::MeshPtr finish();

private:
    engine::MeshPtr mesh_;
};

// Points along a polyline every step units (ends included).
std::vector<Vec3> resample(const std::vector<Vec3>& polyline, float step);
// A circular arc in the x-z plane turning from heading (degrees, 0 = +x, positive toward −z).
std::vector<Vec3> arc(const Vec3& start, float headingDeg, float turnDeg, float radius, int segments);
// The heading (degrees, positive toward −z) of a direction in the x-z plane.
float headingOf(const Vec3& dir);

}  // namespace content::line
