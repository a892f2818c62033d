// The straight and the curved tunnel, with the markers and the steering points the run reads.
#include <cmath>
#include <string>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/tunnel_art.h"
#include "content/general/line/line_detail.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "content/kit/mesh_kit.h"
#include "engine/core/engine.h"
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
// lining is there, with the bends' lining beside it in 8 and 9; the lamps and the cables (with the lamps'
// housings and the third rail's cover) keep their own look. Slots 6 and 7 are kept, and left empty:
// the check rails are drawn with the rails.
enum TurnSlot : size_t {
    kTurnBed = 0,
    kTurnRails = 1,
    kTurnFloor = 2,
    kTurnLamps = 3,
    kTurnLining = 4,  // the straight stretches: the entry, the middle and the exit
    kTurnCables = 5,
    kTurnHousings = 6,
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

// The tunnels' meshes have a corner this often along their straights: often enough for their lamps'
// light to fall on the lining between them.
constexpr float kMeshStep = 15.0f;
// Each bend's meshes turn in this many corners: the lining stands within 0.08 of the track's curve.
constexpr int kMeshBendSegments = 16;

// The tunnels' own materials, made for each scene: the cab's head light changes them during a run.
struct TunnelMaterials {
    engine::MaterialPtr lining, bed, rails, lamps, cables, floor, housings;
};
TunnelMaterials tunnelMaterials(engine::Engine& e) {
    const LineTextures& tex = lineTextures(e);
    TunnelMaterials m;
    m.lining = litMaterial("tunnel_lining", {1, 1, 1, 1}, tex.tunnelLining);
    m.bed = litMaterial("tunnel_bed", {1, 1, 1, 1}, kit::surfaceMaterial(e, kit::Surface::Ballast)->mainTexture());
    m.rails = litMaterial("tunnel_rails", {1, 1, 1, 1});
    m.lamps = lampMaterial("tunnel_lamps", {1.0f, 0.92f, 0.75f, 1});
    m.cables = litMaterial("tunnel_cables", {1, 1, 1, 1});
    m.floor = litMaterial("tunnel_floor", {1, 1, 1, 1}, kit::surfaceMaterial(e, kit::Surface::Concrete)->mainTexture());
    m.housings = litMaterial("tunnel_lamp_housings", {1, 1, 1, 1});
    return m;
}

TunnelPaints paintsOf(engine::Engine& e, const TunnelMaterials& m, const engine::MaterialPtr& lining) {
    TunnelPaints p;
    p.lining = {lining, kLiningTint, 1.0f / 2.5f, 0.0f, {}};
    p.floor = {m.floor, {0.42f, 0.41f, 0.39f, 1}, 1.0f / 3.0f, 0.0f, {}};
    p.cable = {m.cables, {0.10f, 0.10f, 0.11f, 1}, 1.0f, 50.0f, {}};
    p.glass = {m.lamps, engine::Color::white(), 1.0f, 0.0f, {}};
    // The lamps' housings and the third rail's cover are untextured like the cables, and share their material.
    p.housing = p.cable.tinted({0.22f, 0.23f, 0.24f, 1});
    const kit::Paint bed{m.bed, {0.62f, 0.60f, 0.56f, 1}, 1.0f / 1.5f, 0.0f, {}};
    kit::Paint rail{m.rails, {0.30f, 0.22f, 0.16f, 1}, 1.0f, 60.0f, engine::Color{0.78f, 0.78f, 0.80f, 1}};
    p.track = trackPaints(e, bed, rail, p.cable.tinted(kCoverTint));
    return p;
}

// A mesh built once for the scene's materials; the materials of the slots given are this scene's.
std::vector<engine::MaterialPtr> withSlots(std::vector<engine::MaterialPtr> built,
                                           const std::vector<engine::MaterialPtr>& own) {
    for (size_t i = 0; i < own.size() && i < built.size(); ++i) built[i] = own[i];
    return built;
}

void addPointLights(GameObject& parent, const std::vector<Vec3>& path, float every, float intensity) {
    for (const TrackPlace& at : placesAlong(path, every, every * 0.5f)) {
        GameObject& l = parent.createChild("tunnel_light");
        l.setLocalPosition(at.at + Vec3(0, 3.2f, 0));
        auto& light = l.addComponent<engine::Light>();
        light.color = {1.0f, 0.9f, 0.7f, 1};
        light.intensity = intensity;
        light.range = every;
    }
}

// A check rail just inside the inner running rail of a bend; side +1 for a bend to the right.
void addCheckRail(kit::MeshBuilder& mb, const kit::Paint& p, const std::vector<Vec3>& path, float side) {
    const float x = side * (kGauge * 0.5f - 0.18f);
    const float w = 0.035f;
    mb.extrude(p, {{x - w, -0.16f}, {x + w, -0.16f}, {x + w, -0.02f}, {x - w, -0.02f}}, path);
}

// A stretch of the curved tunnel as its meshes are built along it: a straight with a corner every `step`
// units (none between its ends for 0), a bend with fewer corners than the track it stands on.
std::vector<Vec3> meshStretch(const CurvedTunnelShape& s, size_t i, float step) {
    const auto& stretch = s.stretches[i];
    if (i % 2 == 0)
        return step > 0.0f ? resample({stretch.front(), stretch.back()}, step)
                           : std::vector<Vec3>{stretch.front(), stretch.back()};
    const bool right = i == 1;
    return arc(stretch.front(), right ? 0.0f : 90.0f, right ? 90.0f : -90.0f, kTurnRadius, kMeshBendSegments);
}

GameObject& point(GameObject& parent, const Vec3& at, float headingDeg) {
    GameObject& p = parent.createChild("point_" + std::to_string(parent.childCount()));
    p.setLocalPosition(at);
    p.setLocalEulerAngles({0, headingDeg, 0});
    return p;
}

}  // namespace

GameObject& buildStraightTunnel(engine::Scene& scene, const Vec3& origin) {
    engine::Engine& e = scene.engine();
    const LineDetail detail = lineDetail(e.settings());
    GameObject& t = scene.createObject(kTunnelStraight);
    t.setPosition(origin);
    const float h = kStrTunnelHalfLength;
    const auto path = resample({{-h, 0, 0}, {h, 0, 0}}, 10.0f);
    const auto meshPath = resample({{-h, 0, 0}, {h, 0, 0}}, kMeshStep);
    const TunnelMaterials m = tunnelMaterials(e);
    const std::vector<engine::MaterialPtr> slots{m.lining, m.bed, m.rails, m.lamps, m.cables, m.floor};
    auto mesh = e.resources().get<kit::MeshBuilder::Built>("line/tunnel_str/" + std::to_string(detail.lampEvery), [&] {
        kit::MeshBuilder mb("tunnel_str", slots);
        addTunnelStretch(mb, paintsOf(e, m, m.lining), meshPath, detail.lampEvery);
        return std::make_shared<kit::MeshBuilder::Built>(mb.finish());
    });
    t.addComponent<engine::MeshRenderer>(mesh->mesh, withSlots(mesh->materials, slots));
    t.addComponent<game::track_section>().centreline = path;
    addTunnelDetail(t, {path.front(), path.back()}, 1.0f);
    addPointLights(t, path, detail.lightEvery, 1.1f);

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
    const Vec3 rightStart{-s.halfLength + kTurnEntryStub, 0, s.entryZ};
    const Vec3 leftStart{s.middleX, 0, s.exitZ + kTurnRadius};
    const auto rightBend = arc(rightStart, 0.0f, 90.0f, kTurnRadius, 24);
    const auto leftBend = arc(leftStart, 90.0f, -90.0f, kTurnRadius, 24);
    s.stretches = {resample({{-s.halfLength, 0, s.entryZ}, rightStart}, 5.0f), rightBend,
                   resample({rightBend.back(), leftStart}, 5.0f), leftBend,
                   resample({leftBend.back(), {s.halfLength, 0, s.exitZ}}, 5.0f)};
    for (const auto& stretch : s.stretches)
        for (const Vec3& p : stretch)
            if (s.centreline.empty() || glm::length(p - s.centreline.back()) > 1e-4f) s.centreline.push_back(p);
    return s;
}

GameObject& buildCurvedTunnel(engine::Scene& scene, const Vec3& origin) {
    engine::Engine& e = scene.engine();
    const LineDetail detail = lineDetail(e.settings());
    GameObject& t = scene.createObject(kTunnelTurn);
    t.setPosition(origin);
    const CurvedTunnelShape s = curvedTunnelShape();
    const TunnelMaterials m = tunnelMaterials(e);
    // The lining in its three parts: the straight stretches, the right bend and the left bend.
    const engine::MaterialPtr right = litMaterial("tunnel_lining_right", {1, 1, 1, 1}, m.lining->mainTexture());
    const engine::MaterialPtr left = litMaterial("tunnel_lining_left", {1, 1, 1, 1}, m.lining->mainTexture());
    const engine::MaterialPtr checkRails = litMaterial("tunnel_check_rails", {1, 1, 1, 1});
    const std::vector<engine::MaterialPtr> slots{m.bed,    m.rails,    m.floor,    m.lamps, m.lining,
                                                 m.cables, m.housings, checkRails, right,   left};
    const engine::MaterialPtr linings[] = {m.lining, right, m.lining, left, m.lining};
    auto mesh = e.resources().get<kit::MeshBuilder::Built>("line/tunnel_turn/" + std::to_string(detail.lampEvery), [&] {
        kit::MeshBuilder mb("tunnel_turn", slots);
        for (size_t i = 0; i < s.stretches.size(); ++i) {
            const TunnelPaints p = paintsOf(e, m, linings[i]);
            const auto path = meshStretch(s, i, kMeshStep);
            addLining(mb, p.lining, path);
            addTunnelFloor(mb, p.floor, path);
            addRails(mb, p.track, path, 1.0f);
        }
        const TunnelPaints p = paintsOf(e, m, m.lining);
        addWallLamps(mb, p.housing, p.glass, s.centreline, detail.lampEvery);
        // A check rail inside each bend holds the wheels on the tight radius.
        const kit::Paint check{m.rails, {0.50f, 0.50f, 0.52f, 1}, 1.0f, 60.0f, {}};
        addCheckRail(mb, check, s.stretches[1], 1.0f);
        addCheckRail(mb, check, s.stretches[3], -1.0f);
        return std::make_shared<kit::MeshBuilder::Built>(mb.finish());
    });
    t.addComponent<engine::MeshRenderer>(mesh->mesh, withSlots(mesh->materials, slots));
    t.addComponent<game::track_section>().centreline = s.centreline;
    // The detail along the straights from their ends only, so that their pieces are alike.
    for (size_t i = 0; i < s.stretches.size(); ++i) addTunnelDetail(t, meshStretch(s, i, 0.0f), 1.0f);
    addPointLights(t, s.centreline, detail.lightEvery, 1.1f);

    // The right bend's points, each turned to the track's heading there; point 9 lies on the middle.
    GameObject& rightPoints = t.createChild(kTurnRightPoints);
    const Vec3 bendStart{-s.halfLength + kTurnEntryStub, 0, s.entryZ};
    for (int i = 0; i <= 8; ++i) {
        const float heading = 90.0f * static_cast<float>(i) / 8.0f;
        point(rightPoints, arc(bendStart, 0.0f, heading, kTurnRadius, 1).back(), heading);
    }
    point(rightPoints, {s.middleX, 0, s.entryZ - kTurnRadius - 60.0f}, 90.0f);
    // The left bend's points; point 10 is the track beyond the tunnel.
    const Vec3 leftStart{s.middleX, 0, s.exitZ + kTurnRadius};
    GameObject& leftPoints = t.createChild(kTurnLeftPoints);
    for (int i = 0; i <= 9; ++i) {
        const float turned = 90.0f * static_cast<float>(i) / 9.0f;
        point(leftPoints, arc(leftStart, 90.0f, -turned, kTurnRadius, 1).back(), 90.0f - turned);
    }
    point(leftPoints, {s.middleX + kTurnRadius + 40.0f, 0, s.exitZ}, 0.0f);

    marker(t, kTurnTunnelEntry, {-s.halfLength + kTurnEntryStub + 10.0f, 0, s.entryZ});
    marker(t, kTurnLimitStart, {-s.halfLength + kTurnEntryStub - 25.0f, 0, s.entryZ});
    marker(t, kTurnLimitEnd, {s.middleX + kTurnRadius + 20.0f, 0, s.exitZ});
    // The middle section is lit warm.
    marker(t, kTurnLightIn, {s.middleX - 10.0f, 0, s.entryZ - kTurnRadius});
    marker(t, kTurnLightOut, {s.middleX + 10.0f, 0, s.exitZ + kTurnRadius});
    return t;
}

}  // namespace content::line
