// The line part of the driving scene: the four sections, the depot exit, the line builder and the train's
// controller, wired to the sections' markers and points.
#include <string>

#include "content/general/general_parts.h"
#include "content/general/line/line_articulation.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sections.h"
#include "content/general/line/line_sounds.h"
#include "content/kit/wiring.h"
#include "content/trains/train_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/depot/control_angar.h"
#include "game/driving/coupled_car.h"
#include "game/driving/line_track.h"
#include "game/driving/station_style.h"
#include "game/driving/time.h"
#include "game/driving/track_section.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_table.h"

namespace content::general {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace ln = content::line;

// Where the line's pieces wait until the line builder lays them: far behind the start.
constexpr Vec3 kParkedTurn{-6000.0f, 0.0f, -6000.0f};
constexpr Vec3 kParkedOborot{-4000.0f, 0.0f, 0.0f};
engine::AudioSource& sourceOn(GameObject& root, const char* name) {
    return root.createChild(name).addComponent<engine::AudioSource>();
}

std::vector<GameObject*> childrenOf(GameObject& parent) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i));
    return out;
}

void wireController(const kit::Wiring& w, game::train_controller& tc, GameObject& root, GameObject& depotExit,
                    GameObject& curved, game::way_builder& wb) {
    tc.wayPoints = childrenOf(w.child(depotExit, ln::kDepotExitPoints));
    tc.wayPointsTurnRight = childrenOf(w.child(curved, ln::kTurnRightPoints));
    tc.wayPointsTurnLeft = childrenOf(w.child(curved, ln::kTurnLeftPoints));
    tc.w_build = &wb;
    tc.audioUnit = &sourceOn(root, "train_audio");
    tc.engineSound = &sourceOn(root, "engine_sound");
    tc.engineSound->loop = true;
    tc.engineSound->volume = 0.0f;
    engine::AudioSource& run = sourceOn(root, "run_sound");
    run.clip = sounds::runningNoise();
    run.loop = true;
    run.volume = 0.0f;
    run.pitch = 0.7f;
    run.play();
    tc.runSound = &run;
    tc.startMove = sounds::startMove();
    tc.engine717 = sounds::engineHum();
    tc.motorStart = sounds::motorStart();
}

// The cab handles of the depot's trains, one field of the controller for each kind of handle; the
// controller poses the selected train's.
void wireHandles(const kit::Wiring& w, game::train_controller& tc) {
    for (const game::TrainInfo& t : game::kTrains) {
        if (t.handleKind == game::HandleKind::None) continue;
        GameObject& car = w.object(t.trainObject);
        GameObject* handle = content::trains::controllerHandleOf(car, t);
        if (!handle) w.fail("object not found: " + std::string(t.handle) + " (relative to " + car.path() + ")");
        *tc.handleField(t.handleKind) = handle;
    }
}

}  // namespace

void buildLine(engine::Scene& scene) {
    const kit::Wiring w(scene, "line");
    // The train's root, its car anchors and its front, as the depot made them.
    GameObject& root = w.object(ln::kTrainRoot);
    GameObject& front = w.child(root, ln::kFrontRadar);
    auto& depot = w.component<game::Control_angar>();
    const Vec3 railStart = root.position() - Vec3(0, ln::kRootAboveRail, 0);

    float entryX = 0.0f;
    GameObject& depotExit = ln::buildDepotExit(scene, railStart, entryX);
    const float railY = railStart.y;
    const Vec3 stationAt{entryX + ln::kStationHalfLength, railY - ln::kStationRailY,
                         ln::kMainTrackZ - ln::kStationTrackZ};
    const ln::StationParts station = ln::buildStation(scene, stationAt);
    // Every line starts with a straight tunnel, so it may wait beyond the first station from the start.
    GameObject& straight = ln::buildStraightTunnel(
        scene, {stationAt.x + ln::kStationHalfLength + ln::kStrTunnelHalfLength - 0.77f, railY, ln::kMainTrackZ});
    GameObject& curved = ln::buildCurvedTunnel(scene, {kParkedTurn.x, railY, kParkedTurn.z});
    GameObject& oborot = ln::buildTurnaround(scene, {kParkedOborot.x, railY + ln::kOborotOffsetY, kParkedOborot.z});

    GameObject& line = scene.createObject(ln::kLine);
    // The track as laid, through every section, for the distances a driver reads.
    auto& track = line.addComponent<game::line_track>();
    for (GameObject* section : {&depotExit, station.root, &straight, &curved, &w.child(oborot, ln::kOborotModel)})
        track.sections.push_back(&w.componentOf<game::track_section>(*section));
    GameObject& builderObject = line.createChild(ln::kWayBuilder);
    auto& wb = builderObject.addComponent<game::way_builder>();
    wb.trainFrontRadar = &front;
    wb.oborot = &oborot;
    wb.tunnelStreight = &straight;
    wb.tunnelWithTurn = &curved;
    wb.station = station.root;
    wb.startPositionStrTunnel = &w.child(straight, ln::kStrTunnelEntry);
    wb.startPositionTunnelTurn = &w.child(curved, ln::kTurnTunnelEntry);
    wb.startPositionStation = &w.child(*station.root, ln::kStationEntry);
    wb.stationRend = &w.componentOf<engine::MeshRenderer>(w.child(*station.root, ln::kStationModel));
    wb.stationSize = ln::kStationLaidHalf;
    wb.tunnelStrSize = ln::kStrTunnelLaidHalf;
    wb.tunnelTurnSize = ln::kTurnTunnelLaidHalf;
    wb.stationNameText = &w.componentOf<engine::TextMesh>(w.child(*station.root, ln::kStationName));
    wb.ctrl_angar = &depot;
    const ln::LineTextures& tex = ln::lineTextures(scene.engine());
    wb.wallTexture = tex.walls;
    wb.platformTexture = tex.platforms;
    wb.headerTexture = tex.headers;
    wb.standingPpl = childrenOf(w.child(*station.root, ln::kStandingPeople));
    wb.ads_lite = &w.child(*station.root, ln::kAdsLite);
    wb.columnMaterial = station.columnMaterial;
    wb.headerMaterial = station.headerMaterial;

    w.componentOf<game::time>(w.child(*station.root, ln::kStationClock)).frontRadar = &front;
    w.componentOf<game::station_style>(w.child(*station.root, ln::kStationDress)).ctrl_angar = &depot;

    auto& tc = root.addComponent<game::train_controller>();
    wireController(w, tc, root, depotExit, curved, wb);
    wireHandles(w, tc);
    // After the controller, so the second car follows where the root has just moved.
    root.addComponent<game::coupled_car>().car = &w.child(root, ln::kCarAnchor);
    ln::wireArticulation(w, root, depotExit, curved);
}

}  // namespace content::general
