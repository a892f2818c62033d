// Shapes for modelling beyond the plain ones: a 2D profile extruded along a straight or curved path,
// a profile turned about an axis (a lathe), and boxes with bevelled or rounded edges. Each comes as a
// mesh of one sub-mesh, faces wound like engine::shapes::box, texture coordinates in scene units.
#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine::shapes {

// Neighbouring faces that meet at less than this angle share their normals and shade smoothly;
// steeper edges stay sharp. 0 shades every face flat.
inline constexpr float kSmoothAngle = 35.0f;

// A profile (x across, y up) swept along a path of points; at each point the profile stands
// upright and square to the path's direction (right = up × direction), so a curve in the ground
// plane keeps it upright and a slope keeps it vertical. A closed profile is capped at both ends when
// `capped` (the caps are fans from the profile's centre, so the profile must be seen whole from
// there). u runs along the profile, v along the path, both in scene units. The profile runs
// counter-clockwise seen from the path's end (+x right, +y up) for faces that look outward.
MeshPtr extrudeProfile(const std::vector<Vec2>& profile, const std::vector<Vec3>& path, bool closed = true,
                       bool capped = true, float smoothAngle = kSmoothAngle);

// A profile of (radius, height) points turned about the y axis with the given number of segments;
// points on the axis close the shape there. Runs from bottom to top for faces that look outward.
MeshPtr lathe(const std::vector<Vec2>& profile, int segments = 12, float smoothAngle = kSmoothAngle);

// A box whose faces are cut into cells no longer than maxEdge each way: as plain as a box, but with
// vertices enough over a large face for the shade baked into them to vary across it.
MeshPtr gridBox(const Vec3& size, float maxEdge);

// A box whose twelve edges are cut at 45 degrees, `bevel` deep: the cut faces catch the light, so
// the edges read even in flat light.
MeshPtr bevelledBox(const Vec3& size, float bevel);

// A box whose edges and corners are rounded with the radius, `segments` faces per quarter round,
// shaded smoothly over the rounds and flat on the faces.
MeshPtr roundedBox(const Vec3& size, float radius, int segments = 2);

}  // namespace engine::shapes
