// The line part of the driving scene: the four sections, the depot exit, the line builder and the train's
// controller, wired to the sections' markers and points.
#include "content/general/general_parts.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "content/general/line/line_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/depot/control_angar.h"
#include "game/driving/time.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"

namespace content::general {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace ln = content::line;

// Where the line's pieces wait until the line builder lays them: far behind the start.
constexpr Vec3 kParkedTurn{-6000.0f, 0.0f, -6000.0f};
constexpr Vec3 kParkedOborot{-4000.0f, 0.0f, 0.0f};
constexpr float kDefaultFrontX = 7.773f;

GameObject& childOrNew(GameObject& parent, const char* name, const Vec3& local) {
    if (GameObject* c = parent.childByName(name)) return *c;
    GameObject& c = parent.createChild(name);
    c.setLocalPosition(local);
    return c;
}

// The train's root as the depot made it, or a stand-in where the depot has not placed one.
GameObject& trainRoot(engine::Scene& scene) {
    GameObject* root = scene.find(ln::kTrainRoot);
    if (!root) {
        root = &scene.createObject(ln::kTrainRoot);
        root->setPosition({ln::kDefaultStartX, ln::kDefaultStartY, ln::kDefaultStartZ});
    }
    childOrNew(*root, ln::kHeadCarAnchor, {0, -0.21f, 0});
    childOrNew(*root, ln::kCarAnchor, {-19.8f, -0.21f, 0});
    childOrNew(*root, ln::kFrontRadar, {kDefaultFrontX, 0, 0});
    return *root;
}

engine::AudioSource& sourceOn(GameObject& root, const char* name) {
    GameObject& o = childOrNew(root, name, {0, 0, 0});
    if (auto* s = o.getComponent<engine::AudioSource>()) return *s;
    return o.addComponent<engine::AudioSource>();
}

std::vector<GameObject*> childrenOf(GameObject& parent) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i));
    return out;
}

void wireController(game::train_controller& tc, GameObject& root, GameObject& depotExit, GameObject& curved,
                    game::way_builder& wb) {
    tc.wayPoints = childrenOf(*depotExit.childByName(ln::kDepotExitPoints));
    tc.wayPointsTurnRight = childrenOf(*curved.childByName(ln::kTurnRightPoints));
    tc.wayPointsTurnLeft = childrenOf(*curved.childByName(ln::kTurnLeftPoints));
    tc.w_build = &wb;
    if (!tc.audioUnit) tc.audioUnit = &sourceOn(root, "train_audio");
    if (!tc.engineSound) {
        tc.engineSound = &sourceOn(root, "engine_sound");
        tc.engineSound->loop = true;
        tc.engineSound->volume = 0.0f;
    }
    if (!tc.runSound) {
        engine::AudioSource& run = sourceOn(root, "run_sound");
        run.clip = sounds::runningNoise();
        run.loop = true;
        run.volume = 0.0f;
        run.pitch = 0.7f;
        run.play();
        tc.runSound = &run;
    }
    if (!tc.startMove) tc.startMove = sounds::startMove();
    if (!tc.engine717) tc.engine717 = sounds::engineHum();
    if (!tc.motorStart) tc.motorStart = sounds::motorStart();
}

}  // namespace

void buildLine(engine::Scene& scene) {
    const ln::LineTextures tex = ln::makeLineTextures();
    GameObject& root = trainRoot(scene);
    GameObject& front = *root.childByName(ln::kFrontRadar);
    const Vec3 railStart = root.position() - Vec3(0, ln::kRootAboveRail, 0);

    float entryX = 0.0f;
    GameObject& depotExit = ln::buildDepotExit(scene, tex, railStart, entryX);
    const float railY = railStart.y;
    const Vec3 stationAt{entryX + ln::kStationHalfLength, railY - ln::kStationRailY,
                         ln::kMainTrackZ - ln::kStationTrackZ};
    const ln::StationParts station = ln::buildStation(scene, tex, stationAt);
    // Every line starts with a straight tunnel, so it may wait beyond the first station from the start.
    GameObject& straight = ln::buildStraightTunnel(
        scene, tex, {stationAt.x + ln::kStationHalfLength + ln::kStrTunnelHalfLength - 0.77f, railY, ln::kMainTrackZ});
    GameObject& curved = ln::buildCurvedTunnel(scene, tex, {kParkedTurn.x, railY, kParkedTurn.z});
    GameObject& oborot =
        ln::buildTurnaround(scene, tex, {kParkedOborot.x, railY + ln::kOborotOffsetY, kParkedOborot.z});

    GameObject& line = scene.createObject(ln::kLine);
    GameObject& builderObject = line.createChild(ln::kWayBuilder);
    auto& wb = builderObject.addComponent<game::way_builder>();
    wb.trainFrontRadar = &front;
    wb.oborot = &oborot;
    wb.tunnelStreight = &straight;
    wb.tunnelWithTurn = &curved;
    wb.station = station.root;
    wb.startPositionStrTunnel = straight.childByName(ln::kStrTunnelEntry);
    wb.startPositionTunnelTurn = curved.childByName(ln::kTurnTunnelEntry);
    wb.startPositionStation = station.root->childByName(ln::kStationEntry);
    wb.stationRend = station.root->childByName(ln::kStationModel)->getComponent<engine::MeshRenderer>();
    wb.stationNameText = station.root->childByName(ln::kStationName)->getComponent<engine::TextMesh>();
    wb.ctrl_angar = scene.findObjectOfType<game::Control_angar>(true);
    wb.wallTexture = tex.walls;
    wb.platformTexture = tex.platforms;
    wb.headerTexture = tex.headers;
    wb.standingPpl = childrenOf(*station.root->childByName(ln::kStandingPeople));
    wb.ads_lite = station.root->childByName(ln::kAdsLite);
    wb.columnMaterial = station.columnMaterial;
    wb.headerMaterial = station.headerMaterial;

    station.root->childByName(ln::kStationClock)->getComponent<game::time>()->frontRadar = &front;

    auto* tc = root.getComponent<game::train_controller>();
    if (!tc) tc = &root.addComponent<game::train_controller>();
    wireController(*tc, root, depotExit, curved, wb);
}

}  // namespace content::general
