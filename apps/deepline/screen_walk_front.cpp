// The walk's front end: the first launch's consent and language, the menu and its dialogs, the
// privacy notice, a language list that turns over pages, and the load of the depot.
#include "content/game_scenes.h"
#include "content/scenes/controls_dialog_builder.h"
#include "game/controls/control_table.h"
#include "screen_walk_steps.h"

namespace deepline::tour {

void addFrontEndStops(Stops& stops, const std::string& language) {
    addStop(stops, "intro", [language](engine::Harness& h) {
        // A first launch on a system of the walk's language: the consent speaks it before it is chosen.
        h.engine().app().setSystemLanguage(language);
        content::registerScenes(h.engine());
        h.load("intro");
        h.advance(1.0f);
        return sceneName(h) == "intro";
    });
    addStop(stops, "consent", [](engine::Harness& h) { return reachScene(h, "gdpr"); });
    addStop(stops, "language",
            [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Dialog/OK") && reachScene(h, "lic"); });
    addStop(stops, "menu", [language](engine::Harness& h) {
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
        return clickAndSettle(h, "Canvas/Confirm") && reachScene(h, "menu");
    });
    addStop(stops, "menu_quality",
            [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Menu/MainButtons/Quality"); });
    addStop(stops, "menu_about", [](engine::Harness& h) {
        return clickAndSettle(h, "Canvas/Menu/QualityDialog/DialogButtons/Cancel") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/About");
    });
    // The stop tone switched on here is heard on the run's way to its first stop mark.
    addStop(stops, "menu_sound", [](engine::Harness& h) {
        return clickAndSettle(h, "Canvas/Menu/About/Close") && clickAndSettle(h, "Canvas/Menu/MainButtons/Sound") &&
               clickAndSettle(h, "Canvas/Menu/SoundDialog/StopTone", 0.3f);
    });
    // The controls screen: its first page, an action waiting for its key, the question about a key
    // in use (S is the brake's), and every other page.
    const std::string controls = "Canvas/Menu/ControlsDialog";
    addStop(stops, "menu_controls",
            [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Menu/MainButtons/Controls"); });
    addStop(stops, "menu_controls_waiting",
            [controls](engine::Harness& h) { return clickAndSettle(h, controls + "/Row_0"); });
    addStop(stops, "menu_controls_question", [controls](engine::Harness& h) {
        h.pressKey("S");
        h.advance(0.5f);
        return h.active(controls + "/Question");
    });
    const size_t pages = game::controlPages(content::kControlsRowsPerPage).size();
    for (size_t page = 2; page <= pages; ++page)
        addStop(stops, "menu_controls_page_" + std::to_string(page), [controls, page](engine::Harness& h) {
            if (page == 2 && !clickAndSettle(h, controls + "/Question/Card/Cancel", 0.3f)) return false;
            return clickAndSettle(h, controls + "/NextPage", 0.3f);
        });
    addStop(stops, "privacy", [](engine::Harness& h) {
        h.pressKey("Escape");
        h.advance(1.0f);
        return clickAndSettle(h, "Canvas/Menu/MainButtons/Privacy") && reachScene(h, "gdpr");
    });
    addStop(stops, "language_30", [](engine::Harness& h) {
        addLanguageFiles(h, 30);
        return clickAndSettle(h, "Canvas/Dialog/Quit") && reachScene(h, "menu") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/Language") && reachScene(h, "lic");
    });
    // The first new game offers the driving lesson; "Not now" goes on to the depot.
    addStop(stops, "lesson_offer", [](engine::Harness& h) {
        // A run of line 1 before, which kept the timetable at nine of its ten stations: the line panel
        // shows it.
        writeEarlierRun(h, 1, -100, {2, -4, 0, 8, 3, -1, 25, 6, 4, 0}, "kept");
        // And a weaker one of the run's line, which the run races and its details page draws.
        writeEarlierRun(h, kRunLine, -200, {}, "raced");
        return clickAndSettle(h, "Canvas/Confirm") && reachScene(h, "menu") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/NewGame", 0.5f) && h.active("Canvas/Menu/LessonOffer");
    });
    addStop(stops, "loading",
            [](engine::Harness& h) { return clickAndSettle(h, "Canvas/Menu/LessonOffer/Card/Skip", 0.5f); });
}

}  // namespace deepline::tour
