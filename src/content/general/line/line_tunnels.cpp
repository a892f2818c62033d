// The straight and the curved tunnel, with the markers and the steering points the run reads.
#include <cmath>

#include "content/general/line/art/line_mesh.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace content::line {

namespace {

using engine::GameObject;
using engine::Vec3;

enum TunnelSlot : size_t { kShell = 0, kBed = 1, kRails = 2, kLamps = 3, kCables = 4, kTunnelSlots = 5 };

std::vector<engine::MaterialPtr> tunnelMaterials(const LineTextures& tex) {
    return {litMaterial("tunnel_lining", {1, 1, 1, 1}, tex.tunnelLining),
            litMaterial("tunnel_bed", {0.9f, 0.9f, 0.9f, 1}, tex.trackBed),
            litMaterial("tunnel_rails", {0.55f, 0.55f, 0.58f, 1}),
            lampMaterial("tunnel_lamps", {1.0f, 0.92f, 0.75f, 1}),
            litMaterial("tunnel_cables", {0.08f, 0.08f, 0.08f, 1})};
}

// Lamps on the right wall and cable runs on the left one, along a track path.
void addLampsAndCables(MeshBuilder& mb, const std::vector<Vec3>& path, float lampEvery) {
    float run = 0.0f, nextLamp = lampEvery * 0.5f;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 dir = glm::normalize(path[i] - path[i - 1]);
        const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
        run += glm::length(path[i] - path[i - 1]);
        if (run >= nextLamp) {
            mb.box(kLamps, path[i] + right * (kTunnelHalfWidth - 0.15f) + Vec3(0, 2.6f, 0), {0.3f, 0.18f, 0.3f});
            nextLamp += lampEvery;
        }
    }
    for (float y : {1.2f, 1.45f, 1.7f}) {
        const float x = -(kTunnelHalfWidth - 0.08f);
        mb.sweep(kCables, {{x, y + 0.05f}, {x, y - 0.05f}}, path, 1.0f);
    }
}

void addPointLights(GameObject& parent, const std::vector<Vec3>& path, float every, float intensity) {
    float run = 0.0f, next = every * 0.5f;
    for (size_t i = 1; i < path.size(); ++i) {
        run += glm::length(path[i] - path[i - 1]);
        if (run < next) continue;
        next += every;
        GameObject& l = parent.createChild("tunnel_light");
        l.setLocalPosition(path[i] + Vec3(0, 3.2f, 0));
        auto& light = l.addComponent<engine::Light>();
        light.color = {1.0f, 0.9f, 0.7f, 1};
        light.intensity = intensity;
        light.range = every;
    }
}

GameObject& point(GameObject& parent, const Vec3& at, float headingDeg) {
    GameObject& p = parent.createChild("point_" + std::to_string(parent.childCount()));
    p.setLocalPosition(at);
    p.setLocalEulerAngles({0, headingDeg, 0});
    return p;
}

}  // namespace

GameObject& buildStraightTunnel(engine::Scene& scene, const LineTextures& tex, const Vec3& origin) {
    GameObject& t = scene.createObject(kTunnelStraight);
    t.setPosition(origin);
    const float h = kStrTunnelHalfLength;
    const auto path = resample({{-h, 0, 0}, {h, 0, 0}}, 10.0f);
    MeshBuilder mb("tunnel_str", kTunnelSlots);
    addTunnelShell(mb, kShell, path);
    addTrack(mb, kBed, kRails, path);
    addLampsAndCables(mb, path, 15.0f);
    t.addComponent<engine::MeshRenderer>(mb.finish(), tunnelMaterials(tex));
    addPointLights(t, path, 30.0f, 1.1f);

    marker(t, kStrTunnelEntry, {-h + kStrTunnelEntryIn, 0, 0});
    marker(t, kStrTunnelStart, {-h + kStrTunnelEntryIn, 0, 0});
    // A lit stretch at the mouth and a lit chamber halfway.
    marker(t, kStrFirstLightIn, {-h + 28.0f, 0, 0});
    marker(t, kStrFirstLightOut, {-h + 60.0f, 0, 0});
    marker(t, kStrSecondLightIn, {-15.0f, 0, 0});
    marker(t, kStrSecondLightOut, {15.0f, 0, 0});
    GameObject& chamber = t.createChild("chamber_lights");
    addPointLights(chamber, resample({{-15, 0, 0}, {15, 0, 0}}, 5.0f), 10.0f, 1.2f);
    return t;
}

CurvedTunnelShape curvedTunnelShape() {
    CurvedTunnelShape s;
    const float length = kTurnEntryStub + 2 * kTurnRadius + kTurnExitStub;
    s.halfLength = length * 0.5f;
    s.entryZ = kStationTrackZ - kTurnStationOffsetZ;
    s.exitZ = kTurnNextStationZ + kStationTrackZ;
    s.middleX = -s.halfLength + kTurnEntryStub + kTurnRadius;
    std::vector<Vec3> poly{{-s.halfLength, 0, s.entryZ}};
    for (const Vec3& p : arc({-s.halfLength + kTurnEntryStub, 0, s.entryZ}, 0.0f, 90.0f, kTurnRadius, 24))
        poly.push_back(p);
    for (const Vec3& p : arc({s.middleX, 0, s.exitZ + kTurnRadius}, 90.0f, -90.0f, kTurnRadius, 24)) poly.push_back(p);
    poly.push_back({s.halfLength, 0, s.exitZ});
    s.centreline = resample(poly, 5.0f);
    return s;
}

GameObject& buildCurvedTunnel(engine::Scene& scene, const LineTextures& tex, const Vec3& origin) {
    GameObject& t = scene.createObject(kTunnelTurn);
    t.setPosition(origin);
    const CurvedTunnelShape s = curvedTunnelShape();
    MeshBuilder mb("tunnel_turn", kTunnelSlots);
    addTunnelShell(mb, kShell, s.centreline);
    addTrack(mb, kBed, kRails, s.centreline);
    addLampsAndCables(mb, s.centreline, 15.0f);
    t.addComponent<engine::MeshRenderer>(mb.finish(), tunnelMaterials(tex));
    addPointLights(t, s.centreline, 30.0f, 1.1f);

    // The right bend's points, each turned to the track's heading there; point 9 lies on the middle.
    GameObject& right = t.createChild(kTurnRightPoints);
    const Vec3 bendStart{-s.halfLength + kTurnEntryStub, 0, s.entryZ};
    for (int i = 0; i <= 8; ++i) {
        const float heading = 90.0f * static_cast<float>(i) / 8.0f;
        point(right, arc(bendStart, 0.0f, heading, kTurnRadius, 1).back(), heading);
    }
    point(right, {s.middleX, 0, s.entryZ - kTurnRadius - 60.0f}, 90.0f);
    // The left bend's points; point 10 is the track beyond the tunnel.
    GameObject& left = t.createChild(kTurnLeftPoints);
    const Vec3 leftStart{s.middleX, 0, s.exitZ + kTurnRadius};
    for (int i = 0; i <= 9; ++i) {
        const float turned = 90.0f * static_cast<float>(i) / 9.0f;
        point(left, arc(leftStart, 90.0f, -turned, kTurnRadius, 1).back(), 90.0f - turned);
    }
    point(left, {s.middleX + kTurnRadius + 40.0f, 0, s.exitZ}, 0.0f);

    marker(t, kTurnTunnelEntry, {-s.halfLength + kTurnEntryStub + 10.0f, 0, s.entryZ});
    marker(t, kTurnLimitStart, {-s.halfLength + kTurnEntryStub - 25.0f, 0, s.entryZ});
    marker(t, kTurnLimitEnd, {s.middleX + kTurnRadius + 20.0f, 0, s.exitZ});
    // The middle section is lit warm.
    marker(t, kTurnLightIn, {s.middleX - 10.0f, 0, s.entryZ - kTurnRadius});
    marker(t, kTurnLightOut, {s.middleX + 10.0f, 0, s.exitZ + kTurnRadius});
    return t;
}

}  // namespace content::line
