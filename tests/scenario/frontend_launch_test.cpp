// A player's first and later launches, walked through the real scenes by clicking what is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/kit/ui_kit.h"
#include "content/translations/translation_setup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_check.h"
#include "frontend_test_support.h"
#include "game/texts/text_translation_hub.h"

using namespace frontend_test;

TEST(FrontendLaunch, FirstLaunchGoesThroughConsentAndLanguageToTheMenu) {
    engine::Harness h;
    content::registerScenes(h.engine());
    h.load("intro");
    // The intro holds the logo, then hands over to the language scene, which sends a new
    // player to the consent dialog first.
    ASSERT_TRUE(reach(h, "gdpr"));
    EXPECT_TRUE(h.active("Canvas/Dialog/OK"));
    ASSERT_TRUE(h.click("Canvas/Dialog/OK"));
    EXPECT_EQ(h.engine().settings().getInt("gdprOk"), 1);
    ASSERT_TRUE(reach(h, "lic"));
    // The list is shown, nothing is chosen yet, and confirm waits for a choice.
    EXPECT_FALSE(h.active("Canvas/Foreground"));
    EXPECT_FALSE(h.interactable("Canvas/Confirm"));
    const std::string russian = languageButton(h, "Ru");
    ASSERT_FALSE(russian.empty());
    EXPECT_EQ(h.text(russian), "Ru\r\n<size=25>Русский</size>");
    ASSERT_TRUE(h.click(russian));
    EXPECT_FALSE(h.interactable(russian));
    EXPECT_EQ(h.engine().settings().getString("currentLangCode"), "ru");
    ASSERT_TRUE(h.click("Canvas/Confirm"));
    ASSERT_TRUE(reach(h, "menu"));
    EXPECT_EQ(h.engine().settings().getInt("firstRun"), 1);
    EXPECT_EQ(h.text("Canvas/Menu/MainButtons/NewGame/Text"), "Новая игра");
}

TEST(FrontendLaunch, BeforeALanguageIsChosenTheConsentSpeaksTheSystemsLanguageWhereTheGameHasIt) {
    struct Case {
        const char* system;
        const char* title;        // the consent's title
        const char* preselected;  // the language the list offers chosen ("" for none)
    };
    const Case cases[] = {
        {"ru", "Ваши данные и эта игра", "Ru"},
        {"de", "Your data and this game", ""},  // no built-in German: English, nothing chosen
        {"", "Your data and this game", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        engine::Harness h;
        h.engine().app().setSystemLanguage(c.system);
        content::registerScenes(h.engine());
        h.load("intro");
        ASSERT_TRUE(reach(h, "gdpr"));
        EXPECT_EQ(h.text("Canvas/Dialog/Title"), c.title);
        ASSERT_TRUE(h.click("Canvas/Dialog/OK"));
        ASSERT_TRUE(reach(h, "lic"));
        // Only offered: confirming is still the player's choice.
        EXPECT_EQ(h.engine().settings().getInt("firstRun", 0), 0);
        EXPECT_EQ(h.interactable("Canvas/Confirm"), *c.preselected != 0);
        if (*c.preselected) {
            EXPECT_FALSE(h.interactable(languageButton(h, c.preselected))) << "offered chosen";
        }
    }
}

TEST(FrontendLaunch, LaterLaunchGoesFromTheIntroStraightToTheMenu) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    h.load("intro");
    ASSERT_TRUE(reach(h, "menu"));
    EXPECT_EQ(h.engine().scenes().loadCount(), 2);  // the intro, then the menu: no language scene between
    EXPECT_EQ(h.text("Canvas/Menu/MainButtons/NewGame/Text"), "New game");
    EXPECT_EQ(h.engine().quality().level(), 4);
}

TEST(FrontendLaunch, AClickAKeyOrAGamepadButtonSkipsTheIntro) {
    for (const char* way : {"click", "Space", "Pad.A"}) {
        SCOPED_TRACE(way);
        engine::Harness h;
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        h.load("intro");
        h.step(3);
        if (std::string(way) == "click") {
            ASSERT_TRUE(h.click("Canvas/Intro/Background"));
        } else {
            h.engine().input().keyDown(way);
            h.step();
            h.engine().input().keyUp(way);
        }
        // Well before the logo would even have finished fading in.
        EXPECT_TRUE(h.stepUntil([&] { return h.scene() && h.scene()->name() == "menu"; }, 1.0f));
    }
}

TEST(FrontendLaunch, ChangeOfLanguageShowsTheListWithTheCurrentOneChosen) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    h.load("menu");
    h.step();
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Language"));
    EXPECT_EQ(h.engine().settings().getInt("firstRun", 0), 0) << "the language is no longer confirmed";
    EXPECT_EQ(h.engine().settings().getString("currentLangCode"), "en");
    ASSERT_TRUE(reach(h, "lic"));
    EXPECT_FALSE(h.active("Canvas/Foreground"));
    const std::string english = languageButton(h, "En"), russian = languageButton(h, "Ru");
    EXPECT_FALSE(h.interactable(english));  // pre-selected
    EXPECT_TRUE(h.interactable(russian));
    EXPECT_TRUE(h.interactable("Canvas/Confirm"));
    ASSERT_TRUE(h.click(russian));
    EXPECT_TRUE(h.interactable(english));
    EXPECT_FALSE(h.interactable(russian));
    ASSERT_TRUE(h.click("Canvas/Confirm"));
    ASSERT_TRUE(reach(h, "menu"));
    EXPECT_EQ(h.text("Canvas/Menu/MainButtons/Exit/Text"), "Выход");
    // Every hub that answers speaks the language last confirmed, and only one outlives its scene.
    EXPECT_EQ(game::TextTranslationHub::find(h.engine())->GetTextById("@menu_exit"), "Выход");
    h.build("empty", [](engine::Scene&) {});
    h.step();
    EXPECT_EQ(h.engine().scenes().findObjectsOfType<game::TextTranslationHub>(true).size(), 1u);
}

namespace {

// A tile as the window draws it: its image tinted by its button's state.
engine::Color drawnColour(engine::Harness& h, const std::string& path) {
    engine::GameObject& tile = h.get(path);
    return tile.getComponent<engine::Image>()->color * tile.getComponent<engine::Button>()->tint();
}

float hueDegrees(const engine::Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0.0f) return 0.0f;
    float h = hi == c.r   ? std::fmod((c.g - c.b) / d, 6.0f)
              : hi == c.g ? (c.b - c.r) / d + 2.0f
                          : (c.r - c.g) / d + 4.0f;
    return std::fmod(h * 60.0f + 360.0f, 360.0f);
}

float saturation(const engine::Color& c) {
    const float hi = std::max({c.r, c.g, c.b});
    return hi <= 0.0f ? 0.0f : (hi - std::min({c.r, c.g, c.b})) / hi;
}

}  // namespace

// The chosen tile is the one that cannot be clicked, but it must read as chosen: a strong colour in
// the accent's hue (amber), opaque, its label as readable as on the others; not a dimmed control.
TEST(FrontendLaunch, TheChosenLanguageTileLooksChosenAndReads) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    h.load("menu");
    h.step();
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Language"));
    ASSERT_TRUE(reach(h, "lic"));
    const std::string english = languageButton(h, "En"), russian = languageButton(h, "Ru");
    for (const auto& [chosen, other] : {std::pair{english, russian}, std::pair{russian, english}}) {
        SCOPED_TRACE(chosen);
        if (h.interactable(chosen)) {
            ASSERT_TRUE(h.click(chosen));
        }
        h.step();
        ASSERT_FALSE(h.interactable(chosen));
        const engine::Color tile = drawnColour(h, chosen), otherTile = drawnColour(h, other);
        EXPECT_FLOAT_EQ(tile.a, 1.0f);
        EXPECT_NEAR(hueDegrees(tile), hueDegrees(content::ui::palette::kAccent), 10.0f);
        EXPECT_GT(saturation(tile), 0.8f);
        EXPECT_GT(std::abs(hueDegrees(tile) - hueDegrees(otherTile)), 90.0f);
        const engine::Color label = h.get(chosen).child(0)->getComponent<engine::Text>()->color;
        EXPECT_GE(engine::contrastRatio(label, tile), 4.5f);
    }
}

TEST(FrontendLaunch, ALaunchAfterLeavingDuringConsentAsksForConsentAgain) {
    engine::Harness h;
    content::registerScenes(h.engine());
    h.engine().settings().setInt("firstRun", 0);
    h.load("intro");
    ASSERT_TRUE(reach(h, "gdpr"));
    ASSERT_TRUE(h.click("Canvas/Dialog/Quit"));
    EXPECT_TRUE(h.engine().app().quitRequested());
}

TEST(FrontendLaunch, ViewOnlyConsentLeadsBackToTheMenu) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    h.load("menu");
    h.step();
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Privacy"));
    ASSERT_TRUE(reach(h, "gdpr"));
    EXPECT_FALSE(h.active("Canvas/Dialog/OK"));
    EXPECT_EQ(h.text("Canvas/Dialog/Quit"), "Back to Main Menu");
    EXPECT_EQ(h.text("Canvas/Dialog/MainText"), h.text("Canvas/Dialog/ViewOnlyText"));
    ASSERT_TRUE(h.click("Canvas/Dialog/Quit"));
    EXPECT_FALSE(h.engine().app().quitRequested());
    ASSERT_TRUE(reach(h, "menu"));
    EXPECT_FALSE(h.engine().settings().hasKey("gdprShowOnly"));
}
