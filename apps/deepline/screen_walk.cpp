// The stops of the walk, front end first, then the depot and a run.
#include "screen_walk.h"

#include <filesystem>
#include <vector>

#include "content/game_scenes.h"
#include "content/general/cab/cab_names.h"
#include "content/general/recorder/recorder_names.h"
#include "content/translations/builtin_translations.h"
#include "content/translations/translation_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/platform/safe_file.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot.h"
#include "game/cab/continue_message.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/driving/signal_state.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/stop_tone.h"
#include "game/driving/train_controller.h"
#include "game/review/run_record.h"
#include "game/shared/metre.h"
#include "game/shared/train_table.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"
#include "game/texts/translation_file.h"

namespace deepline::tour {

namespace {

std::string sceneName(engine::Harness& h) {
    return h.scene() ? h.scene()->name() : "";
}

bool reach(engine::Harness& h, const std::string& name, float maxSeconds = 20.0f) {
    if (!h.stepUntil([&] { return sceneName(h) == name; }, maxSeconds)) return false;
    h.advance(1.5f);  // fades and slides settle
    return true;
}

bool clickAndSettle(engine::Harness& h, const std::string& path, float seconds = 1.0f) {
    if (!h.click(path)) return false;
    h.advance(seconds);
    return true;
}

template <class T>
T* find(engine::Harness& h) {
    return h.engine().scenes().findObjectOfType<T>(true);
}

// Puts the train on the main track before the first station, the stop mark that many metres ahead.
bool moveToStopDistance(const game::stop_and_limit_distances& distances, float metres) {
    if (!distances.stop || !distances.stop->stopMarker) return false;
    const float mark = distances.stop->stopMarker->position().x - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker;
    const float x = mark - metres / game::metresPerUnit(game::Control_angar::currentTrain);
    engine::GameObject& train = distances.motion->gameObject();
    train.setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    const engine::Vec3 front = distances.trainFrontRadar->position();
    train.setPosition(train.position() + engine::Vec3(x - front.x, 0, game::train_controller::kMainTrackZ - front.z));
    return true;
}

std::string text(engine::Harness& h, const char* id) {
    return game::hubText(h.engine(), id);
}

// A record of an earlier run of the train on line 1 with this score, and the timetable kept at the
// stations given (their lateness in seconds).
void writeEarlierRun(engine::Harness& h, int score, const std::vector<int>& late = {}, const char* name = "earlier") {
    const game::RunResult earlier{game::Control_angar::currentTrain, 1, 0, 0, score, 0, 1};
    game::RunBreakdown kept;
    for (int l : late) kept.timings.push_back({.due = 60, .arrived = 60 + l, .late = l, .stop = true});
    const std::filesystem::path runs = h.engine().dataFolder() / game::kRunsFolder;
    std::filesystem::create_directories(runs);
    engine::writeFileReplacing(runs / ("run-20000101000000-" + std::string(name) + "-line1.json"),
                               game::recordJson("2000-01-01T00:00:00Z", earlier, kept, {}, {}));
}

// The run's states: prepared, every message, the signal display's states, a station stop, the
// recorder, the autopilot, the pause, the exit menu and the result window. States that only a long drive reaches are
// set on the component that shows them, as its own logic would, and measured before another frame runs.
void addRunStops(std::vector<Stop>& stops) {
    auto add = [&](std::string name, std::function<bool(engine::Harness&)> f) {
        stops.push_back({std::move(name), std::move(f)});
    };
    namespace cab = content::general::cab;
    const std::string ui = std::string(cab::kCanvas) + "/" + cab::kUi + "/";
    add("cab_prepared", [ui](engine::Harness& h) {
        if (!h.click(ui + cab::kStartButton)) return false;
        const std::string up = ui + cab::kControllerBg + "/" + cab::kControllerUp;
        return h.stepUntil([&] { return h.interactable(up); }, 60.0f);
    });
    struct Message {
        const char* kind;
        const char* id;
        int type;
    };
    // Every message of the run, by the kind of its icon; the last one is the picture message.
    const Message messages[] = {
        {"info", "@msg_start_1", 0},       {"info", "@msg_start_2", 0},     {"info", "@msg_start_3", 0},
        {"bonus", "@msg_correct_stop", 0}, {"info", "@msg_nxt_station", 0}, {"allert", "@spd_warning_50", 0},
        {"allert", "@spd_warning_35", 0},  {"allert", "@spd_overspeed", 0}, {"info", "@spd_ok", 0},
        {"fine", "@spd_fine", 0},          {"fine", "@signal_fine", 0},     {"allert", "@msg_autobrake", 0},
        {"info", "@msg_stop_short", 0},    {"allert", "@msg_stop_lost", 0}, {"info", "@msg_stop_in_band", 0},
        {"info", "@signal_warning", 1},
    };
    for (const Message& m : messages)
        add(std::string("message_") + (m.id + 1), [m](engine::Harness& h) {
            auto* messages = find<game::message_creator>(h);
            if (!messages) return false;
            messages->createMessage(m.kind, text(h, m.id), m.type);
            h.advance(1.5f);
            return true;
        });
    struct Signal {
        const char* name;
        const char* id;
        engine::Color lamp;
    };
    const Signal signals[] = {{"signal_green", "@signal_green_txt", game::signal_state::kGreenLamp},
                              {"signal_red", "@signal_red_txt", game::signal_state::kRedLamp},
                              {"signal_behind", "@signal_connection", game::signal_state::kNoLamp}};
    for (const Signal& sig : signals)
        add(sig.name, [sig](engine::Harness& h) {
            auto* display = find<game::signal_state>(h);
            if (!display || !display->mainText || !display->mainImage) return false;
            h.advance(0.5f);
            // The longest distance the display shows, four digits.
            display->mainText->text = text(h, sig.id);
            if (std::string_view(sig.id) != "@signal_connection")
                display->mainText->text += " (1250\u00A0" + text(h, "@distance_unit") + ")";
            display->mainImage->color = sig.lamp;
            return true;
        });
    add("station_stop", [](engine::Harness& h) {
        auto* stop = find<game::stop_ctrl_and_ppl>(h);
        if (!stop || !stop->stopProgressWindow) return false;
        h.advance(0.5f);
        stop->stopProgressWindow->setActive(true);
        return true;
    });
    // The train brought near the station's stop mark: the stop distance counts down on the screen.
    add("stop_distance", [](engine::Harness& h) {
        auto* distances = find<game::stop_and_limit_distances>(h);
        if (!distances || !distances->trainFrontRadar || !distances->motion) return false;
        if (!moveToStopDistance(*distances, 120.0f)) return false;
        h.advance(0.2f);
        return true;
    });
    // The train set off: the run's clock runs, and the due line says how early the train is.
    add("due_early", [](engine::Harness& h) {
        auto* distances = find<game::stop_and_limit_distances>(h);
        if (!distances || !distances->motion) return false;
        distances->motion->expFloat = 0.1f;
        h.step();
        distances->motion->expFloat = 0.0f;
        h.advance(1.2f);
        return true;
    });
    // Nearer still, within the stop tone's reach: switched on in the sound dialog, it beeps.
    add("stop_tone", [](engine::Harness& h) {
        auto* tone = find<game::stop_tone>(h);
        if (!tone || !tone->distances || !tone->audioUnit) return false;
        if (!moveToStopDistance(*tone->distances, 30.0f)) return false;
        const bool beeped =
            h.stepUntil([&] { return tone->audioUnit->isPlaying() && tone->audioUnit->clip == tone->beep; }, 2.0f);
        h.advance(0.2f);
        return beeped;
    });
    // Standing in the stop window, arrived long before the train is due: the due line counts down to
    // the departure.
    add("due_departure", [](engine::Harness& h) {
        h.advance(0.5f);
        return true;
    });
    // The fifth line's hint at a station the train runs through without stopping.
    add("pass_through_hint", [](engine::Harness& h) {
        auto* hint = find<game::continue_message>(h);
        if (!hint || !hint->marker1) return false;
        hint->canShow = true;
        h.advance(1.5f);
        return true;
    });
    namespace rec = content::general::recorder;
    const std::string group = std::string(rec::kCanvas) + "/" + rec::kGroup + "/";
    const std::string panel = group + rec::kPanel + "/";
    add("recorder_open", [group](engine::Harness& h) {
        // Away from the station again, the hint back at its rest.
        if (auto* stop = find<game::stop_ctrl_and_ppl>(h)) stop->stopProgressWindow->setActive(false);
        if (auto* hint = find<game::continue_message>(h)) {
            hint->canShow = false;
            hint->standBy = 0.0f;
            hint->gameObject().setPosition(hint->marker1->position());
        }
        return clickAndSettle(h, group + rec::kMainButton);
    });
    add("recorder_recording_mode",
        [panel](engine::Harness& h) { return clickAndSettle(h, panel + rec::kSettingsButton); });
    add("recorder_counting_down", [panel](engine::Harness& h) {
        if (!h.click(panel + rec::kFirstButton)) return false;
        h.advance(0.3f);
        return true;
    });
    add("recorder_after_recording", [](engine::Harness& h) {
        h.advance(4.0f);
        return true;
    });
    add("recorder_closed", [group, panel](engine::Harness& h) {
        if (h.active(panel + rec::kSettingsButton) && h.interactable(panel + rec::kSettingsButton))
            h.click(panel + rec::kSettingsButton);
        return clickAndSettle(h, group + rec::kMainButton);
    });
    // The train handed to the autopilot: its sign shows while it drives.
    add("autopilot_driving", [](engine::Harness& h) {
        auto* pilot = find<game::autopilot>(h);
        if (!pilot) return false;
        h.pressKey("P");
        h.advance(1.0f);
        return pilot->driving;
    });
    add("paused", [ui](engine::Harness& h) {
        // The player takes the train back first and puts the controller to neutral, as the stops that
        // follow expect.
        if (auto* pilot = find<game::autopilot>(h); pilot && pilot->driving) {
            h.pressKey("P");
            const std::string controller = ui + cab::kControllerBg + "/";
            for (int i = 0; i < 7 && game::train_controller::controllerPosition != "N"; ++i)
                h.click(controller + (game::train_controller::controllerPosition[0] == 'X' ? cab::kControllerDown
                                                                                           : cab::kControllerUp));
        }
        h.pressKey("Pause");
        h.advance(0.5f);
        return h.engine().time().paused();
    });
    add("exit_menu", [](engine::Harness& h) {
        // The run goes on first: the result after the exit menu needs game time.
        h.pressKey("Pause");
        h.pressKey("Escape");
        h.advance(1.0f);
        return true;
    });
    add("result", [ui](engine::Harness& h) {
        if (!clickAndSettle(h, "exit_canvas/exit_menu/Card/Back")) return false;
        auto* end = find<game::final_result>(h);
        auto* distances = find<game::stop_and_limit_distances>(h);
        if (!end || !end->overPoint || !end->trainFrontRadar || !distances || !distances->motion) return false;
        // The train stands a metre and a half past the mark and leaves, so the details page has the
        // station's row; and an earlier, weaker run of the train on the line makes this one a new best.
        for (int i = 0; i < 7 && game::train_controller::controllerPosition != "T3"; ++i)
            h.click(ui + cab::kControllerBg + "/" + cab::kControllerDown);
        if (!h.stepUntil([&] { return distances->motion->expFloat <= 0.0f; }, 60.0f)) return false;
        if (!moveToStopDistance(*distances, -1.5f)) return false;
        h.advance(0.3f);
        engine::GameObject& train = distances->motion->gameObject();
        train.setPosition(
            train.position() +
            engine::Vec3(distances->stop->stopMarker->position().x + 5.0f - end->trainFrontRadar->position().x, 0, 0));
        h.advance(0.3f);
        writeEarlierRun(h, -50);
        // The end of the line under the train: the run ends as the train stands.
        end->setEnabled(true);
        end->overPoint->setPosition(end->trainFrontRadar->position() - engine::Vec3(1.0f, 0.0f, 0.0f));
        h.advance(4.0f);
        return end->resultWindow && end->resultWindow->activeSelf();
    });
    add("result_details", [](engine::Harness& h) {
        h.advance(0.2f);
        return clickAndSettle(h, "ResultCanvas/result_window/panel/details") &&
               h.active("ResultCanvas/result_window/details_page");
    });
}

}  // namespace

void addLanguageFiles(engine::Harness& h, int total) {
    const std::string folder = game::TextTranslationHub::translationFolder(h.engine());
    std::filesystem::create_directories(folder);
    std::string english;
    for (const auto& t : content::translations::builtinTranslations())
        if (std::string_view(t.code) == "en") english = t.content;
    const std::string body = english.substr(english.find('\n'));
    for (int i = 0; i < total - 2; ++i) {
        const std::string code = "x" + std::to_string(10 + i);
        game::translation_file::writeReplacing(folder + code + game::translation_file::kExtension,
                                               "$lang:Language " + std::to_string(i + 1) + body);
    }
}

std::vector<Stop> screenWalk(const std::string& language) {
    std::vector<Stop> stops;
    auto add = [&](std::string name, std::function<bool(engine::Harness&)> f) {
        stops.push_back({std::move(name), std::move(f)});
    };
    add("intro", [language](engine::Harness& h) {
        // A first launch on a system of the walk's language: the consent speaks it before it is chosen.
        h.engine().app().setSystemLanguage(language);
        content::registerScenes(h.engine());
        h.load("intro");
        h.advance(1.0f);
        return sceneName(h) == "intro";
    });
    add("consent", [](engine::Harness& h) { return reach(h, "gdpr"); });
    add("language", [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Dialog/OK") && reach(h, "lic"); });
    add("menu", [language](engine::Harness& h) {
        // The language's button is the one whose label begins with its code ("Ru\r\n...").
        engine::GameObject& grid = h.get("Canvas/Languages");
        std::string choice;
        const std::string code = std::string(1, static_cast<char>(language[0] - 'a' + 'A')) + language.substr(1);
        for (size_t i = 0; i < grid.childCount(); ++i) {
            engine::GameObject* b = grid.child(i);
            b->setName("Language_" + std::to_string(i));
            if (h.text("Canvas/Languages/" + b->name()).rfind(code + "\r\n", 0) == 0)
                choice = "Canvas/Languages/" + b->name();
        }
        if (choice.empty()) return false;
        if (h.interactable(choice) && !clickAndSettle(h, choice)) return false;
        return clickAndSettle(h, "Canvas/Confirm") && reach(h, "menu");
    });
    add("menu_quality", [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Menu/MainButtons/Quality"); });
    add("menu_about", [](engine::Harness& h) {
        return clickAndSettle(h, "Canvas/Menu/QualityDialog/DialogButtons/Cancel") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/About");
    });
    // The stop tone switched on here is heard on the run's way to its first stop mark.
    add("menu_sound", [](engine::Harness& h) {
        return clickAndSettle(h, "Canvas/Menu/About/Close") && clickAndSettle(h, "Canvas/Menu/MainButtons/Sound") &&
               clickAndSettle(h, "Canvas/Menu/SoundDialog/StopTone", 0.3f);
    });
    // The controls screen: its first page, an action waiting for its key, the question about a key
    // in use (S is the brake's), and every other page.
    const std::string controls = "Canvas/Menu/ControlsDialog";
    add("menu_controls", [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Menu/MainButtons/Controls"); });
    add("menu_controls_waiting", [controls](engine::Harness& h) { return clickAndSettle(h, controls + "/Row_0"); });
    add("menu_controls_question", [controls](engine::Harness& h) {
        h.pressKey("S");
        h.advance(0.5f);
        return h.active(controls + "/Question");
    });
    for (int page = 2; page <= 5; ++page)
        add("menu_controls_page_" + std::to_string(page), [controls, page](engine::Harness& h) {
            if (page == 2 && !clickAndSettle(h, controls + "/Question/Card/Cancel", 0.3f)) return false;
            return clickAndSettle(h, controls + "/NextPage", 0.3f);
        });
    add("privacy", [](engine::Harness& h) {
        h.pressKey("Escape");
        h.advance(1.0f);
        return clickAndSettle(h, "Canvas/Menu/MainButtons/Privacy") && reach(h, "gdpr");
    });
    add("language_30", [](engine::Harness& h) {
        addLanguageFiles(h, 30);
        return clickAndSettle(h, "Canvas/Dialog/Quit") && reach(h, "menu") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/Language") && reach(h, "lic");
    });
    add("loading", [](engine::Harness& h) {
        // A run of line 1 before, which kept the timetable at nine of its ten stations: the line panel
        // shows it.
        writeEarlierRun(h, -100, {2, -4, 0, 8, 3, -1, 25, 6, 4, 0}, "kept");
        return clickAndSettle(h, "Canvas/Confirm") && reach(h, "menu") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/NewGame", 0.5f);
    });
    const std::string depot = "depot_canvas/Control_angar";
    add("depot", [](engine::Harness& h) { return reach(h, "general", 30.0f); });
    // Each of the other trains in the carousel, then back to the first for the views and the run.
    for (size_t i = 1; i < game::kTrains.size(); ++i)
        add("depot_train_" + std::string(game::kTrains[i].id),
            [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/train_card/next_train"); });
    add("depot_cab_view", [depot](engine::Harness& h) {
        for (size_t i = 1; i < game::kTrains.size(); ++i)
            if (!clickAndSettle(h, depot + "/train_card/prev_train", 0.2f)) return false;
        h.advance(1.0f);
        return clickAndSettle(h, depot + "/cab_cam");
    });
    add("depot_saloon_view", [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/salon_cam"); });
    add("depot_line_panel", [depot](engine::Harness& h) {
        return clickAndSettle(h, depot + "/salonToAngar") && clickAndSettle(h, depot + "/selector_btn");
    });
    add("depot_line_chosen", [depot](engine::Harness& h) {
        return clickAndSettle(h, depot + "/line_panel/line_list/viewport/content/line_1");
    });
    add("going_to_line",
        [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/line_panel/route_controls/go", 0.3f); });
    add("arriving_on_line", [](engine::Harness& h) {
        h.advance(2.2f);
        return true;
    });
    add("cab", [](engine::Harness& h) {
        h.advance(2.0f);
        return true;
    });
    addRunStops(stops);
    return stops;
}

}  // namespace deepline::tour
