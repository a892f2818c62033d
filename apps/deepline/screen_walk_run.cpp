// The walk's run, played: the train prepared, the recorder tried while it stands, then the autopilot
// drives and the player takes the train back for the mistakes a new driver makes: standing short of
// the band, speeding through a station, braking too late, running through a red signal. Every
// message and display state shows where such a run gives it, and the run ends at the end of the line
// with its result and details.
#include "content/general/cab/cab_names.h"
#include "content/general/recorder/recorder_names.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/sign_control.h"
#include "game/review/best_run_race.h"
#include "screen_walk_driver.h"
#include "screen_walk_steps.h"

namespace deepline::tour {

namespace {

namespace cab = content::general::cab;
namespace rec = content::general::recorder;

// Game seconds the autopilot may take to the next thing it is waited for: a signal's whole cycle,
// or the way from one station to the next, with room to spare.
constexpr float kDrivingWait = 600.0f;
// A signal's cycle from green to red and back, game seconds, with a little to spare.
constexpr float kSignalCycle = 75.0f;
// How far short of the stop mark the player waits to run a red signal, metres: far enough back to
// be moving fast when the signal ahead turns red.
constexpr float kWaitShort = 60.0f;

// The message of this id, once it has shown, faded fully in.
bool settled(engine::Harness& h, bool shown) {
    if (shown) h.advance(1.2f);
    return shown;
}

// The train prepared, and the recorder tried while it stands before its first departure.
void addPreparationStops(Stops& stops) {
    const std::string ui = std::string(cab::kCanvas) + "/" + cab::kUi + "/";
    addStop(stops, "message_msg_start_1", [ui](engine::Harness& h) {
        WalkDriver d(h);
        return h.click(ui + cab::kStartButton) && settled(h, d.showing("@msg_start_1"));
    });
    addStop(stops, "message_msg_start_2", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, h.stepUntil([&] { return d.showing("@msg_start_2"); }, 30.0f));
    });
    // The air charged: the controller is released and the third start message shows.
    addStop(stops, "cab_prepared", [ui](engine::Harness& h) {
        WalkDriver d(h);
        const std::string up = ui + cab::kControllerBg + "/" + cab::kControllerUp;
        return settled(h, h.stepUntil([&] { return h.interactable(up) && d.showing("@msg_start_3"); }, 60.0f));
    });
    const std::string group = std::string(rec::kCanvas) + "/" + rec::kGroup + "/";
    const std::string panel = group + rec::kPanel + "/";
    addStop(stops, "recorder_open",
            [group](engine::Harness& h) { return clickAndSettle(h, group + rec::kMainButton); });
    addStop(stops, "recorder_recording_mode",
            [panel](engine::Harness& h) { return clickAndSettle(h, panel + rec::kSettingsButton); });
    addStop(stops, "recorder_counting_down", [panel](engine::Harness& h) {
        if (!h.click(panel + rec::kFirstButton)) return false;
        h.advance(0.3f);
        return true;
    });
    addStop(stops, "recorder_after_recording", [](engine::Harness& h) {
        h.advance(4.0f);
        return true;
    });
    addStop(stops, "recorder_closed", [group, panel](engine::Harness& h) {
        if (h.active(panel + rec::kSettingsButton) && h.interactable(panel + rec::kSettingsButton))
            h.click(panel + rec::kSettingsButton);
        return clickAndSettle(h, group + rec::kMainButton);
    });
    addExpertStops(stops);
}

// The first station: the autopilot brings the train in, the player takes it back and stands short of
// the band, moves up into it, lets the passengers change and leaves with the bonus.
void addFirstStationStops(Stops& stops) {
    // The player sets off: the run's clock starts, and the due line says how early the train is.
    addStop(stops, "due_early", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(
            h, d.drive([&] { d.hold(15); }, [&] { return d.speed() > 5 && d.dueStateReads("@due_early"); }, 30.0f));
    });
    // The race against the best run, ahead and behind by minutes and seconds.
    for (const long behind : {-754L, 754L})
        addStop(stops, behind < 0 ? "race_ahead" : "race_behind", [behind](engine::Harness& h) {
            auto* race = find<game::best_run_race>(h);
            if (!race || !race->panel || !race->raceText) return false;
            race->panel->setActive(true);
            race->raceText->text = game::best_run_race::line(behind, [&h](const char* id) { return text(h, id); });
            race->raceText->color = behind < 0 ? game::best_run_race::kAhead : game::best_run_race::kBehind;
            return true;
        });
    addStop(stops, "autopilot_driving", [](engine::Harness& h) {
        WalkDriver d(h);
        return d.autopilotUntil([&] { return d.speed() >= 30; }, 60.0f);
    });
    addStop(stops, "message_spd_warning_50", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.autopilotUntil([&] { return d.showing("@spd_warning_50"); }, kDrivingWait));
    });
    addStop(stops, "stop_distance", [](engine::Harness& h) {
        WalkDriver d(h);
        return d.autopilotUntil(
            [&] {
                const auto m = d.toStopMark();
                return m && *m <= 120.0f;
            },
            kDrivingWait);
    });
    // The player has the train now; the stop tone, switched on in the menu, beeps as the mark nears.
    addStop(stops, "stop_tone", [](engine::Harness& h) {
        WalkDriver d(h);
        d.toggleAutopilot();
        return d.drive([&] { d.hold(20); },
                       [&] {
                           const auto m = d.toStopMark();
                           return d.toneSounding() && m && *m <= 45.0f;
                       },
                       60.0f);
    });
    addStop(stops, "message_msg_stop_short", [](engine::Harness& h) {
        WalkDriver d(h);
        return d.standAt(20.0f, 20) && settled(h, d.showing("@msg_stop_short"));
    });
    addStop(stops, "message_msg_stop_in_band", [](engine::Harness& h) {
        WalkDriver d(h);
        return d.standAt(0.5f, 8) && settled(h, d.showing("@msg_stop_in_band"));
    });
    // Arrived before the train is due: the due line counts down to the departure.
    addStop(stops, "due_departure", [](engine::Harness& h) {
        WalkDriver d(h);
        return d.dueStateReads("@due_departs_in");
    });
    // The doors open and the passengers change.
    addStop(stops, "station_stop", [](engine::Harness& h) {
        WalkDriver d(h);
        if (!d.doorsUsable()) return false;
        d.pressDoors();
        h.advance(6.0f);
        return true;
    });
    // The exchange seen from the platform, as the station view shows it, then the cab again.
    const std::string ui = std::string(cab::kCanvas) + "/" + cab::kUi + "/";
    addStop(stops, "station_view",
            [ui](engine::Harness& h) { return clickAndSettle(h, ui + cab::kStationViewButton, 1.5f); });
    addStop(stops, "message_msg_nxt_station", [ui](engine::Harness& h) {
        WalkDriver d(h);
        return h.click(ui + cab::kCabViewButton) &&
               settled(h, h.stepUntil([&] { return d.showing("@msg_nxt_station"); }, 30.0f));
    });
}

// The signal on the way: it turns red ahead, warns, turns green as the train waits and is passed.
void addSignalStops(Stops& stops) {
    // The doors shut, the player waits at the platform for the signal ahead to turn red, as it does
    // on its cycle while the train stands far enough from it; should it not, the autopilot drives on
    // until a signal does.
    addStop(stops, "signal_red", [](engine::Harness& h) {
        WalkDriver d(h);
        d.pressDoors();
        auto red = [&] { return d.signal() == WalkDriver::Signal::Red; };
        return h.stepUntil(red, kSignalCycle) || d.autopilotUntil(red, kDrivingWait);
    });
    addStop(stops, "message_msg_correct_stop", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.autopilotUntil([&] { return d.showing("@msg_correct_stop"); }, kDrivingWait));
    });
    addStop(stops, "message_signal_warning", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.autopilotUntil([&] { return d.pictureShowing("@signal_warning"); }, kDrivingWait));
    });
    // The warning starts to fade the frame the signal turns green; the picture is the screen once it has gone,
    // and the stop fails if it stands on after its fade.
    addStop(stops, "signal_green", [](engine::Harness& h) {
        WalkDriver d(h);
        constexpr float kFadeOut = 1.0f / game::message_creator::kFadeRate + 0.5f;
        return d.autopilotUntil([&] { return d.signal() == WalkDriver::Signal::Green; }, kDrivingWait) &&
               h.stepUntil([&] { return !d.pictureShowing("@signal_warning"); }, kFadeOut);
    });
    addStop(stops, "signal_behind", [](engine::Harness& h) {
        WalkDriver d(h);
        return d.autopilotUntil([&] { return d.signal() == WalkDriver::Signal::Passed; }, kDrivingWait);
    });
}

// The autopilot drives until the next station's stop mark shows this near, then hands the train back.
bool takeOverBeforeStation(WalkDriver& d, float metres) {
    const bool near = d.autopilotUntil(
        [&] {
            const auto m = d.toStopMark();
            return m && *m > 0.0f && *m <= metres;
        },
        kDrivingWait);
    if (near) d.toggleAutopilot();
    return near;
}

// The next two stations, driven by the player: the first entered too fast and run through, the
// second braked for too late.
void addMistakeStops(Stops& stops) {
    addStop(stops, "message_spd_overspeed", [](engine::Harness& h) {
        WalkDriver d(h);
        return takeOverBeforeStation(d, 250.0f) &&
               settled(h, d.drive([&] { d.hold(53); }, [&] { return d.showing("@spd_overspeed"); }, 60.0f));
    });
    addStop(stops, "message_spd_fine", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.drive([&] { d.hold(60); }, [&] { return d.showing("@spd_fine"); }, 30.0f));
    });
    addStop(stops, "message_spd_ok", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.drive([&] { d.steer("T2"); }, [&] { return d.showing("@spd_ok"); }, 30.0f));
    });
    addStop(stops, "message_msg_missed_stop", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.drive([&] { d.hold(40); }, [&] { return d.showing("@msg_missed_stop"); }, 60.0f));
    });
    addStop(stops, "message_msg_stop_lost", [](engine::Harness& h) {
        WalkDriver d(h);
        return takeOverBeforeStation(d, 150.0f) && d.standAt(-12.0f, 25) && settled(h, d.showing("@msg_stop_lost"));
    });
}

// On to the end of the line: the curve, the station the train runs through, a red signal run
// through, the pause and the exit menu, the automatic brake and the result.
void addLineStops(Stops& stops) {
    addStop(stops, "message_spd_warning_35", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.autopilotUntil([&] { return d.showing("@spd_warning_35"); }, kDrivingWait));
    });
    addStop(stops, "pass_through_hint", [](engine::Harness& h) {
        WalkDriver d(h);
        return settled(h, d.autopilotUntil([&] { return d.passThroughHintShown(); }, kDrivingWait));
    });
    // A player who runs a red signal. A signal turns red only while the train is far from it, and
    // green again a while later, so the player waits short of the next platform, watches the signal
    // turn green, and leaves at full power just in time to be still far when it turns red and past
    // it before it turns green.
    addStop(stops, "message_signal_fine", [](engine::Harness& h) {
        WalkDriver d(h);
        if (!takeOverBeforeStation(d, 250.0f) || !d.standAt(kWaitShort, 30)) return false;
        const auto green = [&] { return d.signal() == WalkDriver::Signal::Green; };
        if (!h.stepUntil([&] { return !green(); }, kSignalCycle) || !h.stepUntil(green, kSignalCycle)) return false;
        const std::optional<float> lead = d.leadToRunTheRed();
        if (!lead) return false;
        h.advance(game::sign_control::kRedFrom - *lead);
        return settled(h, d.drive([&] { d.steer("X3"); }, [&] { return d.showing("@signal_fine"); }, 60.0f));
    });
    addStop(stops, "paused", [](engine::Harness& h) {
        WalkDriver d(h);
        d.autopilotUntil([] { return false; }, 3.0f);
        h.pressKey("Pause");
        h.advance(0.5f);
        return h.engine().time().paused();
    });
    addStop(stops, "exit_menu", [](engine::Harness& h) {
        h.pressKey("Pause");
        h.pressKey("Escape");
        h.advance(1.0f);
        return h.active("exit_canvas/exit_menu");
    });
    addStop(stops, "message_msg_autobrake", [](engine::Harness& h) {
        if (!clickAndSettle(h, "exit_canvas/exit_menu/Card/Back")) return false;
        auto* depot = find<game::Control_angar>(h);
        if (!depot) return false;
        writeEarlierRun(h, depot->lineIndex, 100);
        WalkDriver d(h);
        return settled(h, d.autopilotUntil([&] { return d.showing("@msg_autobrake"); }, 4.0f * kDrivingWait));
    });
    addStop(stops, "result", [](engine::Harness& h) {
        const bool shown = h.stepUntil([&] { return h.active("ResultCanvas/result_window"); }, 60.0f);
        h.advance(2.0f);
        return shown;
    });
    addStop(stops, "result_details", [](engine::Harness& h) {
        return clickAndSettle(h, "ResultCanvas/result_window/panel/details") &&
               h.active("ResultCanvas/result_window/details_page");
    });
}

}  // namespace

void addRunStops(Stops& stops) {
    addPreparationStops(stops);
    addFirstStationStops(stops);
    addSignalStops(stops);
    addMistakeStops(stops);
    addLineStops(stops);
}

}  // namespace deepline::tour
