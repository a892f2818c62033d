// The main menu's loading hints, progress bar, labels and the transit and page buttons around it.
#include "game/frontend/menu.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <limits>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/frontend/lesson_offer.h"

// A limit belongs to the hint that begins there: 0.19 still gives none and 0.2 the first, 0.39 the
// first and 0.4 the second. The last hint starts at 0.75, not at 0.8, so 0.7 still shows the
// third.
TEST(Menu, HintThresholds) {
    struct Case {
        float progress;
        const char* hint;  // nullptr: the scene's text stays
    } cases[] = {{0.0f, nullptr},         {0.1f, nullptr},         {0.19f, nullptr},       {0.2f, "@load_text_1"},
                 {0.39f, "@load_text_1"}, {0.4f, "@load_text_2"},  {0.6f, "@load_text_3"}, {0.7f, "@load_text_3"},
                 {0.75f, "@load_text_4"}, {0.78f, "@load_text_4"}, {0.9f, "@load_text_4"}, {1.0f, "@load_text_4"}};
    for (const auto& c : cases) {
        const char* hint = game::menu::hintFor(c.progress);
        // A missing hint is checked as a pointer, the others by their characters, since equal
        // literals need not share an address.
        if (!c.hint)
            EXPECT_EQ(hint, nullptr) << c.progress;
        else
            EXPECT_STREQ(hint, c.hint) << c.progress;
    }
}

namespace {

// Runs the game's real scenes. The constructor only prepares settings and language and loads
// nothing, so a test can change settings, links or screen size before open() lets the menu read
// them.
struct MenuFixture {
    engine::Harness h;
    explicit MenuFixture(const char* code = "en") {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), code);
        // The lesson was offered before: these tests follow the new game's way to the depot.
        h.engine().settings().setInt(game::lesson_offer::kOfferedKey, 1);
    }
    void open() {
        h.load("menu");
        h.step();
    }
    // Gives false both when the button cannot be clicked and when the depot scene does not come up
    // within the limit.
    bool startGameAndWait() {
        if (!h.click("Canvas/Menu/MainButtons/NewGame")) return false;
        return h.stepUntil([&] { return h.scene()->name() == "general"; }, 10.0f);
    }
};

}  // namespace

TEST(Menu, ANarrowScreenKeepsTheBarsSceneSize) {
    MenuFixture f;
    // The size has to be set before the menu is loaded, so that its start already sees the narrow
    // screen.
    f.h.engine().app().setScreenSize(640, 480);
    f.open();
    auto* bar = f.h.get("Canvas/Menu/LoadingOverlay/ProgressBar").getComponent<engine::RectTransform>();
    const engine::Vec2 sceneSize = bar->sizeDelta;
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/NewGame"));
    // Waits for loadOnce and not for the next scene, because bar points into the menu scene and is
    // read again below.
    ASSERT_TRUE(f.h.stepUntil([&] { return f.h.get("Canvas/Menu").getComponent<game::menu>()->loadOnce; }, 3.0f));
    EXPECT_EQ(bar->sizeDelta, sceneSize);
}

TEST(Menu, MissingHintTextsDoNotStopTheWayToTheDepot) {
    MenuFixture f("xx");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before open() loads the menu. It holds the language's name and a single text, none of the
    // hints.
    std::ofstream(f.h.dataFolder() / "Translation" / "xx.qordata") << "$lang:Sparse\n@menu_exit:Leave\n";
    f.open();
    EXPECT_TRUE(f.startGameAndWait());
    // The hints the file lacks come from the built-in English file, each reported once.
    EXPECT_EQ(f.h.engine().log().count("the text <@load_text_1> is missing from the language \"xx\""), 1u);
}

TEST(Menu, AStoredQualityIsBroughtIntoTheSlidersRange) {
    // The store is a file outside the game: the ends of int once overflowed the position and
    // reached an out-of-range conversion in the slider handler.
    const struct {
        // Stored values count from 1, slider positions from 0: 3 gives position 2, while 9 would
        // give 8 and is held at 3. INT_MIN has no int below it, so the range must be applied
        // before the 1 is taken off.
        int stored;
        int position;
    } cases[] = {{INT_MIN, 0}, {-7, 0}, {0, 0}, {1, 0}, {3, 2}, {4, 3}, {9, 3}, {INT_MAX, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case needs a fresh menu, because the stored value is read when the menu starts.
        MenuFixture f;
        f.h.engine().settings().setInt("qual", c.stored);
        f.open();
        auto& m = *f.h.get("Canvas/Menu").getComponent<game::menu>();
        EXPECT_EQ(m.previousPos, c.position);
        EXPECT_EQ(m.qualitySelector->value(), static_cast<float>(c.position));
        for (size_t i = 0; i < m.qualityTextsBold.size(); ++i)
            EXPECT_EQ(m.qualityTextsBold[i]->bold, static_cast<int>(i) == c.position) << i;
        // The corrected value is also written back: a stored 9 becomes 4 and a stored -7 becomes
        // 1.
        EXPECT_EQ(f.h.engine().settings().getInt("qual"), c.position + 1);
    }
}

TEST(Menu, TheSliderHandlerNamesNoLabelForAValueBeyondThem) {
    MenuFixture f;
    f.open();
    auto& m = *f.h.get("Canvas/Menu").getComponent<game::menu>();
    // 2.0e9 still fits an int but lies far beyond the labels. NaN and infinity have no int value
    // at all, and converting them directly is undefined in C++.
    for (const float a :
         {2.0e9f, -2.0e9f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(a);
        m.OnSliderChange(a);
        // Positions 0 to 3 belong to the labels, so previousPos must end up outside them, and no
        // label may stay bold from before.
        EXPECT_TRUE(m.previousPos < 0 || m.previousPos > 3) << m.previousPos;
        for (auto* label : m.qualityTextsBold) EXPECT_FALSE(label->bold);
    }
    // A valid value afterwards must work as usual.
    m.OnSliderChange(1.0f);
    EXPECT_TRUE(m.qualityTextsBold[1]->bold);
}

TEST(Menu, ChangeOfLanguageDeletesOnlyFirstRun) {
    MenuFixture f;
    f.open();
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Language"));
    auto& settings = f.h.engine().settings();
    // The fallback is 0, so a deleted key passes here. The settings below must outlast the click.
    EXPECT_EQ(settings.getInt("firstRun", 0), 0) << "the language is no longer confirmed";
    EXPECT_EQ(settings.getString("currentLangCode"), "en");
    EXPECT_EQ(settings.getInt("gdprOk"), 1);
    EXPECT_EQ(settings.getInt("qual"), 3);
}

TEST(Menu, ExitQuits) {
    MenuFixture f;
    f.open();
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Exit"));
    EXPECT_TRUE(f.h.engine().app().quitRequested());
}

TEST(SocialButtons, OnlyButtonsWithAnAddressAreShownAndOpenIt) {
    MenuFixture f;
    auto& settings = f.h.engine().settings();
    // The links must be in the table before the menu opens, as the buttons are shown or hidden by
    // then. Twitter and YouTube get no entry and so stay hidden.
    settings.setTableValue("links", "github", "https://example.org/deepline");
    settings.setTableValue("links", "discord", "https://example.org/chat");
    f.open();
    EXPECT_FALSE(f.h.active("Canvas/Menu/Footer/Twitter"));
    EXPECT_FALSE(f.h.active("Canvas/Menu/Footer/YouTube"));
    ASSERT_TRUE(f.h.click("Canvas/Menu/Footer/GitHub"));
    ASSERT_TRUE(f.h.click("Canvas/Menu/Footer/Discord"));
    // The addresses are expected in the order of the clicks.
    const std::vector<std::string> opened = {"https://example.org/deepline", "https://example.org/chat"};
    EXPECT_EQ(f.h.engine().app().openedUrls(), opened);
}

TEST(SocialButtons, AStoredAddressWithHiddenCharactersIsRefusedAndLoggedEscaped) {
    MenuFixture f;
    auto& settings = f.h.engine().settings();
    settings.setTableValue("links", "twitter", "https://example.org/\nForged line");
    settings.setTableValue("links", "youtube", "https://example.org/\xE2\x80\xAEmoc.elpmaxe");
    settings.setTableValue("links", "github", "https://example.org/deepline");
    f.open();
    EXPECT_FALSE(f.h.active("Canvas/Menu/Footer/Twitter"));
    EXPECT_FALSE(f.h.active("Canvas/Menu/Footer/YouTube"));
    const auto& log = f.h.engine().log();
    // In the log the line break must appear as the four characters \x0a, and in the next check
    // each byte of the hidden character as its own escape.
    EXPECT_TRUE(log.contains("The stored address of the twitter page, \"https://example.org/\\x0aForged line\""));
    EXPECT_TRUE(log.contains("\"https://example.org/\\xe2\\x80\\xaemoc.elpmaxe\""));
    // rfind with position 0 looks only at the start of the line, so this fails just when a raw
    // line break has split the message in two.
    for (const auto& line : log.lines()) EXPECT_NE(line.rfind("Forged line", 0), 0u) << line;
    // A page whose address turns bad after the start keeps the address it was shown with.
    settings.setTableValue("links", "github", "https://example.org/\x1B[2J");
    ASSERT_TRUE(f.h.click("Canvas/Menu/Footer/GitHub"));
    // Exactly one address is opened, the one that was valid when the menu was shown; the new one
    // only leaves its refusal in the log.
    EXPECT_EQ(f.h.engine().app().openedUrls(), std::vector<std::string>{"https://example.org/deepline"});
    EXPECT_TRUE(log.contains("\"https://example.org/\\x1b[2J\", is refused"));
}

TEST(OutMenu, ShowsTheUnloadingTextAndGoesOnToTheMenu) {
    for (const char* code : {"en", "xx"}) {
        SCOPED_TRACE(code);
        MenuFixture f(code);
        std::ofstream(f.h.dataFolder() / "Translation" / "xx.qordata") << "$lang:Sparse\n";
        f.h.load("menu");  // a hub lives on, as after a run
        f.h.step();
        // The menu is built while "Out" still shows: read its text then.
        std::string shown;
        // The real menu has been loaded by now, so it can be replaced with a probe that only notes
        // the text. Reading after the step would be too late, since "Out" is gone by then.
        f.h.engine().scenes().registerScene("menu", [&](engine::Scene&) { shown = f.h.text("Canvas/UnloadingText"); });
        f.h.load("Out");
        f.h.step();
        EXPECT_EQ(f.h.scene()->name(), "menu");
        // A language without the text shows the built-in English one.
        EXPECT_EQ(shown, "Unloading... back to the main menu");
    }
}
