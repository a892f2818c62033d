// The stops of the walk, front end first, then the depot and a run.
#include "screen_walk.h"

#include <filesystem>

#include "content/game_scenes.h"
#include "content/translations/builtin_translations.h"
#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"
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
    add("intro", [](engine::Harness& h) {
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
        return clickAndSettle(h, "Canvas/Confirm") && reach(h, "menu") &&
               clickAndSettle(h, "Canvas/Menu/MainButtons/NewGame", 0.5f);
    });
    const std::string depot = "depot_canvas/Control_angar";
    add("depot", [](engine::Harness& h) { return reach(h, "general", 30.0f); });
    add("depot_cab_view", [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/cab_cam"); });
    add("depot_saloon_view", [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/salon_cam"); });
    add("depot_line_panel", [depot](engine::Harness& h) {
        return clickAndSettle(h, depot + "/salonToAngar") && clickAndSettle(h, depot + "/selector_btn");
    });
    add("depot_line_chosen", [depot](engine::Harness& h) {
        return clickAndSettle(h, depot + "/line_panel/line_list/viewport/content/line_1");
    });
    add("going_to_line",
        [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/line_panel/route_controls/go", 0.3f); });
    add("cab", [](engine::Harness& h) {
        h.advance(4.0f);
        return true;
    });
    return stops;
}

}  // namespace deepline::tour
