// Every screen readable in each built-in language at 16:9, 4:3 and 21:9: texts inside their
// rectangles and the screen, panels shown together apart unless one is meant to lie over the
// other, text contrast of at least 4.5:1, and nothing shown on a wide screen that a 16:9 one hides.
#include "engine/ui/layout_check.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "content/game_scenes.h"
#include "content/general/lesson/lesson_names.h"
#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/controls/cab_actions.h"
#include "game/controls/key_caption.h"
#include "game/lesson/driving_lesson.h"
#include "game/texts/hub_text.h"
#include "game/texts/known_text_ids.h"
#include "game/texts/text_template.h"
#include "screen_walk.h"
#include "support/english_words.h"

namespace layout_test {
namespace {

using namespace deepline::tour;

struct Shape {
    const char* name;
    int width, height;
};
// The three shapes at full height, and the smallest window the game supports; the walk is played on
// the first.
constexpr Shape kShapes[] = {{"16:9", 1920, 1080}, {"4:3", 1440, 1080}, {"21:9", 2520, 1080}, {"800x600", 800, 600}};

// Overlays that lie over what is below them on purpose.
engine::LayoutRules rules() {
    engine::LayoutRules r;
    r.allowedOverlaps = {
        // The menu's dialogs dim everything under them; its emblem lies under the panels that open there.
        {"Canvas/Menu/QualityDialog", "*"},
        {"Canvas/Menu/LoadingOverlay", "*"},
        {"Canvas/Menu/LessonOffer*", "*"},
        {"Canvas/Menu/Backdrop/*", "Canvas/Menu/QualityDialog*"},
        {"Canvas/Menu/Backdrop/*", "Canvas/Menu/About*"},
        {"Canvas/Menu/Backdrop/*", "Canvas/Menu/SoundDialog*"},
        {"Canvas/Menu/Backdrop/*", "Canvas/Menu/ControlsDialog*"},
        // The question about a key in use lies over the controls screen's rows.
        {"Canvas/Menu/ControlsDialog/Question*", "Canvas/Menu/ControlsDialog/*"},
        // The depot's line panel darkens the hall under it; the fade to the line covers everything.
        {"depot_canvas/Control_angar/line_panel*", "depot_canvas/Control_angar/*"},
        {"fade_canvas/go_to_line_bg", "*"},
        // Its train crosses the depot as the depot fades out.
        {"fade_canvas/go_to_line_bg/*", "depot_canvas/*"},
        // The exit menu, the pause and the result window are drawn over the run, which they dim.
        {"exit_canvas/exit_menu*", "*"},
        {"paused_canvas/paused*", "*"},
        {"ResultCanvas/result_window*", "*"},
        // The lesson's outline lies round the control it points at; its summary over the run, as the result.
        {"lesson_canvas/highlight*", "*"},
        {"lesson_canvas/lesson_summary*", "*"},
        // The recorder's panel opens over the run's displays while the player records or plays.
        {"InformatorCanvas/informatorBg/screenControl*", "RunCanvas/*"},
        {"InformatorCanvas/informatorBg/screenControl*", "depot_canvas/Control_angar/run_ui/driving_screen/*"},
    };
    r.mayLeaveScreen = {};
    return r;
}

// The texts shown at a stop of another language's walk that are English words written into the game.
// The language lists name every language in itself, and the stop with many languages adds files
// named in English.
std::vector<std::string> englishOnScreen(engine::Harness& h, const std::string& stop) {
    std::vector<std::string> found;
    if (stop.rfind("language", 0) == 0) return found;
    for (engine::Text* t : h.engine().scenes().findObjectsOfType<engine::Text>(false)) {
        if (!t->enabled() || !t->gameObject().activeInHierarchy()) continue;
        const std::string plain = t->plainText();
        if (const std::string word = testsupport::englishWord(plain); !word.empty())
            found.push_back(t->gameObject().path() + " shows the English \"" + word + "\" in \"" + plain + "\"");
    }
    return found;
}

class LayoutCheck : public ::testing::TestWithParam<const char*> {};

// A problem without its coordinates, so that one fault seen at several shapes reads once.
std::string withoutFigures(const std::string& problem) {
    static const std::regex figures(R"( \([-0-9., x]+\))");
    return std::regex_replace(problem, figures, "");
}

TEST_P(LayoutCheck, EveryStopAtEveryShape) {
    const std::string language = GetParam();
    engine::Font font;
    const engine::LayoutRules layoutRules = rules();
    // Each problem (at a stop) with the shapes it shows at, in the order found.
    std::vector<std::string> order;
    std::map<std::string, std::string> shapesOf;
    auto report = [&](const std::string& stop, const std::string& problem, const char* shape) {
        const std::string key = "[" + stop + "] " + withoutFigures(problem);
        if (!shapesOf.count(key)) order.push_back(key);
        std::string& shapes = shapesOf[key];
        if (shapes.find(shape) == std::string::npos) shapes += std::string(shapes.empty() ? "" : ", ") + shape;
    };
    // The walk is played once, on a 16:9 screen, and every stop is measured at each shape: the same
    // state of the game, the screen's shape alone changed.
    const Shape& played = kShapes[0];
    engine::Harness h;
    h.engine().app().setScreenSize(played.width, played.height);
    for (const Stop& stop : screenWalk(language)) {
        if (!stop.reach(h)) {
            report(stop.name, "the walk could not reach this stop", played.name);
            break;
        }
        // The paths shown on screen at 16:9, to find panels a wider window uncovers.
        std::set<std::string> shownAt169;
        for (const Shape& shape : kShapes) {
            h.engine().app().setScreenSize(shape.width, shape.height);
            const engine::LayoutReport found = engine::checkLayout(h.engine(), font, layoutRules);
            for (const auto& p : found.problems) report(stop.name, p, shape.name);
            if (language != "en" && shape.width == 1920)
                for (const std::string& p : englishOnScreen(h, stop.name)) report(stop.name, p, shape.name);
            for (const auto& e : found.shown) {
                if (!e.onScreen) continue;
                if (shape.width == 1920)
                    shownAt169.insert(e.path);
                else if (shape.width > 1920 && !shownAt169.count(e.path))
                    report(stop.name, e.path + " shows only on a screen wider than 16:9", shape.name);
            }
        }
        h.engine().app().setScreenSize(played.width, played.height);
    }
    std::string all;
    for (const auto& key : order) all += key + " (" + shapesOf[key] + ")\n";
    EXPECT_TRUE(order.empty()) << order.size() << " layout problems in " << language << ":\n" << all;
}

// Every step of the driving lesson and every tip it may give, on its card at every shape: the walk shows
// each step but only some of the tips. The keys named are the longest the lesson names.
TEST_P(LayoutCheck, EveryLessonTextFitsItsCard) {
    const std::string language = GetParam();
    engine::Font font;
    const engine::LayoutRules layoutRules = rules();
    std::vector<std::string> problems;
    for (const Shape& shape : kShapes) {
        engine::Harness h;
        h.engine().app().setScreenSize(shape.width, shape.height);
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), language);
        h.load("menu");
        h.step();
        const std::string card = std::string(content::general::lesson::kCanvas) + "/" + content::general::lesson::kCard;
        ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Lesson"));
        ASSERT_TRUE(h.stepUntil([&] { return h.find(card) && h.active(card); }, 40.0f));
        auto* lesson = h.engine().scenes().findObjectOfType<game::driving_lesson>();
        ASSERT_NE(lesson, nullptr);
        game::TextTranslationHub* hub = nullptr;
        std::string keys;
        for (const char* action : {game::cab_actions::kUp, game::cab_actions::kDown, game::cab_actions::kDoors})
            if (std::string k = game::shownKeys(h.engine(), hub, h.engine().input().keysFor(action));
                k.size() > keys.size())
                keys = k;
        for (const std::string& id : game::knownTextIds()) {
            const bool step = id.rfind("@lesson_step_", 0) == 0, tip = id.rfind("@lesson_tip_", 0) == 0;
            if (!step && !tip) continue;
            engine::Text& shown = step ? *lesson->instruction : *lesson->tip;
            const std::string before = shown.text;
            shown.text = game::fillIn(game::hubText(h.engine(), hub, id), {keys, keys});
            for (const std::string& p : engine::checkLayout(h.engine(), font, layoutRules).problems)
                if (p.rfind(content::general::lesson::kCanvas, 0) == 0)
                    problems.push_back(id + " (" + shape.name + "): " + withoutFigures(p));
            shown.text = before;
        }
    }
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutCheck, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace layout_test
