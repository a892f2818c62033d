// The track from the train's start onto the main track: an S-bend with its four points, in a tunnel.
#include <cmath>
#include <numbers>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/tunnel_art.h"
#include "content/general/line/line_detail.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/track_section.h"

namespace content::line {

namespace {
constexpr float kRunUp = 70.0f;  // straight track before the bend, past the depot's light stops
constexpr float kBendRadius = 150.0f;
constexpr float kBendAngle = 10.0f;  // degrees
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kSettleRoom = 80.0f;  // from the bend's end to the first station
}  // namespace

engine::GameObject& buildDepotExit(engine::Scene& scene, const engine::Vec3& railStart, float& stationEntryX) {
    using engine::Vec3;
    engine::GameObject& exit = scene.createObject(kDepotExit);
    const float shift = railStart.z - kMainTrackZ;  // positive: the bend goes right, toward −z
    const float side = shift >= 0.0f ? 1.0f : -1.0f;
    const float y = railStart.y;

    // Two arcs of kBendAngle with a straight between them; a small shift takes flatter arcs.
    float angle = kBendAngle * kDegToRad;
    float arcShift = 2.0f * kBendRadius * (1.0f - std::cos(angle));
    if (std::abs(shift) < arcShift) {
        angle = std::acos(1.0f - std::abs(shift) / (2.0f * kBendRadius));
        arcShift = std::abs(shift);
    }
    const float straight = angle > 1e-4f ? std::max(2.0f, (std::abs(shift) - arcShift) / std::sin(angle)) : 2.0f;
    const float arcX = kBendRadius * std::sin(angle), arcZ = kBendRadius * (1.0f - std::cos(angle));
    const float heading = side * angle / kDegToRad;

    Vec3 p0{railStart.x + kRunUp, y, railStart.z};
    Vec3 p1 = p0 + Vec3(arcX, 0, -side * arcZ);
    Vec3 p2 = p1 + Vec3(straight * std::cos(angle), 0, -side * straight * std::sin(angle));
    Vec3 p3{p2.x + arcX, y, kMainTrackZ};
    if (std::abs(shift) < 1e-4f) {
        p1 = p0 + Vec3(20, 0, 0);
        p2 = p1 + Vec3(20, 0, 0);
        p3 = p2 + Vec3(20, 0, 0);
    }
    // The settling onto the main track needs ten units of travel beyond the last point.
    const float endX = p3.x + kSettleRoom;
    stationEntryX = endX;
    engine::GameObject& points = exit.createChild(kDepotExitPoints);
    const float headings[4] = {0.0f, heading, heading, 0.0f};
    const Vec3 at[4] = {p0, p1, p2, p3};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& p = points.createChild("point_" + std::to_string(i));
        p.setPosition(at[i]);
        p.setEulerAngles({0, std::abs(shift) < 1e-4f ? 0.0f : headings[i], 0});
    }

    // The track itself, with the tunnel around it.
    std::vector<Vec3> poly{{railStart.x - 40.0f, y, railStart.z}, p0};
    if (std::abs(shift) >= 1e-4f) {
        for (const Vec3& p : arc(p0, 0.0f, side * angle / kDegToRad, kBendRadius, 8)) poly.push_back(p);
        for (const Vec3& p : arc(p2, side * angle / kDegToRad, -side * angle / kDegToRad, kBendRadius, 8))
            poly.push_back(p);
    }
    poly.push_back({endX + 1.0f, y, kMainTrackZ});
    const auto path = resample(poly, 4.0f);
    engine::Engine& e = scene.engine();
    const TunnelPaints p = sharedTunnelPaints(e);
    kit::MeshBuilder mb("depot_exit");
    // The mesh has fewer corners along its straights than the track the distances are measured on.
    addTunnelStretch(mb, p, resample(poly, 15.0f), lineDetail(e.settings()).lampEvery);
    // A closed end behind the start.
    mb.box(p.floor, {railStart.x - 40.2f, y - 0.4f, railStart.z - kTunnelHalfWidth},
           {railStart.x - 39.8f, y + kTunnelHeight, railStart.z + kTunnelHalfWidth});
    kit::attach(exit, mb.finish());
    // The exit stands at the world's origin, so its path in the world is its track.
    exit.addComponent<game::track_section>().centreline = path;
    addTunnelDetail(exit, poly, 1.0f);
    for (float x = railStart.x; x < endX; x += 25.0f) {
        engine::GameObject& l = exit.createChild("depot_exit_light");
        l.setPosition({x, y + 3.2f, x < p3.x ? railStart.z : kMainTrackZ});
        auto& light = l.addComponent<engine::Light>();
        light.color = {0.85f, 0.9f, 1.0f, 1};
        light.intensity = 1.3f;
        light.range = 30.0f;
    }
    return exit;
}

}  // namespace content::line
