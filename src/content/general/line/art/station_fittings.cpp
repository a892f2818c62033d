// What stands beyond the station's hall: the exit's escalators rising behind the near end wall, the
// one ahead of a stopped train, and a short tunnel behind each portal of the other track.
#include <cmath>
#include <numbers>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/station_art.h"
#include "content/general/line/art/tunnel_art.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"

namespace content::line {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using kit::Paint;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kWallBack = kStationHalfLength + 0.15f;  // the back of the near end wall
constexpr float kLanding = 3.2f;                         // flat floor before the escalators rise
constexpr float kRise = 30.0f * kPi / 180.0f;
constexpr float kShaft = 22.0f;  // along the slope
constexpr float kStairHalf = 0.5f;
constexpr float kStairZ = 1.1f;  // the two escalators' middles

struct ExitPaints {
    Paint floor, wall, vault, steps, edge, panel, handrail, glass, deck, top;
};

ExitPaints paintsOf(engine::Engine& e) {
    ExitPaints p;
    p.floor = kit::paint(e, kit::Surface::Marble, {0.60f, 0.58f, 0.55f, 1});
    p.wall = kit::paint(e, kit::Surface::Marble, {0.84f, 0.82f, 0.76f, 1});
    p.vault = kit::paint(e, kit::Surface::Concrete, {0.86f, 0.85f, 0.82f, 1});
    p.steps = kit::paint(e, kit::Surface::PolishedMetal, {0.34f, 0.34f, 0.35f, 1});
    p.edge = kit::paint(e, kit::Surface::GlossPaint, {0.95f, 0.78f, 0.12f, 1});
    p.panel = kit::paint(e, kit::Surface::GlossPaint, {0.72f, 0.66f, 0.52f, 1});
    p.handrail = p.edge.tinted({0.06f, 0.06f, 0.06f, 1});
    p.glass = kit::lamp(e, {1.0f, 0.93f, 0.8f, 1});
    p.deck = kit::paint(e, kit::Surface::PolishedMetal, {0.62f, 0.60f, 0.56f, 1});
    p.top = p.glass.tinted({0.85f, 0.82f, 0.74f, 1});
    return p;
}

// Along the exit: on from the wall, up the slope after the landing.
Vec3 along(float run, float height, float z) {
    if (run <= kLanding) return {kWallBack + run, kPlatformY + height, z};
    const float s = run - kLanding;
    return {kWallBack + kLanding + s * std::cos(kRise), kPlatformY + height + s * std::sin(kRise), z};
}

void escalator(kit::MeshBuilder& mb, const ExitPaints& p, float z) {
    // The steps: flat at the landing, then treads and risers up the slope; a yellow edge on each tread.
    const float tread = 0.4f, riser = tread * std::tan(kRise);
    const float z0 = z - kStairHalf, z1 = z + kStairHalf;
    Vec3 at{kWallBack, kPlatformY + 0.02f, 0};
    mb.quad(p.steps, {at.x, at.y, z0}, {at.x, at.y, z1}, {at.x + kLanding, at.y, z1}, {at.x + kLanding, at.y, z0},
            {0, 1, 0});
    at.x += kLanding;
    const int steps = static_cast<int>(kShaft * std::cos(kRise) / tread);
    for (int k = 0; k < steps; ++k) {
        mb.quad(p.steps, {at.x, at.y, z0}, {at.x, at.y + riser, z0}, {at.x, at.y + riser, z1}, {at.x, at.y, z1},
                {-1, 0, 0});
        at.y += riser;
        mb.quad(p.steps, {at.x, at.y, z0}, {at.x, at.y, z1}, {at.x + tread, at.y, z1}, {at.x + tread, at.y, z0},
                {0, 1, 0});
        mb.quad(p.edge, {at.x, at.y + 0.002f, z0}, {at.x, at.y + 0.002f, z1}, {at.x + 0.05f, at.y + 0.002f, z1},
                {at.x + 0.05f, at.y + 0.002f, z0}, {0, 1, 0});
        at.x += tread;
    }
    // The balustrades on both sides, and their handrails.
    std::vector<Vec3> rail;
    for (float run : {0.6f, kLanding, kShaft + kLanding}) rail.push_back(along(run, 0.0f, 0));
    for (float s : {-1.0f, 1.0f}) {
        const float bz = z + s * (kStairHalf + 0.04f);
        std::vector<Vec3> path;
        for (const Vec3& q : rail) path.push_back({q.x, q.y, bz});
        mb.extrude(p.panel, {{-0.04f, 0.05f}, {0.04f, 0.05f}, {0.04f, 0.9f}, {-0.04f, 0.9f}}, path);
        mb.extrude(p.handrail, {{-0.06f, 0.9f}, {0.06f, 0.9f}, {0.06f, 0.98f}, {-0.06f, 0.98f}}, path);
    }
}

void exitShaft(kit::MeshBuilder& mb, const ExitPaints& p, int lamps) {
    // The shaft: walls up to the arch's spring, its half round over them, along the landing and up the slope.
    const float hw = kExitHalfWidth, spring = kExitSpringY - kPlatformY;
    std::vector<Vec2> section{{-hw, 0.0f}, {-hw, spring}};
    constexpr int kRound = 10;
    for (int k = 1; k < kRound; ++k) {
        const float a = kPi * (1.0f - static_cast<float>(k) / kRound);
        section.push_back({hw * std::cos(a), spring + hw * std::sin(a)});
    }
    section.push_back({hw, spring});
    section.push_back({hw, 0.0f});
    std::vector<Vec3> path;
    for (float run : {0.0f, kLanding, kLanding + kShaft * 0.5f, kLanding + kShaft}) path.push_back(along(run, 0.0f, 0));
    mb.extrude(p.wall, {section[0], section[1]}, path, false, false);
    mb.extrude(p.vault, std::vector<Vec2>(section.begin() + 1, section.end() - 1), path, false, false);
    mb.extrude(p.wall, {section[section.size() - 2], section.back()}, path, false, false);
    mb.quad(p.floor, along(0, 0.01f, -hw), along(0, 0.01f, hw), along(kLanding, 0.01f, hw), along(kLanding, 0.01f, -hw),
            {0, 1, 0});
    // The hall at the top, bright beyond the shaft's end.
    const Vec3 end = along(kLanding + kShaft, 0.0f, 0);
    mb.quad(p.top, end + Vec3(0, -1.0f, -hw), end + Vec3(0, -1.0f, hw), end + Vec3(0, spring + hw, hw),
            end + Vec3(0, spring + hw, -hw), {-1, 0, 0});
    for (float z : {-kStairZ, kStairZ}) escalator(mb, p, z);
    // The deck between the escalators with its lamps on posts, and lamp strips along the vault.
    std::vector<Vec3> deck;
    for (float run : {0.6f, kLanding, kShaft + kLanding}) deck.push_back(along(run, 0.0f, 0));
    mb.extrude(p.deck, {{-0.55f, 0.0f}, {0.55f, 0.0f}, {0.55f, 0.95f}, {-0.55f, 0.95f}}, deck);
    for (int k = 0; k < lamps + 2; ++k) {
        const Vec3 foot = along(kLanding + 1.5f + 3.2f * static_cast<float>(k), 0.95f, 0);
        mb.cylinder(p.deck, foot + Vec3(0, 0.35f, 0), 0.03f, 0.7f, kit::Axis::Y, 6);
        mb.lathe(p.glass, {{0.0f, 0.6f}, {0.13f, 0.68f}, {0.16f, 0.8f}, {0.12f, 0.92f}, {0.0f, 0.96f}}, foot,
                 kit::Axis::Y, 8);
    }
    const float top = spring + hw - 0.02f;
    std::vector<Vec3> strip;
    for (float run : {0.5f, kLanding, kLanding + kShaft - 0.5f}) strip.push_back(along(run, top, 0));
    mb.extrude(p.top, {{-0.3f, 0.0f}, {0.3f, 0.0f}}, strip, false, false);
}

}  // namespace

kit::MeshBuilder::Built buildPortalStub(engine::Engine& e, float end) {
    kit::MeshBuilder mb("portal_stub");
    const TunnelPaints p = sharedTunnelPaints(e);
    const Paint dark = p.floor.tinted({0.04f, 0.04f, 0.04f, 1});
    const float z = -kStationTrackZ, depth = 14.0f;
    const float x0 = end * kStationHalfLength, x1 = end * (kStationHalfLength + depth);
    // Running the other track's way, so that its third rail keeps to the wall's side; dark at its end.
    const std::vector<Vec3> path = end > 0 ? std::vector<Vec3>{{x1, kStationRailY, z}, {x0, kStationRailY, z}}
                                           : std::vector<Vec3>{{x0, kStationRailY, z}, {x1, kStationRailY, z}};
    addLining(mb, p.lining, path);
    addTunnelFloor(mb, p.floor, path);
    addRails(mb, p.track, path, 1.0f);
    mb.quad(dark, {x1, kPitFloorY, z - kTunnelHalfWidth}, {x1, kPitFloorY, z + kTunnelHalfWidth},
            {x1, kStationRailY + kTunnelHeight, z + kTunnelHalfWidth},
            {x1, kStationRailY + kTunnelHeight, z - kTunnelHalfWidth}, {-end, 0, 0});
    return mb.finish();
}

kit::MeshBuilder::Built buildStationExit(engine::Engine& e) {
    const ExitPaints p = paintsOf(e);
    kit::MeshBuilder mb("station_exit");
    exitShaft(mb, p, 4);
    return mb.finish();
}

}  // namespace content::line
