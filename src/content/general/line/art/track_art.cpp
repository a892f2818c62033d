// Rails, sleepers and the third rail.
#include "content/general/line/art/track_art.h"

#include <algorithm>
#include <cmath>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/line_layout.h"

namespace content::line {

namespace {

using engine::Vec2;
using engine::Vec3;

// One running rail's section about its own middle: the foot, the web and the head, the head's top at
// y 0; eight corners, as few as still read as a rail.
std::vector<Vec2> railSection(float x) {
    const float foot = kSleeperTop;
    const std::vector<Vec2> s = {{-0.07f, foot},     {0.07f, foot},          {0.012f, foot + 0.03f}, {0.012f, -0.035f},
                                 {0.036f, -0.03f},   {0.036f, 0.0f},         {-0.036f, 0.0f},        {-0.036f, -0.03f},
                                 {-0.012f, -0.035f}, {-0.012f, foot + 0.03f}};
    std::vector<Vec2> out;
    for (const Vec2& p : s) out.push_back({p.x + x, p.y});
    return out;
}

// The third rail: the conductor on its insulators, and the cover over it with a skirt on the outer side.
std::vector<Vec2> conductorSection(float x) {
    return {{x - 0.045f, -0.06f}, {x + 0.045f, -0.06f}, {x + 0.045f, 0.03f}, {x - 0.045f, 0.03f}};
}
// The plank over the conductor, its skirt down the outer side: from the skirt's foot over the top to the
// plank's inner edge, facing out.
std::vector<Vec2> coverSection(float x, float side) {
    const float in = x - side * 0.17f, out = x + side * 0.19f;
    std::vector<Vec2> s = {{out, -0.02f}, {out, 0.16f}, {in, 0.16f}, {in, 0.12f}};
    if (side < 0) std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

TrackPaints trackPaints(engine::Engine& engine, const kit::Paint& bed, const kit::Paint& rail,
                        const kit::Paint& cover) {
    TrackPaints p;
    p.bed = bed;
    p.rail = rail;
    p.cover = cover;
    p.conductor = rail.tinted({0.34f, 0.32f, 0.30f, 1});
    p.sleeper = kit::paint(engine, kit::Surface::Concrete, {0.56f, 0.55f, 0.52f, 1});
    p.insulator = kit::paint(engine, kit::Surface::Concrete, {0.46f, 0.30f, 0.22f, 1});
    return p;
}

// A rail as it reads from afar, a bar just inside the shape of the full one, which covers it near by.
std::vector<Vec2> plainRail(float x) {
    return {{x - 0.03f, kSleeperTop}, {x + 0.03f, kSleeperTop}, {x + 0.03f, -0.004f}, {x - 0.03f, -0.004f}};
}

void addRails(kit::MeshBuilder& mb, const TrackPaints& p, const std::vector<Vec3>& path, float thirdRailSide) {
    // The ballast's shoulders fall to the floor beside it.
    const float w = kBedHalfWidth;
    mb.extrude(p.bed, {{w + 0.2f, kTrackFloorY}, {w, kBedTop}, {-w, kBedTop}, {-w - 0.2f, kTrackFloorY}}, path, false,
               false);
    for (float side : {-kGauge * 0.5f, kGauge * 0.5f}) mb.extrude(p.rail, plainRail(side), path, true, false);
    if (thirdRailSide == 0.0f) return;
    // The conductor hides under its cover but from close by.
    mb.extrude(p.cover, coverSection(thirdRailSide * kThirdRailX, thirdRailSide), path, false, false);
}

void addTrackDetail(kit::MeshBuilder& mb, const TrackPaints& p, const std::vector<Vec3>& path, float thirdRailSide) {
    // Sleepers across the track, their tops under the rails' feet; of their faces only the top and the
    // long sides show above the ballast.
    const float h = 0.12f, w = 0.12f, l = 1.25f, top = kSleeperTop;
    const float spacing = evenly(lengthOf(path), kSleeperSpacing);
    for (const TrackPlace& at : placesAlong(path, spacing, spacing * 0.5f)) {
        const engine::Mat4 f = frameOf(at);
        auto q = [&](float x, float y, float z) { return Vec3(f * engine::Vec4(x, y, z, 1.0f)); };
        const Vec3 up = Vec3(f[1]), ahead = Vec3(f[0]);
        mb.quad(p.sleeper, q(-w, top, -l), q(w, top, -l), q(w, top, l), q(-w, top, l), up);
        mb.quad(p.sleeper, q(-w, top - h, -l), q(-w, top - h, l), q(-w, top, l), q(-w, top, -l), -ahead);
        mb.quad(p.sleeper, q(w, top - h, -l), q(w, top - h, l), q(w, top, l), q(w, top, -l), ahead);
    }
    for (float side : {-kGauge * 0.5f, kGauge * 0.5f}) mb.extrude(p.rail, railSection(side), path, true, false);
    if (thirdRailSide == 0.0f) return;
    mb.extrude(p.conductor, conductorSection(thirdRailSide * kThirdRailX), path, true, false);
    // The conductor's insulators on every eighth sleeper's place.
    const engine::MeshPtr insulator = engine::shapes::box({0.09f, 0.12f, 0.09f});
    const float z = -thirdRailSide * kThirdRailX;  // the frame's z is the track's left
    const engine::Mat4 beside = glm::translate(engine::Mat4(1.0f), {0, -0.12f, z});
    for (const TrackPlace& at : placesAlong(path, spacing * 8.0f, spacing * 0.5f))
        mb.add(p.insulator, *insulator, frameOf(at) * beside, true);
}

}  // namespace content::line
