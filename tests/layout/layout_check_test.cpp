// Every screen readable in each built-in language at 16:9, 4:3 and 21:9: texts inside their
// rectangles and the screen, panels shown together apart unless one is meant to lie over the
// other, text contrast of at least 4.5:1, and nothing shown on a wide screen that a 16:9 one hides.
#include "engine/ui/layout_check.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "screen_walk.h"

namespace layout_test {
namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1920, 1080}, {"4:3", 1440, 1080}, {"21:9", 2520, 1080}};

// Overlays that lie over what is below them on purpose.
engine::LayoutRules rules() {
    engine::LayoutRules r;
    r.allowedOverlaps = {
        // The menu's dialogs dim everything under them; its emblem lies under the panels that open there.
        {"Canvas/Menu/QualityDialog", "*"},
        {"Canvas/Menu/LoadingOverlay", "*"},
        {"Canvas/Menu/Backdrop/Logo", "Canvas/Menu/QualityDialog/*"},
        {"Canvas/Menu/Backdrop/Logo", "Canvas/Menu/About"},
    };
    r.mayLeaveScreen = {};
    return r;
}

class LayoutCheck : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutCheck, EveryStopAtEveryShape) {
    const std::string language = GetParam();
    engine::Font font;
    const engine::LayoutRules layoutRules = rules();
    std::vector<std::string> problems;
    // Per stop: the paths shown on screen at 16:9, to find panels a wider window uncovers.
    std::map<std::string, std::set<std::string>> shownAt169;
    for (const Shape& shape : kShapes) {
        engine::Harness h;
        h.engine().app().setScreenSize(shape.width, shape.height);
        for (const Stop& stop : screenWalk(language)) {
            const std::string where = "[" + language + " " + shape.name + " " + stop.name + "] ";
            if (!stop.reach(h)) {
                problems.push_back(where + "the walk could not reach this stop");
                break;
            }
            const engine::LayoutReport report = engine::checkLayout(h.engine(), font, layoutRules);
            for (const auto& p : report.problems) problems.push_back(where + p);
            std::set<std::string>& wide = shownAt169[stop.name];
            for (const auto& e : report.shown) {
                if (!e.onScreen) continue;
                if (shape.width == 1920)
                    wide.insert(e.path);
                else if (shape.width > 1920 && !wide.count(e.path))
                    problems.push_back(where + e.path + " shows only on a screen wider than 16:9");
            }
        }
    }
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutCheck, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace layout_test
