// Paths along the line's track: polylines in the ground plane, arcs, and places at steady distances
// along them (where a ring, a sleeper or a lamp stands, facing along the track).
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace content::line {

using engine::Vec2;
using engine::Vec3;

// Points along a polyline every step units at most (ends included).
std::vector<Vec3> resample(const std::vector<Vec3>& polyline, float step);
// A circular arc in the x-z plane turning from heading (degrees, 0 = +x, positive toward −z).
std::vector<Vec3> arc(const Vec3& start, float headingDeg, float turnDeg, float radius, int segments);
// The heading (degrees, positive toward −z) of a direction in the x-z plane.
float headingOf(const Vec3& dir);
// The length of a polyline.
float lengthOf(const std::vector<Vec3>& path);

// The spacing nearest to `wanted` that fits a whole number of times into a length.
float evenly(float length, float wanted);

// A place on a path: the point, the track's direction there and its right-hand side (up × along),
// and how far along the path it lies.
struct TrackPlace {
    Vec3 at;
    Vec3 along;
    Vec3 right;
    float run;
};
// The point at a distance along the path (clamped to its ends); at a corner, the segment after it.
TrackPlace placeAt(const std::vector<Vec3>& path, float run);
// Places every `spacing` units from `first` on, up to the path's end.
std::vector<TrackPlace> placesAlong(const std::vector<Vec3>& path, float spacing, float first = 0.0f);
// The frame of a place: x along the track, y up, z to its left, so that a part built along +x
// stands on the track there.
engine::Mat4 frameOf(const TrackPlace& p);

}  // namespace content::line
