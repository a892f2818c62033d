// Extrusions, lathes, bevelled and rounded boxes.
#include "engine/render/modelling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shapes {

namespace {

// Builds meshes by sweeping or turning a 2D outline, or by assembling the faces of boxes with
// plain, cut or round edges. Builders start a mesh with one sub-mesh, add vertices with their
// normals, and only then add triangles, because the winding is worked out from those normals. The
// two outline builders first find an outward normal for each segment and let a smoothing step
// decide which corners are shared. The last step copies the texture coordinates for the light map,
// so it has to follow the last vertex.
constexpr float kPi = std::numbers::pi_v<float>;

// A vector too short to have a direction gives zero instead of a division by almost nothing, so
// repeated points add nothing to a sum of directions.
Vec3 unit(const Vec3& v) {
    const float l = glm::length(v);
    return l > 1e-7f ? v / l : Vec3(0.0f);
}

Vec2 unit(const Vec2& v) {
    const float l = glm::length(v);
    return l > 1e-7f ? v / l : Vec2(0.0f);
}

uint32_t vertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// A triangle wound so that it faces the way its vertices' normals do; one without area is left out.
void triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    // The length of this product is twice the area, so the test drops triangles below about 5e-8
    // square units. Shapes rely on this where a quad collapses, as at a lathe's axis or with a
    // bevel of 0.
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(face, face) < 1e-14f) return;
    // Only the sign of the dot product matters, so the sum needs no normalising. Callers may pass
    // the corners in either direction.
    const Vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
    auto& idx = m.submeshes.back();
    if (glm::dot(face, normal) >= 0.0f)
        idx.insert(idx.end(), {a, b, c});
    else
        idx.insert(idx.end(), {a, c, b});
}

// The corners must go round the edge in order; the split runs from a to c.
void quad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(m, a, b, c);
    triangle(m, a, c, d);
}

// The sub-mesh is needed at once, since triangles are added to the last one. A builder that
// returns early on bad input still hands back a mesh with one empty sub-mesh.
MeshPtr started(const char* name) {
    auto m = std::make_shared<Mesh>(name);
    m->submeshes.emplace_back();
    return m;
}

void finished(Mesh& m) {
    m.uv2 = m.uvs;
}

// The normals at both ends of each segment of a 2D polyline whose outward side is given per segment:
// shared with the neighbour where the two meet at less than the smoothing angle.
struct SegmentNormals {
    Vec2 start, end;
};
std::vector<SegmentNormals> segmentNormals(const std::vector<Vec2>& own, bool closed, float smoothAngle) {
    const size_t n = own.size();
    // Angles are compared as cosines, where a larger value means a smaller angle. With a limit of
    // 40 degrees (0.77), segments turning by 30 (0.87) share a normal and a corner of 90 (0) stays
    // hard. An angle of 0 or less keeps every corner hard.
    const float limit = std::cos(glm::radians(std::max(smoothAngle, 0.0f)));
    auto smooth = [&](size_t a, size_t b) { return smoothAngle > 0.0f && glm::dot(own[a], own[b]) > limit; };
    std::vector<SegmentNormals> out(n);
    for (size_t s = 0; s < n; ++s) {
        out[s] = {own[s], own[s]};
        const bool hasPrev = closed || s > 0, hasNext = closed || s + 1 < n;
        // The remainder wraps the first and last segments onto each other; for an open outline the
        // two flags keep that wrapped neighbour from being used.
        const size_t prev = (s + n - 1) % n, next = (s + 1) % n;
        if (hasPrev && smooth(prev, s)) out[s].start = unit(own[prev] + own[s]);
        if (hasNext && smooth(s, next)) out[s].end = unit(own[s] + own[next]);
    }
    return out;
}

}  // namespace

// The outward side lies to the right of the profile's direction, so a closed one must run
// counter-clockwise, with x right and y up, to face outwards. Caps are made only for a closed
// profile. Fewer than two points in either list give an empty mesh.
MeshPtr extrudeProfile(const std::vector<Vec2>& profile, const std::vector<Vec3>& path, bool closed, bool capped,
                       float smoothAngle) {
    auto m = started("Extrusion");
    if (profile.size() < 2 || path.size() < 2) return m;
    // The frame at each point of the path.
    std::vector<Vec3> right(path.size()), along(path.size());
    std::vector<float> distance(path.size(), 0.0f);
    Vec3 lastRight(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        Vec3 dir(0.0f);
        if (i > 0) dir += unit(path[i] - path[i - 1]);
        if (i + 1 < path.size()) dir += unit(path[i + 1] - path[i]);
        // Right is horizontal and square to the path: +x for a path along +z. On a vertical
        // stretch the product vanishes and the last frame is kept, or +x if there was none yet.
        if (const Vec3 r = glm::cross(Vec3(0, 1, 0), dir); glm::length(r) > 1e-6f) lastRight = glm::normalize(r);
        right[i] = lastRight;
        along[i] = unit(dir);
        if (i > 0) distance[i] = distance[i - 1] + glm::length(path[i] - path[i - 1]);
    }
    // Closing adds the segment from the last point to the first, so four points give 4 segments
    // instead of 3. The lengths have one more entry than that, which lets the closing segment end
    // at the full perimeter instead of at 0.
    const size_t segments = closed ? profile.size() : profile.size() - 1;
    std::vector<Vec2> own(segments);
    std::vector<float> across(segments + 1, 0.0f);
    for (size_t s = 0; s < segments; ++s) {
        const Vec2 e = profile[(s + 1) % profile.size()] - profile[s];
        // Turns the segment a quarter to its right: one running along (1, 0) faces (0, -1).
        own[s] = unit(Vec2(e.y, -e.x));
        across[s + 1] = across[s] + glm::length(e);
    }
    const auto normals = segmentNormals(own, closed, smoothAngle);
    auto place = [&](size_t i, const Vec2& p) { return path[i] + right[i] * p.x + Vec3(0, p.y, 0); };
    auto turn = [&](size_t i, const Vec2& n) { return unit(right[i] * n.x + Vec3(0, n.y, 0)); };
    for (size_t s = 0; s < segments; ++s) {
        const Vec2 p0 = profile[s], p1 = profile[(s + 1) % profile.size()];
        // Each segment is its own strip along the path, with two new vertices at each point.
        // Neighbouring strips repeat the position between them, which is what lets a corner have
        // two normals.
        uint32_t prev0 = 0, prev1 = 0;
        for (size_t i = 0; i < path.size(); ++i) {
            const uint32_t v0 = vertex(*m, place(i, p0), turn(i, normals[s].start), {across[s], distance[i]});
            const uint32_t v1 = vertex(*m, place(i, p1), turn(i, normals[s].end), {across[s + 1], distance[i]});
            if (i > 0) quad(*m, prev0, prev1, v1, v0);
            prev0 = v0, prev1 = v1;
        }
    }
    if (closed && capped) {
        Vec2 centre(0.0f);
        for (const Vec2& p : profile) centre += p;
        // The caps are fans around the mean of the points, so the whole outline must be visible
        // from there; a deeply notched profile would get triangles outside it.
        centre /= static_cast<float>(profile.size());
        for (size_t end : {size_t{0}, path.size() - 1}) {
            // The start cap faces back against the path and the end cap forward. Each has its own
            // vertices, as the sides' normals point elsewhere.
            const Vec3 n = end == 0 ? -along[end] : along[end];
            const uint32_t c = vertex(*m, place(end, centre), n, centre);
            std::vector<uint32_t> rim;
            for (const Vec2& p : profile) rim.push_back(vertex(*m, place(end, p), n, p));
            for (size_t k = 0; k < rim.size(); ++k) triangle(*m, c, rim[k], rim[(k + 1) % rim.size()]);
        }
    }
    finished(*m);
    return m;
}

// In the profile x is the distance from the y axis and y the height. Points listed from bottom to
// top face away from the axis, as a segment along (0, 1) gets the normal (1, 0). Fewer than 3
// segments cannot enclose anything and give an empty mesh.
MeshPtr lathe(const std::vector<Vec2>& profile, int segments, float smoothAngle) {
    auto m = started("Lathe");
    if (profile.size() < 2 || segments < 3) return m;
    const size_t n = profile.size() - 1;
    std::vector<Vec2> own(n);
    std::vector<float> length(n + 1, 0.0f);
    float widest = 0.0f;
    for (size_t s = 0; s < n; ++s) {
        const Vec2 e = profile[s + 1] - profile[s];
        own[s] = unit(Vec2(e.y, -e.x));
        length[s + 1] = length[s] + glm::length(e);
        widest = std::max({widest, profile[s].x, profile[s + 1].x});
    }
    const auto normals = segmentNormals(own, false, smoothAngle);
    for (size_t s = 0; s < n; ++s) {
        uint32_t prev0 = 0, prev1 = 0;
        // The last step lands on the first position again, so that u can run on to a full turn
        // instead of wrapping back.
        for (int k = 0; k <= segments; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(segments);
            const Vec3 radial(std::cos(a), 0.0f, std::sin(a));
            auto at = [&](const Vec2& p) { return radial * p.x + Vec3(0, p.y, 0); };
            auto turn = [&](const Vec2& nn) { return unit(radial * nn.x + Vec3(0, nn.y, 0)); };
            // Measured as arc length at the widest point, so the texture has its true scale there
            // and is squeezed towards the axis. A widest radius of 1 gives about 6.28 for a full
            // turn.
            const float u = a * widest;
            const uint32_t v0 = vertex(*m, at(profile[s]), turn(normals[s].start), {u, length[s]});
            const uint32_t v1 = vertex(*m, at(profile[s + 1]), turn(normals[s].end), {u, length[s + 1]});
            if (k > 0) quad(*m, prev0, prev1, v1, v0);
            prev0 = v0, prev1 = v1;
        }
    }
    finished(*m);
    return m;
}

MeshPtr gridBox(const Vec3& size, float maxEdge) {
    auto m = started("GridBox");
    const Vec3 h = size * 0.5f;
    auto cells = [&](float length) {
        // Rounds up so that no cell is longer than the limit: 2.5 at a limit of 1 gives 3 cells of
        // about 0.83. The limit has a floor of 0.001, which avoids a division by zero.
        return std::max(1, static_cast<int>(std::ceil(length / std::max(maxEdge, 1e-3f))));
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int nu = cells(size[u]), nv = cells(size[v]);
        for (float s : {-1.0f, 1.0f}) {
            Vec3 n(0.0f);
            n[axis] = s;
            // Each face counts its indices from its own first vertex, since edges are not shared
            // between faces and so stay hard. The points along a common edge still coincide, as
            // the cell count depends only on that edge's length.
            const auto first = static_cast<uint32_t>(m->positions.size());
            for (int j = 0; j <= nv; ++j)
                for (int i = 0; i <= nu; ++i) {
                    Vec3 p(0.0f);
                    p[axis] = s * h[axis];
                    p[u] = -h[u] + size[u] * static_cast<float>(i) / static_cast<float>(nu);
                    p[v] = -h[v] + size[v] * static_cast<float>(j) / static_cast<float>(nv);
                    vertex(*m, p, n, {p[u], p[v]});
                }
            const auto row = static_cast<uint32_t>(nu + 1);
            for (int j = 0; j < nv; ++j)
                for (int i = 0; i < nu; ++i) {
                    const uint32_t a = first + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
                    // The same order serves both sides of an axis, as the winding is turned to
                    // match the normal.
                    quad(*m, a, a + 1, a + 1 + row, a + row);
                }
        }
    }
    finished(*m);
    return m;
}

MeshPtr bevelledBox(const Vec3& size, float bevel) {
    auto m = started("BevelledBox");
    const Vec3 h = size * 0.5f;
    // Kept just below the smallest half side, so the main faces never shrink to nothing. A size of
    // 2 with a bevel of 0.25 gives half sides of 1 and main faces 1.5 wide.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.999f);
    const Vec3 in = h - Vec3(b);
    // A flat face of the given corner points with one normal.
    auto face = [&](std::initializer_list<Vec3> points, const Vec3& normal) {
        std::vector<uint32_t> ids;
        for (const Vec3& p : points) ids.push_back(vertex(*m, p, normal, {glm::dot(p, Vec3(1, 0, 0)), p.y}));
        // A fan from the first point, which needs the points in order round a convex outline.
        for (size_t k = 1; k + 1 < ids.size(); ++k) triangle(*m, ids[0], ids[k], ids[k + 1]);
    };
    // A point of the box from its axes' order: axis a across, c along the normal's axis.
    auto point = [](int a, float va, int b2, float vb, int c, float vc) {
        Vec3 p(0.0f);
        p[a] = va, p[b2] = vb, p[c] = vc;
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            // The main face.
            Vec3 n(0.0f);
            n[axis] = s;
            face({point(u, -in[u], v, -in[v], axis, s * h[axis]), point(u, in[u], v, -in[v], axis, s * h[axis]),
                  point(u, in[u], v, in[v], axis, s * h[axis]), point(u, -in[u], v, in[v], axis, s * h[axis])},
                 n);
            // The cut edges that run along v, on this face's side and the u sides.
            for (float t : {-1.0f, 1.0f}) {
                // Pairing each axis only with the next one covers the 12 edges once each: 3 axes,
                // 2 sides and 2 edges per side. The normal leans equally towards both faces, at 45
                // degrees.
                Vec3 en(0.0f);
                en[axis] = s, en[u] = t;
                face({point(u, t * in[u], v, -in[v], axis, s * h[axis]),
                      point(u, t * h[u], v, -in[v], axis, s * in[axis]),
                      point(u, t * h[u], v, in[v], axis, s * in[axis]),
                      point(u, t * in[u], v, in[v], axis, s * h[axis])},
                     glm::normalize(en));
            }
        }
    }
    // The corners.
    for (int c = 0; c < 8; ++c) {
        // The three bits of c choose the signs: 5 is +x, -y, +z. Each of the triangle's points
        // lies on one of the three main faces, where the cut edges end.
        const Vec3 s((c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f);
        face({Vec3(s.x * h.x, s.y * in.y, s.z * in.z), Vec3(s.x * in.x, s.y * h.y, s.z * in.z),
              Vec3(s.x * in.x, s.y * in.y, s.z * h.z)},
             glm::normalize(s));
    }
    finished(*m);
    return m;
}

MeshPtr roundedBox(const Vec3& size, float radius, int segments) {
    auto m = started("RoundedBox");
    const Vec3 h = size * 0.5f;
    // The radius may reach the smallest half side; a cube then becomes a sphere, with the octants'
    // centres meeting in the middle.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const Vec3 in = h - Vec3(r);
    const int k = std::max(1, segments);
    // A sphere cut into octants: each quarter of latitude and longitude repeats its end point, so the
    // flat faces stretch between the octants' centres.
    std::vector<float> lat, lon;
    std::vector<float> latSide, lonSide;
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i <= k; ++i) {
            // Both halves include latitude 0, so with k = 2 the rows are at -90, -45, 0, 0, 45 and
            // 90 degrees. The two middle rows have different centres, and the band between them is
            // the upright wall.
            lat.push_back(-0.5f * kPi + (static_cast<float>(half * k + i) / static_cast<float>(2 * k)) * kPi);
            latSide.push_back(half ? 1.0f : -1.0f);
        }
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int i = 0; i <= k; ++i) {
            lon.push_back(static_cast<float>(quarter * k + i) / static_cast<float>(4 * k) * 2.0f * kPi);
            lonSide.push_back(static_cast<float>(quarter));
        }
    const size_t cols = lon.size();
    for (size_t y = 0; y < lat.size(); ++y)
        for (size_t x = 0; x < cols; ++x) {
            const Vec3 n(std::cos(lat[y]) * std::cos(lon[x]), std::sin(lat[y]), std::cos(lat[y]) * std::sin(lon[x]));
            const int q = static_cast<int>(lonSide[x]);
            // Quarters 0 to 3 go round as (+x, +z), (-x, +z), (-x, -z) and (+x, -z), matching the
            // signs of cosine and sine there. A mismatch would pull a corner to the wrong side of
            // the box.
            const float sx = (q == 0 || q == 3) ? 1.0f : -1.0f, sz = q < 2 ? 1.0f : -1.0f;
            const Vec3 centre(sx * in.x, latSide[y] * in.y, sz * in.z);
            const Vec3 p = centre + n * r;
            vertex(*m, p, n, {p.x + p.z, p.y});
        }
    for (size_t y = 0; y + 1 < lat.size(); ++y)
        for (size_t x = 0; x < cols; ++x) {
            // The column wraps round: the last one, at 360 degrees, belongs to quarter 3 and the
            // first, at 0, to quarter 0, so joining them makes the flat +x side.
            const auto a = static_cast<uint32_t>(y * cols + x), b = static_cast<uint32_t>(y * cols + (x + 1) % cols);
            const auto c = static_cast<uint32_t>((y + 1) * cols + (x + 1) % cols),
                       d = static_cast<uint32_t>((y + 1) * cols + x);
            quad(*m, a, b, c, d);
        }
    // The flat bottom and top between the four octants' poles.
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 n(0, side, 0);
        uint32_t c[4];
        for (int q = 0; q < 4; ++q) {
            const float sx = (q == 0 || q == 3) ? 1.0f : -1.0f, sz = q < 2 ? 1.0f : -1.0f;
            const Vec3 p(sx * in.x, side * h.y, sz * in.z);
            c[q] = vertex(*m, p, n, {p.x, p.z});
        }
        // At a pole each octant's row shrinks to a single point, which leaves a rectangle open
        // between the four. If the radius uses up a whole side, the rectangle has no area and its
        // triangles are dropped.
        quad(*m, c[0], c[1], c[2], c[3]);
    }
    finished(*m);
    return m;
}

}  // namespace engine::shapes
