// The station's shell: the two tracks in their pits, the island platform with its edges, the walls in
// their bands, the vault, and the end walls with the tunnels' portals and the exit's arch.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/line_textures.h"
#include "content/general/line/art/station_art.h"
#include "content/general/line/art/track_art.h"
#include "content/general/line/art/tunnel_art.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"
#include "game/driving/way_builder.h"

namespace content::line {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using kit::Paint;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalf = kStationHalfLength;
constexpr float kEndX = kHalf - 0.15f;  // the end walls' inner faces
constexpr float kPortalWallTop = kTunnelHeight - kTunnelHalfWidth;
constexpr float kShellSlots = 27;
static_assert(game::way_builder::kPlatformSlot < kShellSlots && game::way_builder::kWallSlot < kShellSlots &&
              game::way_builder::kTrackWallSlot < kShellSlots);

struct ShellPaints {
    Paint lower, platform, wall, vault, trim, edge, tactile, side, pit;
    TrackPaints track;
};

ShellPaints paintsOf(engine::Engine& e, const DressedMaterials& d) {
    ShellPaints p;
    p.lower = {d.lowerWall, Color::white(), 0.5f, 0.0f, {}};
    p.platform = {d.platform, Color::white(), 0.4f, 0.0f, {}};
    p.wall = {d.wall, Color::white(), 0.5f, 0.0f, {}};
    p.vault = kit::paint(e, kit::Surface::Concrete, {0.95f, 0.94f, 0.91f, 1});
    p.trim = kit::paint(e, kit::Surface::Marble, {0.90f, 0.89f, 0.86f, 1});
    p.edge = kit::paint(e, kit::Surface::Marble, {0.62f, 0.62f, 0.64f, 1});
    auto tactile = e.resources().get<engine::Material>("line/station/tactile", [&] {
        return kit::material("station_tactile", Color::white(), lineTextures(e).tactile);
    });
    p.tactile = {tactile, Color::white(), 2.0f, 0.0f, {}};
    p.side = kit::paint(e, kit::Surface::Concrete, {0.30f, 0.29f, 0.28f, 1});
    p.pit = kit::paint(e, kit::Surface::Concrete, {0.26f, 0.25f, 0.24f, 1});
    kit::Paint rail = kit::paint(e, kit::Surface::PolishedMetal, {0.30f, 0.22f, 0.16f, 1});
    rail.tintTop = Color{0.78f, 0.78f, 0.80f, 1};
    p.track =
        trackPaints(e, kit::paint(e, kit::Surface::Ballast, {0.55f, 0.53f, 0.50f, 1}), rail, p.side.tinted(kCoverTint));
    return p;
}

// A quad facing `normal`, cut into cells no longer than `cell` along a and b, so that lights and the
// baked shade vary over it.
void cells(kit::MeshBuilder& mb, const Paint& p, Vec3 origin, Vec3 a, Vec3 b, Vec3 normal, float cell) {
    const int na = std::max(1, static_cast<int>(std::ceil(glm::length(a) / cell)));
    const int nb = std::max(1, static_cast<int>(std::ceil(glm::length(b) / cell)));
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            const Vec3 o = origin + a * (static_cast<float>(i) / na) + b * (static_cast<float>(j) / nb);
            const Vec3 da = a / static_cast<float>(na), db = b / static_cast<float>(nb);
            mb.quad(p, o, o + da, o + da + db, o + db, normal);
        }
}

// Both tracks in their pits; the train's runs along +x, the other the other way, so that each has its
// third rail on the wall's side.
void tracks(kit::MeshBuilder& mb, const ShellPaints& p) {
    for (float z : {kStationTrackZ, -kStationTrackZ}) {
        const float dir = z == kStationTrackZ ? 1.0f : -1.0f;
        const std::vector<Vec3> path{{-dir * kHalf, kStationRailY, z}, {dir * kHalf, kStationRailY, z}};
        addRails(mb, p.track, path, 1.0f);
        mb.setDetail(kit::MeshBuilder::Detail::NearOnly);
        addTrackDetail(mb, p.track, path, 1.0f);
        mb.setDetail(kit::MeshBuilder::Detail::Both);
    }
    // The pits' floors, from the wall to under the platform's edge.
    for (float s : {-1.0f, 1.0f}) {
        const float outer = s * kWallZ, inner = s * (kPlatformHalfWidth - 0.3f);
        cells(mb, p.pit, {-kHalf, kPitFloorY, std::min(outer, inner)}, {2 * kHalf, 0, 0},
              {0, 0, std::abs(outer - inner)}, {0, 1, 0}, 10.0f);
    }
}

// The platform from end wall to end wall: its floor, and along each edge the ribbed yellow strip, the
// coping and the face down to the pit under the coping's overhang.
void platform(kit::MeshBuilder& mb, const ShellPaints& p) {
    const float x0 = -kPlatformEnd, x1 = kPlatformEnd, y = kPlatformY;
    const float inner = kPlatformHalfWidth - kEdgeWidth - kTactileWidth;
    cells(mb, p.platform, {x0, y, -inner}, {x1 - x0, 0, 0}, {0, 0, 2 * inner}, {0, 1, 0}, 5.0f);
    for (float s : {-1.0f, 1.0f}) {
        // The path runs so that its right is the track's side.
        const std::vector<Vec3> along =
            s < 0 ? std::vector<Vec3>{{x0, y, 0}, {x1, y, 0}} : std::vector<Vec3>{{x1, y, 0}, {x0, y, 0}};
        const float e = kPlatformHalfWidth;  // the edge, measured to the path's right
        mb.extrude(p.tactile, {{e - kEdgeWidth, 0.0f}, {inner, 0.0f}}, along, false, false);
        // The coping: its top, a rounded nose over the pit, its underside back to the face below.
        mb.extrude(p.edge,
                   {{e - 0.22f, -0.16f},
                    {e, -0.16f},
                    {e + 0.05f, -0.12f},
                    {e + 0.07f, -0.06f},
                    {e + 0.05f, -0.015f},
                    {e, 0.0f},
                    {e - kEdgeWidth, 0.0f}},
                   along, false, false);
        mb.extrude(p.side, {{e - 0.22f, kPitFloorY - y}, {e - 0.22f, -0.16f}}, along, false, false);
    }
}

// A track wall: the lower band from the pit, a moulding, the dressed wall up to a cornice under the vault.
void walls(kit::MeshBuilder& mb, const ShellPaints& p) {
    for (float s : {-1.0f, 1.0f}) {
        const float z = s * kWallZ;
        const Vec3 in(0, 0, -s);
        const auto wall = [&](const Paint& paint, float y0, float y1) {
            const Vec3 from = s < 0 ? Vec3(-kHalf, y0, z) : Vec3(kHalf, y0, z);
            cells(mb, paint, from, {s < 0 ? 2 * kHalf : -2 * kHalf, 0, 0}, {0, y1 - y0, 0}, in, 5.0f);
        };
        wall(p.lower, kPitFloorY, kBandTopY);
        wall(p.wall, kBandTopY, kVaultSpringY);
        // The mouldings run along the wall with the wall on their right.
        const std::vector<Vec3> along =
            s < 0 ? std::vector<Vec3>{{kHalf, 0, 0}, {-kHalf, 0, 0}} : std::vector<Vec3>{{-kHalf, 0, 0}, {kHalf, 0, 0}};
        const float w = kWallZ;
        mb.extrude(
            p.trim,
            {{w, kBandTopY - 0.12f}, {w - 0.06f, kBandTopY - 0.08f}, {w - 0.08f, kBandTopY}, {w, kBandTopY + 0.03f}},
            along, false, false);
        mb.extrude(p.trim,
                   {{w, kVaultSpringY - 0.35f},
                    {w - 0.1f, kVaultSpringY - 0.3f},
                    {w - 0.12f, kVaultSpringY - 0.1f},
                    {w - 0.3f, kVaultSpringY - 0.05f},
                    {w - 0.3f, kVaultSpringY + 0.05f},
                    {w, kVaultSpringY + 0.12f}},
                   along, false, false);
    }
}

void vault(kit::MeshBuilder& mb, const ShellPaints& p) {
    // From the left wall over to the right one, facing down into the hall.
    std::vector<Vec2> section;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kPi * (1.0f - static_cast<float>(i) / kSteps);
        section.push_back({kWallZ * std::cos(a), kVaultSpringY + kVaultRise * std::sin(a)});
    }
    mb.extrude(p.vault, section, resample({{-kHalf, 0, 0}, {kHalf, 0, 0}}, 10.0f), false, false);
}

// An opening in an end wall: its sides rise straight to `spring`, then a half circle of its half width.
struct Opening {
    float z, halfWidth, floor, spring;
    float topAt(float at) const {
        const float d = std::clamp(at - z, -halfWidth, halfWidth);
        return spring + std::sqrt(std::max(0.0f, halfWidth * halfWidth - d * d));
    }
};

// An end wall facing into the hall (`in` along x), filled from the platform and the pits, or from the
// openings' tops, up to the vault; a moulded surround frames each opening.
void endWall(kit::MeshBuilder& mb, const ShellPaints& p, float x, float in, const std::vector<Opening>& openings) {
    const Vec3 n(in, 0, 0);
    // Strips across the wall, fine enough to follow the vault and the openings' rounds, cut at the
    // openings' sides.
    std::vector<float> cuts;
    constexpr int kStrips = 64;
    for (int i = 0; i <= kStrips; ++i) cuts.push_back(-kWallZ + 2 * kWallZ * static_cast<float>(i) / kStrips);
    for (const Opening& o : openings)
        for (float edge : {o.z - o.halfWidth, o.z + o.halfWidth})
            if (std::abs(edge) < kWallZ) cuts.push_back(edge);
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float z0 = cuts[i], z1 = cuts[i + 1];
        if (z1 - z0 < 1e-3f) continue;
        const float mid = (z0 + z1) * 0.5f;
        // The platform meets the wall; the pits run under the rest.
        float foot0 = std::abs(mid) < kPlatformHalfWidth ? kPlatformY : kPitFloorY, foot1 = foot0;
        for (const Opening& o : openings)
            if (mid > o.z - o.halfWidth && mid < o.z + o.halfWidth) foot0 = o.topAt(z0), foot1 = o.topAt(z1);
        mb.quad(p.lower, {x, foot0, z0}, {x, foot1, z1}, {x, vaultY(z1), z1}, {x, vaultY(z0), z0}, n);
    }
    // The surrounds: a band round each opening, standing a little proud of the wall.
    for (const Opening& o : openings) {
        std::vector<Vec2> outline;  // (z, y) up one side, over the round and down the other
        outline.push_back({o.z - o.halfWidth, o.floor});
        constexpr int kRound = 12;
        for (int k = 0; k <= kRound; ++k) {
            const float a = kPi * (1.0f - static_cast<float>(k) / kRound);
            outline.push_back({o.z + o.halfWidth * std::cos(a), o.spring + o.halfWidth * std::sin(a)});
        }
        outline.push_back({o.z + o.halfWidth, o.floor});
        const float w = 0.35f, proud = 0.08f;
        for (size_t k = 0; k + 1 < outline.size(); ++k) {
            const Vec2 a = outline[k], b = outline[k + 1];
            const Vec2 d = glm::normalize(b - a);
            const Vec2 out(-d.y, d.x);  // away from the opening
            const Vec3 a0(x + in * proud, a.y, a.x), b0(x + in * proud, b.y, b.x);
            const Vec3 a1(x + in * proud, a.y + out.y * w, a.x + out.x * w),
                b1(x + in * proud, b.y + out.y * w, b.x + out.x * w);
            mb.quad(p.trim, a0, b0, b1, a1, n);
            // The reveal from the surround back to the wall, facing into the opening.
            mb.quad(p.trim, a0, b0, {x, b.y, b.x}, {x, a.y, a.x}, Vec3(0, -out.y, -out.x));
        }
    }
}

void endWalls(kit::MeshBuilder& mb, const ShellPaints& p) {
    const float hw = kTunnelHalfWidth;
    const float portalSpring = kStationRailY + kPortalWallTop;
    const Opening trainPortal{kStationTrackZ, hw, kPitFloorY, portalSpring};
    const Opening otherPortal{-kStationTrackZ, hw, kPitFloorY, portalSpring};
    const Opening exit{0.0f, kExitHalfWidth, kPlatformY, kExitSpringY};
    endWall(mb, p, -kEndX, 1.0f, {trainPortal, otherPortal});
    endWall(mb, p, kEndX, -1.0f, {trainPortal, otherPortal, exit});
}

}  // namespace

float vaultY(float z) {
    const float t = std::clamp(z / kWallZ, -1.0f, 1.0f);
    return kVaultSpringY + kVaultRise * std::sqrt(1.0f - t * t);
}

std::vector<float> columnXs(float bay) {
    std::vector<float> xs;
    const int n = static_cast<int>(std::floor(2 * kColumnsEnd / bay + 1e-3f)) + 1;
    for (int k = 0; k < n; ++k) xs.push_back((static_cast<float>(k) - static_cast<float>(n - 1) * 0.5f) * bay);
    return xs;
}

kit::MeshBuilder::Built buildStationShell(engine::Engine& e, const DressedMaterials& d) {
    std::vector<engine::MaterialPtr> slots(static_cast<size_t>(kShellSlots));
    auto spare = e.resources().get<engine::Material>("line/station/spare",
                                                     [] { return kit::material("station_spare", Color::white()); });
    for (auto& m : slots) m = spare;
    slots[game::way_builder::kTrackWallSlot] = d.lowerWall;
    slots[game::way_builder::kPlatformSlot] = d.platform;
    slots[game::way_builder::kWallSlot] = d.wall;
    const ShellPaints p = paintsOf(e, d);
    kit::MeshBuilder mb("station_model", slots);
    tracks(mb, p);
    platform(mb, p);
    walls(mb, p);
    vault(mb, p);
    endWalls(mb, p);
    return mb.finish();
}

}  // namespace content::line
