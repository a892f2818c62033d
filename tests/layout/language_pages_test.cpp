// The language list with more languages than fit: eight to a page, turned by the page buttons.
#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/frontend/grid_layout.h"
#include "screen_walk.h"

namespace layout_test {
namespace {

using namespace deepline::tour;

int shownLanguages(engine::Harness& h) {
    // Cells on other pages stay children of the grid but are inactive, so counting active ones
    // gives the size of the open page.
    engine::GameObject& grid = h.get("Canvas/Languages");
    int shown = 0;
    for (size_t i = 0; i < grid.childCount(); ++i) shown += grid.child(i)->activeSelf() ? 1 : 0;
    return shown;
}

TEST(LanguagePages, ThirtyLanguagesTurnOverFourPagesTwoFitOnOne) {
    struct Case {
        int files;
        std::vector<int> perPage;
    };
    for (const Case& c : {Case{2, {2}}, Case{30, {8, 8, 8, 6}}}) {
        SCOPED_TRACE(c.files);
        // A new harness for each case, so the language files and settings of one don't reach the
        // next.
        engine::Harness h;
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        h.engine().settings().deleteKey("firstRun");  // as the menu's language button does
        addLanguageFiles(h, c.files);
        // The chosen language opens its page; the test starts from the first.
        h.engine().settings().setString("currentLangCode", "x10");
        h.load("lic");
        h.step(2);
        engine::GameObject& grid = h.get("Canvas/Languages");
        // The chosen language is recognised by its button, which can't be pressed. If every button
        // can be pressed, this loop checks nothing.
        for (size_t i = 0; i < grid.childCount(); ++i)
            if (!grid.child(i)->getComponent<engine::Button>()->interactable) {
                EXPECT_TRUE(grid.child(i)->activeSelf()) << "the chosen language is shown";
            }
        grid.getComponent<game::GridLayout>()->showPage(0);
        h.step();
        // All languages have a cell whichever page is open: turning pages hides cells and doesn't
        // remove them.
        EXPECT_EQ(h.get("Canvas/Languages").childCount(), static_cast<size_t>(c.files));
        const bool paged = c.perPage.size() > 1;
        EXPECT_EQ(h.active("Canvas/NextPage"), paged);
        EXPECT_EQ(h.active("Canvas/PreviousPage"), paged);
        for (size_t page = 0; page < c.perPage.size(); ++page) {
            EXPECT_EQ(shownLanguages(h), c.perPage[page]) << "page " << page;
            // With a single page the buttons are hidden, so there is nothing to press or to check.
            if (!paged) break;
            // Previous is off on page 0 and Next is off on the last: with four pages, page 3 gives
            // 3 + 1 < 4, which is false.
            EXPECT_EQ(h.interactable("Canvas/PreviousPage"), page > 0);
            EXPECT_EQ(h.interactable("Canvas/NextPage"), page + 1 < c.perPage.size());
            // No click on the last page, so the loop ends with that page still open.
            if (page + 1 < c.perPage.size()) {
                ASSERT_TRUE(h.click("Canvas/NextPage"));
            }
        }
        if (paged) {
            // Going back from the last page, which shows 6, must show 8 again, so the count proves
            // that the page turned.
            ASSERT_TRUE(h.click("Canvas/PreviousPage"));
            EXPECT_EQ(shownLanguages(h), 8);
        }
    }
}

}  // namespace
}  // namespace layout_test
