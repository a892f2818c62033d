// The run part of the driving scene: the station stop and its passengers, the block signal, the result
// window and the autopilot. It comes after the depot, the line, the driving screen and the cab, and
// wires itself to what they made (found by type), so every number of the run's layout lives here.
#include <array>
#include <cmath>
#include <vector>

#include "content/general/general_parts.h"
#include "content/general/line/line_layout.h"
#include "content/general/run/run_pieces.h"
#include "content/kit/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot.h"
#include "game/cab/continue_message.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/driving/sign_control.h"
#include "game/driving/signal_state.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_table.h"

namespace content::general {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace line = content::line;

// The run's screen draws over the driving screen and the cab panel; the result window over everything.
constexpr int kRunCanvasOrder = 20;
constexpr int kResultCanvasOrder = 40;

// When the line has not marked its stop window, it opens where the indicator starts to fill.
constexpr float kStopWindowLength = 35.0f;

// The signal's two spots are given in its holder's frame: 2.83 below and 8.07 to the right of the holder,
// so the holder sits that far above and to the left of the place beside the track where the signal stands.
constexpr float kSignalSpotY = -2.83f;
constexpr float kSignalSpotZ = -8.07f;
constexpr float kSignalBesideTrack = 2.3f;  // to the right of the track's middle, inside the tunnel wall
// The signal is first met at its second spot, so a straight tunnel shows it twice: 155 units apart.
constexpr float kSignalFirstMet = -61.7f;

// Passengers: the platform's eight stand along the platform's back, four of them there at first;
// each train's eight ride in the head car, four of them aboard at first.
constexpr int kShownAtFirst = 4;
constexpr float kPlatformBack = 3.6f;
constexpr float kPlatformTop = 1.1f;

game::stop_ctrl_and_ppl::Passengers takeEight(GameObject& holder) {
    game::stop_ctrl_and_ppl::Passengers out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = holder.child(i);
    return out;
}

game::stop_ctrl_and_ppl::Passengers platformPassengers(GameObject& station) {
    if (GameObject* given = station.childByName(line::kPlatformPeople); given && given->childCount() >= 8)
        return takeEight(*given);
    GameObject& holder = station.createChild(line::kPlatformPeople);
    std::array<Vec3, 8> places{};
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = {-30.0f + 8.5f * static_cast<float>(i), line::kStationRailY + kPlatformTop,
                     line::kStationTrackZ + kPlatformBack + (i % 2 == 0 ? 0.0f : 0.9f)};
    return run::passengers(holder, places, kShownAtFirst, 1u);
}

game::stop_ctrl_and_ppl::Passengers trainPassengers(engine::Scene& scene, GameObject& fallback,
                                                    const game::TrainInfo& t) {
    GameObject* car = scene.find(t.trainObject);
    GameObject& parent = car ? *car : fallback;
    if (GameObject* given = parent.childByName("salon_ppl"); given && given->childCount() >= 8)
        return takeEight(*given);
    GameObject& holder = parent.createChild("salon_ppl");
    std::array<Vec3, 8> places{};
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = {-7.0f + 2.0f * static_cast<float>(i), 0.15f, i % 2 == 0 ? -0.7f : 0.7f};
    return run::passengers(holder, places, kShownAtFirst, static_cast<unsigned>(t.id[3]));
}

// A short two-tone chime that tells the driver the train may leave.
engine::ClipPtr leaveSignal() {
    constexpr int rate = 22050;
    std::vector<float> samples(static_cast<size_t>(rate * 0.9f));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float f = t < 0.45f ? 880.0f : 660.0f;
        const float local = t < 0.45f ? t : t - 0.45f;
        samples[i] = 0.35f * std::sin(6.2831853f * f * t) * std::exp(-4.0f * local);
    }
    return engine::AudioClip::create("can_move_from_station", 1, rate, std::move(samples));
}

}  // namespace

void buildRun(engine::Scene& scene) {
    GameObject& runRoot = scene.createObject("run");
    GameObject& canvas = ui::canvas(scene, "RunCanvas", kRunCanvasOrder);
    GameObject& resultCanvas = ui::canvas(scene, "ResultCanvas", kResultCanvasOrder);

    const run::StopWindow window = run::stopWindow(canvas);
    GameObject& countText = run::passengerCount(canvas);
    const run::SignalDisplay display = run::signalDisplay(canvas);
    const run::ResultWindow result = run::resultWindow(resultCanvas);

    // What the earlier parts made.
    auto* builder = scene.findObjectOfType<game::way_builder>(true);
    auto* limits = scene.findObjectOfType<game::spd_ctrl_system>(true);
    auto* motion = scene.findObjectOfType<game::train_controller>(true);
    auto* speed = scene.findObjectOfType<game::spd_calculator>(true);
    auto* messages = scene.findObjectOfType<game::message_creator>(true);
    auto* panel = scene.findObjectOfType<game::trainSystemsControl>(true);
    auto* prepare = scene.findObjectOfType<game::train_prepare>(true);
    auto* depot = scene.findObjectOfType<game::Control_angar>(true);
    GameObject* front = scene.find(line::kFrontRadar);
    GameObject* station = builder ? builder->station : scene.find(line::kStation);
    engine::Button* doors = panel && panel->doorsButton ? panel->doorsButton->getComponent<engine::Button>() : nullptr;
    engine::Button* stationView =
        panel && panel->stationCameraButton ? panel->stationCameraButton->getComponent<engine::Button>() : nullptr;

    // The station's two markers of the stop: made here when the line has not placed them.
    GameObject* stopMarker = nullptr;
    GameObject* windowStart = nullptr;
    if (station) {
        stopMarker = station->childByName(line::kStopMarker);
        if (!stopMarker) {
            stopMarker = &station->createChild(line::kStopMarker);
            stopMarker->setLocalPosition({line::kStopMarkerX, 0.0f, 0.0f});
        }
        windowStart = station->childByName(line::kStopWindowStart);
        if (!windowStart) {
            windowStart = &station->createChild(line::kStopWindowStart);
            windowStart->setLocalPosition({line::kStopMarkerX - kStopWindowLength, 0.0f, 0.0f});
        }
    }

    // The station stop and the passengers.
    if (station && front && messages && limits && motion && builder && panel && doors && stationView) {
        GameObject& unit = runRoot.createChild("stop_control");
        auto& stop = unit.addComponent<game::stop_ctrl_and_ppl>();
        stop.doorsClsButton = doors;
        stop.st_cameraBtn = stationView;
        stop.msg_create = messages;
        stop.stopMarker = stopMarker;
        stop.trainFrontRadar = front;
        stop.startStationMarker = windowStart;
        stop.stopProgressWindow = window.window;
        stop.pipl_station = platformPassengers(*station);
        for (const game::TrainInfo& t : game::kTrains) *stop.trainPassengers(t.id) = trainPassengers(scene, runRoot, t);
        stop.ctrl_spd_fines = limits;
        stop.tr_ctrl_script = motion;
        stop.way_build = builder;
        stop.handle = window.handle->getComponent<engine::Image>();
        stop.audioUnit = &unit.addComponent<engine::AudioSource>();
        stop.audioUnit->volume = 0.8f;
        stop.canMoveFromStation = leaveSignal();
        stop.passangerCountText = countText.getComponent<engine::Text>();
        stop.trainSystemsControlScript = panel;
        builder->stop_pos = &stop;
        panel->stopPositionControlWindow = window.window;
    }

    // The block signal rides on the straight tunnel; a holder beside the track carries its two spots.
    GameObject* tunnel = builder ? builder->tunnelStreight : scene.find(line::kTunnelStraight);
    if (tunnel && limits && messages) {
        GameObject& spots = tunnel->createChild("signal_spots");
        spots.setLocalPosition({0.0f, -kSignalSpotY, -kSignalSpotZ - kSignalBesideTrack});
        GameObject& signal = run::blockSignal(spots);
        signal.setLocalPosition({kSignalFirstMet, kSignalSpotY, kSignalSpotZ});
        auto& control = signal.addComponent<game::sign_control>();
        control.forFines = limits;
        control.messageCreatorScript = messages;
        if (front) {
            auto& state = display.display->addComponent<game::signal_state>();
            state.mainText = display.text->getComponent<engine::Text>();
            state.mainImage = display.lamp->getComponent<engine::Image>();
            state.ControlScript = &control;
            state.signal_ = &signal;
            state.frontRadar = front;
        }
    }

    // The end of the run.
    GameObject* overPoint = scene.find(line::kOverPoint);
    if (overPoint && front && limits && speed && messages && panel && depot && builder) {
        GameObject& unit = runRoot.createChild("final_result");
        auto& end = unit.addComponent<game::final_result>();
        end.overPoint = overPoint;
        end.trainFrontRadar = front;
        end.allFines = &ui::textOf(*result.fines);
        end.allPassanger = &ui::textOf(*result.passengers);
        end.perCentText = &ui::textOf(*result.perCent);
        end.ballText = &ui::textOf(*result.mark);
        end.lineName = &ui::textOf(*result.lineName);
        end.controllerVal = panel->controllerText;
        end.controllerUpText = panel->controllerHeading;
        end.resultScore = &ui::textOf(*result.score);
        end.resultScoreMain = limits->scoreText;
        end.toMenu = &ui::buttonOf(*result.toMenu);
        end.controlleX = panel->controllerUp;
        end.controllerT = panel->controllerDown;
        end.resultWindow = result.window;
        end.settingsButton = depot->exitLine ? &depot->exitLine->gameObject() : &runRoot.createChild("no_settings");
        end.ctrl_angar = depot;
        end.msg_create = messages;
        end.fines_control = limits;
        end.sp_calc = speed;
        end.compressor = panel->compressorBg;
        end.system = panel->sysInformatorBg;
        end.background = result.background->getComponent<engine::Image>();
        // The line builder switches it on when it lays the turnaround.
        end.setEnabled(false);
        builder->final_script = &end;
    }

    // The autopilot, handed the train with the key P; it sees the screen and presses the cab's buttons.
    auto& pilot = runRoot.createChild("autopilot").addComponent<game::autopilot>();
    pilot.speedText = speed ? speed->spdValueText : nullptr;
    pilot.limitText = limits ? limits->maxSpdText : nullptr;
    if (messages && messages->messageWithInfoObject) {
        pilot.infoPanel = messages->messageWithInfoObject;
        GameObject* line = messages->messageWithInfoObject->child(1);
        pilot.infoMessage = line ? line->getComponent<engine::Text>() : nullptr;
    }
    pilot.startButton = prepare ? prepare->start_buttonObj : nullptr;
    if (panel) {
        pilot.controllerUp = panel->controllerUp;
        pilot.controllerDown = panel->controllerDown;
        pilot.controllerText = panel->controllerText;
    }
    pilot.doorsButton = doors;
    pilot.stopWindow = window.window;
    pilot.stopIndicator = window.window->getComponentInChildren<engine::Scrollbar>(true);
    pilot.stopHandle = window.handle->getComponent<engine::Image>();
    pilot.signalText = display.text->getComponent<engine::Text>();
    pilot.signalLamp = display.lamp->getComponent<engine::Image>();
    pilot.resultWindow = result.window;
    if (GameObject* stationStart = station ? station->childByName(line::kStationStart) : nullptr;
        stationStart && stopMarker)
        pilot.stationStartToStop = stopMarker->position().x - stationStart->position().x;
    if (auto* hint = scene.findObjectOfType<game::continue_message>(true)) {
        pilot.hintPanel = &hint->gameObject();
        pilot.hintRest = hint->marker1;
    }
    pilot.signalSideOffset = kSignalBesideTrack;
    engine::Input& input = scene.engine().input();
    if (input.keysFor(pilot.toggleAction).empty()) input.bind(pilot.toggleAction, "P");
}

}  // namespace content::general
