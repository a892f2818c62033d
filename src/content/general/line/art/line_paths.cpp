// Paths along the track.
#include "content/general/line/art/line_paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::line {

namespace {
// Makes polylines and finds places on them by distance. The usual path runs from a polyline
// through placesAlong, which measures it and calls placeAt at each step, to frameOf, which turns a
// place into a matrix. Every call is independent, with no shared state.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec3 rightOf(const Vec3& dir) {
    return glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
}
}  // namespace

std::vector<Vec3> resample(const std::vector<Vec3>& polyline, float step) {
    std::vector<Vec3> out;
    if (polyline.empty()) return out;
    out.push_back(polyline.front());
    for (size_t i = 1; i < polyline.size(); ++i) {
        const Vec3 a = polyline[i - 1], b = polyline[i];
        const float len = glm::length(b - a);
        const int n = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int k = 1; k <= n; ++k) out.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    return out;
}

std::vector<Vec3> arc(const Vec3& start, float headingDeg, float turnDeg, float radius, int segments) {
    std::vector<Vec3> out;
    const float h0 = headingDeg * kDegToRad;
    const float side = turnDeg >= 0.0f ? 1.0f : -1.0f;  // +1 turns toward −z
    const Vec3 dir0(std::cos(h0), 0, -std::sin(h0));
    const Vec3 centre = start + rightOf(dir0) * (radius * side);
    for (int i = 0; i <= segments; ++i) {
        const float h = h0 + turnDeg * kDegToRad * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 dir(std::cos(h), 0, -std::sin(h));
        out.push_back(centre - rightOf(dir) * (radius * side));
    }
    return out;
}

float headingOf(const Vec3& dir) {
    return std::atan2(-dir.z, dir.x) / kDegToRad;
}

float lengthOf(const std::vector<Vec3>& path) {
    float l = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) l += glm::length(path[i] - path[i - 1]);
    return l;
}

// At least one piece: 10 with 3 wanted gives 3.33, while 1 with 3 wanted gives 1.
float evenly(float length, float wanted) {
    return length / std::max(1.0f, std::round(length / wanted));
}

// The path needs at least one point; a single point faces +x.
TrackPlace placeAt(const std::vector<Vec3>& path, float run) {
    TrackPlace p{path.front(), Vec3(1, 0, 0), Vec3(0, 0, -1), 0.0f};
    if (path.size() < 2) return p;
    float at = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) {
        const float len = glm::length(path[i] - path[i - 1]);
        if (len < 1e-6f) continue;
        const bool last = i + 1 == path.size();
        // A place on a corner belongs to the segment after it, so that pieces cut there start alike.
        if (run < at + len - 1e-3f || last) {
            // A run just short of a corner arrives here slightly negative and is clamped onto it.
            // With two segments of 5, a run of 4.9995 gives t = 0 on the second, and p.run becomes
            // 5.
            const float t = std::clamp((run - at) / len, 0.0f, 1.0f);
            p.along = (path[i] - path[i - 1]) / len;
            p.at = path[i - 1] + (path[i] - path[i - 1]) * t;
            p.right = rightOf(p.along);
            p.run = at + len * t;
            return p;
        }
        at += len;
    }
    return p;
}

std::vector<TrackPlace> placesAlong(const std::vector<Vec3>& path, float spacing, float first) {
    std::vector<TrackPlace> out;
    const float length = lengthOf(path);
    // The slack keeps the last place when the added spacings round to just over the length.
    // Spacing must be positive, or the loop never ends.
    for (float run = first; run <= length + 1e-4f; run += spacing) out.push_back(placeAt(path, run));
    return out;
}

engine::Mat4 frameOf(const TrackPlace& p) {
    engine::Mat4 m(1.0f);
    m[0] = engine::Vec4(p.along, 0.0f);
    m[1] = engine::Vec4(0, 1, 0, 0);
    // Right is negated to keep the frame right-handed; otherwise parts would be mirrored. Y stays
    // upright, so the axes are square only on level track.
    m[2] = engine::Vec4(-p.right, 0.0f);
    m[3] = engine::Vec4(p.at, 1.0f);
    return m;
}

}  // namespace content::line
