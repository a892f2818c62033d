// The straight and the curved tunnel, with the markers and the steering points the run reads.
#include <cmath>

#include "content/general/line/art/line_mesh.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/track_section.h"

namespace content::line {

namespace {

using engine::GameObject;
using engine::Vec3;

// The straight tunnel's material slots. The cab's head light switch gives materials 0 to 5 a light map in
// simple graphics, and slot 0 the wall texture as well.
enum StraightSlot : size_t {
    kStrLining = 0,
    kStrBed = 1,
    kStrRails = 2,
    kStrLamps = 3,
    kStrCables = 4,
    kStrFloor = 5,
    kStrSlots = 6
};
static_assert(kStrSlots == game::trainSystemsControl::kStrMaterials);
static_assert(kStrLining == game::trainSystemsControl::kStrWallMaterial);

// The curved tunnel's slots: the switch lights 0, 1, 2, 4, 8 and 9 and gives slot 4 the wall texture, so the
// lining is there, with the bends' lining beside it in 8 and 9; the lamps, cables, brackets and check rails
// keep their own look.
enum TurnSlot : size_t {
    kTurnBed = 0,
    kTurnRails = 1,
    kTurnFloor = 2,
    kTurnLamps = 3,
    kTurnLining = 4,  // the straight stretches: the entry, the middle and the exit
    kTurnCables = 5,
    kTurnBrackets = 6,
    kTurnCheckRails = 7,
    kTurnLiningRight = 8,
    kTurnLiningLeft = 9,
    kTurnSlots = 10
};
static_assert(kTurnLining == game::trainSystemsControl::kTurnWallMaterial);
static_assert(game::trainSystemsControl::kTurnMaterials[0] == kTurnBed &&
              game::trainSystemsControl::kTurnMaterials[1] == kTurnRails &&
              game::trainSystemsControl::kTurnMaterials[2] == kTurnFloor &&
              game::trainSystemsControl::kTurnMaterials[3] == kTurnLining &&
              game::trainSystemsControl::kTurnMaterials[4] == kTurnLiningRight &&
              game::trainSystemsControl::kTurnMaterials[5] == kTurnLiningLeft);

engine::MaterialPtr lining(const LineTextures& tex) {
    return litMaterial("tunnel_lining", {1, 1, 1, 1}, tex.tunnelLining);
}
engine::MaterialPtr bed(const LineTextures& tex) {
    return litMaterial("tunnel_bed", {0.9f, 0.9f, 0.9f, 1}, tex.trackBed);
}
engine::MaterialPtr floorOf(const LineTextures& tex) {
    return litMaterial("tunnel_floor", {0.8f, 0.8f, 0.8f, 1}, tex.tunnelLining);
}
engine::MaterialPtr rails() {
    return litMaterial("tunnel_rails", {0.55f, 0.55f, 0.58f, 1});
}
engine::MaterialPtr lamps() {
    return lampMaterial("tunnel_lamps", {1.0f, 0.92f, 0.75f, 1});
}
engine::MaterialPtr cables() {
    return litMaterial("tunnel_cables", {0.08f, 0.08f, 0.08f, 1});
}

std::vector<engine::MaterialPtr> straightMaterials(const LineTextures& tex) {
    std::vector<engine::MaterialPtr> m(kStrSlots);
    m[kStrLining] = lining(tex);
    m[kStrBed] = bed(tex);
    m[kStrRails] = rails();
    m[kStrLamps] = lamps();
    m[kStrCables] = cables();
    m[kStrFloor] = floorOf(tex);
    return m;
}

std::vector<engine::MaterialPtr> turnMaterials(const LineTextures& tex) {
    std::vector<engine::MaterialPtr> m(kTurnSlots);
    m[kTurnBed] = bed(tex);
    m[kTurnRails] = rails();
    m[kTurnFloor] = floorOf(tex);
    m[kTurnLamps] = lamps();
    m[kTurnLining] = lining(tex);
    m[kTurnCables] = cables();
    m[kTurnBrackets] = litMaterial("tunnel_brackets", {0.3f, 0.3f, 0.32f, 1});
    m[kTurnCheckRails] = litMaterial("tunnel_check_rails", {0.5f, 0.5f, 0.52f, 1});
    m[kTurnLiningRight] = lining(tex);
    m[kTurnLiningLeft] = lining(tex);
    return m;
}

// Lamps on the right wall and cable runs on the left one, along a track path.
void addLampsAndCables(MeshBuilder& mb, size_t lampSub, size_t cableSub, const std::vector<Vec3>& path,
                       float lampEvery) {
    float run = 0.0f, nextLamp = lampEvery * 0.5f;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 dir = glm::normalize(path[i] - path[i - 1]);
        const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
        run += glm::length(path[i] - path[i - 1]);
        if (run >= nextLamp) {
            mb.box(lampSub, path[i] + right * (kTunnelHalfWidth - 0.15f) + Vec3(0, 2.6f, 0), {0.3f, 0.18f, 0.3f});
            nextLamp += lampEvery;
        }
    }
    for (float y : {1.2f, 1.45f, 1.7f}) {
        const float x = -(kTunnelHalfWidth - 0.08f);
        mb.sweep(cableSub, {{x, y + 0.05f}, {x, y - 0.05f}}, path, 1.0f);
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

// Brackets on the left wall that carry the cable runs.
void addBrackets(MeshBuilder& mb, size_t sub, const std::vector<Vec3>& path, float every) {
    float run = 0.0f, next = every * 0.5f;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 dir = glm::normalize(path[i] - path[i - 1]);
        const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), dir));
        run += glm::length(path[i] - path[i - 1]);
        if (run < next) continue;
        next += every;
        mb.box(sub, path[i] - right * (kTunnelHalfWidth - 0.12f) + Vec3(0, 1.45f, 0), {0.08f, 0.7f, 0.2f});
    }
}

// A check rail just inside the inner running rail of a bend; side +1 for a bend to the right.
void addCheckRail(MeshBuilder& mb, size_t sub, const std::vector<Vec3>& path, float side) {
    const float x = side * (kGauge * 0.5f - 0.18f);
    const float w = 0.035f;
    mb.sweep(sub, {{x + w, -0.02f}, {x + w, -0.16f}, {x - w, -0.16f}, {x - w, -0.02f}}, path, 1.0f, true);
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
    MeshBuilder mb("tunnel_str", kStrSlots);
    addTunnelLining(mb, kStrLining, path);
    addTunnelFloor(mb, kStrFloor, path);
    addTrack(mb, kStrBed, kStrRails, path);
    addLampsAndCables(mb, kStrLamps, kStrCables, path, 15.0f);
    t.addComponent<engine::MeshRenderer>(mb.finish(), straightMaterials(tex));
    t.addComponent<game::track_section>().centreline = path;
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
    MeshBuilder mb("tunnel_turn", kTurnSlots);
    // The lining in its three parts: the straight stretches, the right bend and the left bend.
    const Vec3 rightStart{-s.halfLength + kTurnEntryStub, 0, s.entryZ};
    const Vec3 leftStart{s.middleX, 0, s.exitZ + kTurnRadius};
    const auto rightBend = arc(rightStart, 0.0f, 90.0f, kTurnRadius, 24);
    const auto leftBend = arc(leftStart, 90.0f, -90.0f, kTurnRadius, 24);
    addTunnelLining(mb, kTurnLining, resample({{-s.halfLength, 0, s.entryZ}, rightStart}, 5.0f));
    addTunnelLining(mb, kTurnLining, resample({rightBend.back(), leftStart}, 5.0f));
    addTunnelLining(mb, kTurnLining, resample({leftBend.back(), {s.halfLength, 0, s.exitZ}}, 5.0f));
    addTunnelLining(mb, kTurnLiningRight, rightBend);
    addTunnelLining(mb, kTurnLiningLeft, leftBend);
    addTunnelFloor(mb, kTurnFloor, s.centreline);
    addTrack(mb, kTurnBed, kTurnRails, s.centreline);
    addLampsAndCables(mb, kTurnLamps, kTurnCables, s.centreline, 15.0f);
    addBrackets(mb, kTurnBrackets, s.centreline, 5.0f);
    // A check rail inside each bend holds the wheels on the tight radius.
    addCheckRail(mb, kTurnCheckRails, rightBend, 1.0f);
    addCheckRail(mb, kTurnCheckRails, leftBend, -1.0f);
    t.addComponent<engine::MeshRenderer>(mb.finish(), turnMaterials(tex));
    t.addComponent<game::track_section>().centreline = s.centreline;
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
