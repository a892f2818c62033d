// The run part of the driving scene: the station stop and its passengers, the block signal, the result
// window and the autopilot. It comes after the depot, the line, the driving screen and the cab, and
// wires itself to what they made (found by type), so every number of the run's layout lives here.
#include <array>
#include <cmath>
#include <vector>

#include "content/general/depot/depot_names.h"
#include "content/general/general_parts.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sounds.h"
#include "content/general/run/run_pieces.h"
#include "content/kit/ui_kit.h"
#include "content/kit/wiring.h"
#include "content/trains/train_model.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot.h"
#include "game/cab/cab_input.h"
#include "game/cab/continue_message.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"
#include "game/controls/cab_actions.h"
#include "game/depot/control_angar.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/exchange_walk.h"
#include "game/driving/final_result.h"
#include "game/driving/line_track.h"
#include "game/driving/overspeed_tone.h"
#include "game/driving/run_timetable.h"
#include "game/driving/sign_control.h"
#include "game/driving/sign_layout.h"
#include "game/driving/signal_state.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/stop_tone.h"
#include "game/driving/train_controller.h"
#include "game/driving/vigilance_device.h"
#include "game/driving/way_builder.h"
#include "game/frontend/follow_active.h"
#include "game/review/best_run_race.h"
#include "game/review/run_inputs.h"
#include "game/review/run_review.h"
#include "game/review/run_review_page.h"
#include "game/review/run_trace.h"
#include "game/shared/stored_sound.h"
#include "game/shared/train_id.h"
#include "game/shared/train_table.h"

namespace content::general {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace line = content::line;

// The run's panels draw over the driving screen and the cab panel; the result window over everything.
constexpr int kRunCanvasOrder = 20;
constexpr int kResultCanvasOrder = 40;

// The signal's holder stands beside the track, that far to the right of its middle, inside the tunnel wall.
constexpr float kSignalBesideTrack = 2.3f;

// The exchange's passengers: the platform's eight wait by the head car's doors, each train's eight
// ride in its head car, each seen only from inside it (its glass hides it from outside).
game::stop_ctrl_and_ppl::Passengers platformPassengers(GameObject& station) {
    GameObject& holder = station.createChild(line::kPlatformPeople);
    return run::passengers(holder, run::platformPlaces(), run::kOnPlatformAtFirst);
}

game::stop_ctrl_and_ppl::Passengers trainPassengers(const kit::Wiring& w, GameObject& car, const game::TrainInfo& t) {
    GameObject& frame = w.child(car, trains::kModelFrameName);
    auto& inside = w.componentOf<engine::MeshRenderer>(w.child(frame, trains::kInteriorName));
    GameObject& holder = frame.createChild(run::kSalonPeople);
    return run::passengers(holder, run::saloonPlaces(t.look), run::kAboardAtFirst, &inside);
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

// A source of the run's effects, whose volume slider governs it.
engine::AudioSource* effectsSource(GameObject& on, float volume) {
    auto& source = on.addComponent<engine::AudioSource>();
    source.group = game::kSoundGroupEffects;
    source.volume = volume;
    return &source;
}

}  // namespace

void buildRun(engine::Scene& scene) {
    const kit::Wiring w(scene, "run");
    // What the earlier parts made.
    auto& builder = w.component<game::way_builder>();
    auto& limits = w.component<game::spd_ctrl_system>();
    auto& motion = w.component<game::train_controller>();
    auto& speed = w.component<game::spd_calculator>();
    auto& messages = w.component<game::message_creator>();
    auto& panel = w.component<game::trainSystemsControl>();
    auto& prepare = w.component<game::train_prepare>();
    auto& depot = w.component<game::Control_angar>();
    auto& hint = w.component<game::continue_message>();
    GameObject& front = w.object(line::kFrontRadar);
    GameObject& station = w.given(builder.station, "way_builder.station");
    GameObject& tunnel = w.given(builder.tunnelStreight, "way_builder.tunnelStreight");
    GameObject& overPoint = w.object(line::kOverPoint);
    GameObject& stopMarker = w.child(station, line::kStopMarker);
    GameObject& windowStart = w.child(station, line::kStopWindowStart);
    GameObject& stationStart = w.child(station, line::kStationStart);
    auto& doors = w.componentOf<engine::Button>(w.given(panel.doorsButton, "trainSystemsControl.doorsButton"));
    auto& stationView =
        w.componentOf<engine::Button>(w.given(panel.stationCameraButton, "trainSystemsControl.stationCameraButton"));
    GameObject& infoPanel = w.given(messages.messageWithInfoObject, "message_creator.messageWithInfoObject");
    auto& infoLine = w.componentOf<engine::Text>(w.child(infoPanel, 1));
    GameObject& settingsButton = w.given(depot.exitLine, "Control_angar.exitLine").gameObject();
    GameObject& runUi = w.child(depot.gameObject(), depot::kRunUi);

    // The run's panels draw on a canvas of their own, over the driving screen and the cab panel, and
    // are there only while the depot shows the run's interface: never over the depot hall.
    GameObject& runRoot = scene.createObject("run");
    // The run's input log, first of the run's parts so that it has begun before any of them draws at
    // random, and so that the review at the end reads the log with its own frame in it.
    auto& inputs = runRoot.createChild("run_inputs").addComponent<game::run_inputs>();
    inputs.depot = &depot;
    GameObject& runCanvas = ui::canvas(scene, "RunCanvas", kRunCanvasOrder);
    runCanvas.addComponent<game::FollowActive>().target = &runUi;
    GameObject& canvas = ui::fill(runCanvas, "run_panels");
    GameObject& resultCanvas = ui::canvas(scene, "ResultCanvas", kResultCanvasOrder);
    const run::StopWindow window = run::stopWindow(canvas);
    GameObject& countText = run::passengerCount(canvas);
    const run::SignalDisplay display = run::signalDisplay(canvas);
    const run::ResultWindow result = run::resultWindow(resultCanvas);

    // The station stop and the passengers.
    {
        GameObject& unit = runRoot.createChild("stop_control");
        auto& stop = unit.addComponent<game::stop_ctrl_and_ppl>();
        stop.doorsClsButton = &doors;
        stop.st_cameraBtn = &stationView;
        stop.msg_create = &messages;
        stop.stopMarker = &stopMarker;
        stop.trainFrontRadar = &front;
        stop.startStationMarker = &windowStart;
        stop.stationStart = &stationStart;
        stop.stopProgressWindow = window.window;
        stop.pipl_station = platformPassengers(station);
        for (const game::TrainInfo& t : game::kTrains)
            *stop.trainPassengers(t.id) = trainPassengers(w, w.object(t.trainObject), t);
        stop.ctrl_spd_fines = &limits;
        stop.tr_ctrl_script = &motion;
        stop.way_build = &builder;
        stop.handle = &w.componentOf<engine::Image>(*window.handle);
        stop.audioUnit = &unit.addComponent<engine::AudioSource>();
        stop.audioUnit->volume = 0.8f;
        stop.canMoveFromStation = leaveSignal();
        stop.passangerCountText = &w.componentOf<engine::Text>(countText);
        stop.trainSystemsControlScript = &panel;
        builder.stop_pos = &stop;
        w.component<game::stop_and_limit_distances>().stop = &stop;
        w.component<game::run_timetable>().stop = &stop;
        panel.stopPositionControlWindow = window.window;

        // The passengers it shows walk through the doors; after the exchange's step, so that one shown
        // starts from where its partner was hidden in the same frame.
        auto& walk = unit.createChild("exchange_walk").addComponent<game::exchange_walk>();
        walk.stop = &stop;
        for (const game::TrainInfo& t : game::kTrains) {
            GameObject& frame = w.child(w.object(t.trainObject), trains::kModelFrameName);
            walk.doorways[static_cast<size_t>(*game::carouselIndexOf(t.id))] = run::doorways(frame, t.look);
        }
    }

    // The block signal rides on the straight tunnel; a holder beside the track carries its two spots,
    // given in its frame, so the holder sits as far above and to the left of the signal's place.
    {
        namespace spots = game::sign_layout;
        GameObject& holder = tunnel.createChild("signal_spots");
        holder.setLocalPosition({0.0f, -spots::kSecondPosition.y, -spots::kSecondPosition.z - kSignalBesideTrack});
        GameObject& signal = run::blockSignal(holder);
        signal.setLocalPosition(spots::kSecondPosition);
        auto& control = signal.addComponent<game::sign_control>();
        inputs.signal = &control;
        control.forFines = &limits;
        control.messageCreatorScript = &messages;
        auto& state = display.display->addComponent<game::signal_state>();
        state.mainText = &w.componentOf<engine::Text>(*display.text);
        state.mainImage = &w.componentOf<engine::Image>(*display.lamp);
        state.ControlScript = &control;
        state.signal_ = &signal;
        state.frontRadar = &front;
        state.track = &w.component<game::line_track>();
    }

    game::vigilance_device* pilotVigilance = nullptr;

    // The run's trace, for the review at the end.
    game::run_trace* traced = nullptr;
    {
        auto& trace = runRoot.createChild("run_trace").addComponent<game::run_trace>();
        traced = &trace;
        trace.limits = &limits;
        trace.speed = &speed;
        trace.motion = &motion;
        trace.stop = scene.findObjectOfType<game::stop_ctrl_and_ppl>(true);
        trace.distances = &w.component<game::stop_and_limit_distances>();
        trace.signal = scene.findObjectOfType<game::sign_control>(true);
        trace.frontRadar = &front;
        trace.timetable = &w.component<game::run_timetable>();
    }

    // The race against the best run, under the distances.
    game::best_run_race* raced = nullptr;
    {
        const run::RacePanel shown = run::racePanel(canvas);
        auto& race = runRoot.createChild("best_run_race").addComponent<game::best_run_race>();
        raced = &race;
        race.trace = traced;
        race.timetable = &w.component<game::run_timetable>();
        race.depot = &depot;
        race.panel = shown.panel;
        race.raceText = &ui::textOf(*shown.text);
    }

    // The end of the run.
    {
        GameObject& unit = runRoot.createChild("final_result");
        auto& end = unit.addComponent<game::final_result>();
        end.overPoint = &overPoint;
        end.trainFrontRadar = &front;
        end.allFines = &ui::textOf(*result.fines);
        end.allPassanger = &ui::textOf(*result.passengers);
        end.perCentText = &ui::textOf(*result.perCent);
        end.ballText = &ui::textOf(*result.mark);
        end.lineName = &ui::textOf(*result.lineName);
        end.controllerVal = panel.controllerText;
        end.controllerUpText = panel.controllerHeading;
        end.resultScore = &ui::textOf(*result.score);
        end.resultScoreMain = limits.scoreText;
        end.toMenu = &ui::buttonOf(*result.toMenu);
        end.controlleX = panel.controllerUp;
        end.controllerT = panel.controllerDown;
        end.resultWindow = result.window;
        end.settingsButton = &settingsButton;
        end.ctrl_angar = &depot;
        end.msg_create = &messages;
        end.fines_control = &limits;
        end.sp_calc = &speed;
        end.compressor = panel.compressorBg;
        end.background = &w.componentOf<engine::Image>(*result.background);
        // The line builder switches it on when it lays the turnaround.
        end.setEnabled(false);
        builder.final_script = &end;

        // The review: the record and the plot of the run once the window opens.
        auto& review = runRoot.createChild("run_review").addComponent<game::run_review>();
        review.trace = traced;
        review.end = &end;
        review.limits = &limits;
        review.depot = &depot;
        review.timetable = &w.component<game::run_timetable>();
        review.race = raced;
        review.inputs = &inputs;

        auto& details = result.window->addComponent<game::run_review_page>();
        details.review = &review;
        details.resultWindow = result.window;
        details.okButton = &ui::buttonOf(*result.toMenu);
        details.detailsButton = &ui::buttonOf(*result.details);
        details.backButton = &ui::buttonOf(*result.back);
        details.page = result.page;
        details.plot = &w.componentOf<engine::Image>(*result.plot);
        details.fines = &ui::textOf(*result.fineRows);
        details.stationsCaption = &ui::textOf(*result.stationsCaption);
        for (size_t c = 0; c < details.stations.size(); ++c) {
            const auto& cells = result.stations[c];
            details.stations[c] = {&ui::textOf(*cells.where), &ui::textOf(*cells.out), &ui::textOf(*cells.in),
                                   &ui::textOf(*cells.kept)};
        }
        details.newBest = &ui::textOf(*result.newBest);
        details.punctuality = &ui::textOf(*result.punctuality);
        details.level = &ui::textOf(*result.level);
    }

    // The stop tone counts the same distance as the screen, and sounds only while the run's interface
    // is up (under the driving screen, never in the depot) and until the run's end brakes the train.
    {
        auto& distances = w.component<game::stop_and_limit_distances>();
        GameObject& unit = distances.gameObject().createChild("stop_tone");
        auto& tone = unit.addComponent<game::stop_tone>();
        tone.distances = &distances;
        tone.stop = &w.component<game::stop_ctrl_and_ppl>();
        tone.runEnd = &w.component<game::final_result>();
        tone.audioUnit = effectsSource(unit, 0.6f);
        tone.beep = sounds::stopToneBeep();
        tone.steady = sounds::stopToneSteady();
    }

    // The run's challenge level: the overspeed tone, the vigilance device, the early departures' fine, and
    // the rules that switch them on as the level says when the run begins.
    {
        auto& distances = w.component<game::stop_and_limit_distances>();
        auto& timetable = w.component<game::run_timetable>();
        auto& end = w.component<game::final_result>();
        GameObject& unit = runRoot.createChild("challenge");
        auto& overspeed = unit.createChild("overspeed_tone").addComponent<game::overspeed_tone>();
        overspeed.limits = &limits;
        overspeed.speed = &speed;
        overspeed.runEnd = &end;
        overspeed.audioUnit = effectsSource(overspeed.gameObject(), 0.5f);
        overspeed.chime = sounds::overspeedChime();

        const run::VigilanceDisplay lamp = run::vigilanceDisplay(canvas);
        auto& vigilance = unit.createChild("vigilance").addComponent<game::vigilance_device>();
        vigilance.motion = &motion;
        vigilance.panel = &panel;
        vigilance.limits = &limits;
        vigilance.msg_create = &messages;
        vigilance.runEnd = &end;
        vigilance.display = lamp.display;
        vigilance.answer = &ui::buttonOf(*lamp.display);
        vigilance.lamp = &w.componentOf<engine::Image>(*lamp.lamp);
        vigilance.audioUnit = effectsSource(vigilance.gameObject(), 0.7f);
        vigilance.rising = sounds::vigilanceTone();
        // Its key and pad button press its button, as the cab's keys press theirs.
        w.component<game::cab_input>().presses.push_back({game::cab_actions::kVigilance, vigilance.answer});
        timetable.msg_create = &messages;

        auto& rules = unit.addComponent<game::challenge_rules>();
        rules.depot = &depot;
        rules.tone = &w.component<game::stop_tone>();
        rules.distances = &distances;
        rules.overspeed = &overspeed;
        rules.vigilance = &vigilance;
        rules.timetable = &timetable;
        w.component<game::run_review>().rules = &rules;
        auto& trace = w.component<game::run_trace>();
        trace.vigilance = &vigilance;
        pilotVigilance = &vigilance;
    }

    // The autopilot, handed the train with the key P; it sees the screen and presses the cab's buttons.
    auto& pilot = runRoot.createChild("autopilot").addComponent<game::autopilot>();
    pilot.speedText = speed.spdValueText;
    pilot.limitText = limits.maxSpdText;
    pilot.infoPanel = &infoPanel;
    pilot.infoMessage = &infoLine;
    pilot.startButton = prepare.start_buttonObj;
    pilot.controllerUp = panel.controllerUp;
    pilot.controllerDown = panel.controllerDown;
    pilot.controllerText = panel.controllerText;
    pilot.doorsButton = &doors;
    pilot.doorsIndicator = &w.componentOf<engine::Text>(w.child(doors.gameObject(), "indicator"));
    engine::GameObject& cabView = w.given(panel.trainCabCameraButton, "trainSystemsControl.trainCabCameraButton");
    pilot.cabViewButton = &w.componentOf<engine::Button>(cabView);
    pilot.cabViewIndicator = &w.componentOf<engine::Text>(w.child(cabView, "indicator"));
    pilot.stopWindow = window.window;
    pilot.stopIndicator = window.window->getComponentInChildren<engine::Scrollbar>(true);
    pilot.stopHandle = &w.componentOf<engine::Image>(*window.handle);
    pilot.signalText = &w.componentOf<engine::Text>(*display.text);
    pilot.signalLamp = &w.componentOf<engine::Image>(*display.lamp);
    pilot.resultWindow = result.window;
    pilot.stationStartToStop = stopMarker.position().x - stationStart.position().x;
    pilot.drivingSign = &run::autopilotSign(canvas);
    pilot.hintPanel = &hint.gameObject();
    pilot.dueState = w.component<game::run_timetable>().stateText;
    pilot.vigilanceButton = pilotVigilance->answer;
    pilot.vigilanceLamp = pilotVigilance->lamp;
    // The autopilot's and the result window's keys are bound with the cab's, from the control table.
}

}  // namespace content::general
