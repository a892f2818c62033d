// Mesh building for the line's sections.
#include "content/general/line/art/line_mesh.h"

#include <cmath>

namespace content::line {

namespace {
// Gathers quads, boxes and swept sections into one mesh, and makes paths a sweep can follow. The
// sub-meshes share one set of vertex arrays, so each piece takes the vertex count before it
// appends and offsets its indices by it. Box goes through quad, while sweep writes its own grid of
// vertices and then smooths it. The sub-mesh index must be below the constructor's count, as no
// method checks it.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Up × dir, so +x gives −z, and the result stays level on a slope. The direction needs a
// horizontal part: a zero or vertical one leaves nothing to normalize.
Vec3 rightOf(const Vec3& dir) {
    return glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
}
}  // namespace

MeshBuilder::MeshBuilder(const char* name, size_t submeshes) : mesh_(std::make_shared<engine::Mesh>(name)) {
    mesh_->submeshes.resize(submeshes);
}

void MeshBuilder::quad(size_t sub, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float tileU,
                       float tileV) {
    auto& m = *mesh_;
    const auto base = static_cast<uint32_t>(m.positions.size());
    // The corner at a sets the normal and both texture lengths, so a, b and d must not lie on one
    // line and c should complete the parallelogram. An edge a-b of 4 with tileU 2 gives u = 2.
    const Vec3 n = glm::normalize(glm::cross(b - a, d - a));
    const float u = glm::length(b - a) / tileU, v = glm::length(d - a) / tileV;
    m.positions.insert(m.positions.end(), {a, b, c, d});
    m.normals.insert(m.normals.end(), {n, n, n, n});
    m.uvs.insert(m.uvs.end(), {{0, 0}, {u, 0}, {u, v}, {0, v}});
    m.uv2.insert(m.uv2.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    auto& idx = m.submeshes[sub];
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Gives every face its own four vertices, 24 in all, so the normals stay flat and the edges hard.
// A side of zero length would leave faces without a normal.
void MeshBuilder::box(size_t sub, const Vec3& c, const Vec3& size, float tile) {
    const Vec3 h = size * 0.5f;
    const Vec3 p[8] = {c + Vec3(-h.x, -h.y, -h.z), c + Vec3(h.x, -h.y, -h.z), c + Vec3(h.x, h.y, -h.z),
                       c + Vec3(-h.x, h.y, -h.z),  c + Vec3(-h.x, -h.y, h.z), c + Vec3(h.x, -h.y, h.z),
                       c + Vec3(h.x, h.y, h.z),    c + Vec3(-h.x, h.y, h.z)};
    quad(sub, p[4], p[5], p[6], p[7], tile, tile);  // +z
    quad(sub, p[1], p[0], p[3], p[2], tile, tile);  // -z
    quad(sub, p[5], p[1], p[2], p[6], tile, tile);  // +x
    quad(sub, p[0], p[4], p[7], p[3], tile, tile);  // -x
    quad(sub, p[7], p[6], p[2], p[3], tile, tile);  // +y
    quad(sub, p[0], p[1], p[5], p[4], tile, tile);  // -y
}

void MeshBuilder::sweep(size_t sub, const std::vector<Vec2>& section, const std::vector<Vec3>& path, float tile,
                        bool closed) {
    if (section.size() < 2 || path.size() < 2) return;
    auto& m = *mesh_;
    // A closed section gets its first point again as an extra column, so the texture runs on round
    // the full perimeter: 4 points make 5 columns.
    const size_t cols = section.size() + (closed ? 1 : 0);
    const auto base = static_cast<uint32_t>(m.positions.size());
    float along = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 prev = path[i > 0 ? i - 1 : i];
        const Vec3 next = path[i + 1 < path.size() ? i + 1 : i];
        // An inner point faces along the line between its two neighbours, which turns the section
        // gradually through a bend. These two must differ, and so must the first two and the last
        // two points of the path.
        const Vec3 right = rightOf(next - prev);
        if (i > 0) along += glm::length(path[i] - path[i - 1]);
        float across = 0.0f;
        for (size_t k = 0; k < cols; ++k) {
            const Vec2& s = section[k % section.size()];
            if (k > 0) across += glm::length(s - section[(k - 1) % section.size()]);
            m.positions.push_back(path[i] + right * s.x + Vec3(0, s.y, 0));
            m.uvs.push_back({across / tile, along / tile});
            m.uv2.push_back({across / tile, along / tile});
            m.normals.push_back(Vec3(0, 1, 0));
        }
    }
    auto& idx = m.submeshes[sub];
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (size_t k = 0; k + 1 < cols; ++k) {
            const auto a = base + static_cast<uint32_t>(i * cols + k), b = a + 1;
            const auto c = base + static_cast<uint32_t>((i + 1) * cols + k), d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    // Smooth normals for the swept part only.
    std::vector<Vec3> acc(m.positions.size() - base, Vec3(0.0f));
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (size_t k = 0; k + 1 < cols; ++k) {
            const size_t a = i * cols + k, b = a + 1, c = (i + 1) * cols + k;
            // Along × across matches the winding a, c, b: on a path toward +x, a floor running
            // left to right gives +x × −z = +y. The product is left unnormalized, so larger faces
            // weigh more in the shared normals.
            const Vec3 n = glm::cross(m.positions[base + c] - m.positions[base + a],
                                      m.positions[base + b] - m.positions[base + a]);
            for (size_t v : {a, b, c, c + 1}) acc[v] += n;
        }
    for (size_t v = 0; v < acc.size(); ++v)
        m.normals[base + v] = glm::length(acc[v]) > 0 ? glm::normalize(acc[v]) : Vec3(0, 1, 0);
}

// The builder keeps hold of the same mesh, so pieces added later also reach the one already
// returned.
engine::MeshPtr MeshBuilder::finish() {
    ++mesh_->revision;
    return mesh_;
}

std::vector<Vec3> resample(const std::vector<Vec3>& polyline, float step) {
    std::vector<Vec3> out;
    if (polyline.empty()) return out;
    out.push_back(polyline.front());
    for (size_t i = 1; i < polyline.size(); ++i) {
        const Vec3 a = polyline[i - 1], b = polyline[i];
        const float len = glm::length(b - a);
        // Rounds up so that no piece exceeds step, which must be positive: a length of 2.5 at step
        // 1 gives 3 pieces of about 0.83. A repeated point gives n = 1 and stays repeated.
        const int n = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int k = 1; k <= n; ++k) out.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    return out;
}

std::vector<Vec3> arc(const Vec3& start, float headingDeg, float turnDeg, float radius, int segments) {
    std::vector<Vec3> out;
    const float h0 = headingDeg * kDegToRad;
    const float side = turnDeg >= 0.0f ? 1.0f : -1.0f;  // +1 turns toward −z
    // Heading h points along (cos h, 0, −sin h); its right-hand side is (−sin h... ) rotated toward −z.
    const Vec3 dir0(std::cos(h0), 0, -std::sin(h0));
    const Vec3 right0 = rightOf(dir0);
    // The centre lies to the side of the turn. From the origin at heading 0, turning 90 with
    // radius 10 puts it at (0, 0, −10) and the end at (10, 0, −10). Segments must be at least 1.
    const Vec3 centre = start + right0 * (radius * side);
    for (int i = 0; i <= segments; ++i) {
        const float h = h0 + turnDeg * kDegToRad * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 dir(std::cos(h), 0, -std::sin(h));
        out.push_back(centre - rightOf(dir) * (radius * side));
    }
    return out;
}

// Undoes the direction formula in arc, within −180 to 180, so a heading of 270 comes back as −90.
float headingOf(const Vec3& dir) {
    return std::atan2(-dir.z, dir.x) / kDegToRad;
}

}  // namespace content::line
