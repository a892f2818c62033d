// The language selector: labels, pre-selection, the gates to consent and menu, confirmation.
#include "game/texts/text_translation_selector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/ui/button.h"

using game::TextTranslationSelector;

TEST(TextTranslationSelector, ButtonLabels) {
    struct Case {
        const char* code;
        const char* name;
        const char* label;
    } cases[] = {
        {"en", "English", "En\r\n<size=25>English</size>"},
        {"pt-BR", "Português", "Pt\r\n<size=25>Português</size>"},
        {"sr-Latn-RS", "Srpski", "Sr\r\n<size=25>Srpski</size>"},
        {"EN", "", "EN\r\n<size=25></size>"},
        // A file named in another script gets its capital too.
        {"ёжик", "Ёжик", "Ёжик\r\n<size=25>Ёжик</size>"},
        {"ελληνικά", "Ελληνικά", "Ελληνικά\r\n<size=25>Ελληνικά</size>"},
        {"ärger", "", "Ärger\r\n<size=25></size>"},
        {"-x", "Odd", "\r\n<size=25>Odd</size>"},
        {"", "", "\r\n<size=25></size>"},
        // Names and codes from a player's file show as text, never as markup.
        {"xx", "<size=100000>Huge", "Xx\r\n<size=25><lt>size=100000>Huge</size>"},
        {"<size=9>", "</size>", "<lt>size=9>\r\n<size=25><lt>/size></size>"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTranslationSelector::buttonLabel({c.code, c.name}), c.label) << c.code;
}

namespace {

struct LicFixture {
    engine::Harness h;
    LicFixture() {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
    }
    void open() {
        h.load("lic");
        h.step();
    }
    TextTranslationSelector& selector() { return *h.engine().scenes().findObjectOfType<TextTranslationSelector>(); }
    // A language button, renamed so that a player's click can find it by path.
    std::string buttonFor(const std::string& firstLine) {
        for (engine::GameObject* b : selector().langButtons)
            if (h.text(b->path()).rfind(firstLine + "\r\n", 0) == 0) {
                b->setName("Button_" + firstLine);
                return b->path();
            }
        return "";
    }
    void writeLanguage(const std::string& code, const std::string& content) {
        std::ofstream(h.dataFolder() / "Translation" / (code + ".qordata"), std::ios::binary) << content;
    }
};

}  // namespace

TEST(TextTranslationSelector, WithoutConsentTheHubGoesAndTheConsentSceneComes) {
    LicFixture f;
    f.h.engine().settings().deleteKey("gdprOk");
    f.open();
    EXPECT_EQ(f.h.scene()->name(), "gdpr");
    // The language scene's hub went; the one that lives is the consent scene's own, for its texts.
    const auto hubs = f.h.engine().scenes().findObjectsOfType<game::TextTranslationHub>(true);
    ASSERT_EQ(hubs.size(), 1u);
    // Set up as soon as the consent scene comes in, it speaks the language confirmed before.
    EXPECT_NE(hubs[0]->currentDatabaseContent.id, std::nullopt);
    // With consent, the next visit starts a new hub that lives on.
    f.h.engine().settings().setInt("gdprOk", 1);
    f.h.engine().settings().deleteKey("firstRun");
    f.open();
    EXPECT_EQ(f.h.scene()->name(), "lic");
    EXPECT_NE(game::TextTranslationHub::find(f.h.engine()), nullptr);
}

TEST(TextTranslationSelector, AConfirmedLanguagePassesStraightOnBehindTheForeground) {
    LicFixture f;
    // The menu is built while "lic" is still there: what the player saw in the last frame.
    bool foregroundShown = false;
    f.h.engine().scenes().registerScene("menu",
                                        [&](engine::Scene&) { foregroundShown = f.h.active("Canvas/Foreground"); });
    f.open();
    EXPECT_EQ(f.h.scene()->name(), "menu");
    EXPECT_TRUE(foregroundShown);
}

TEST(TextTranslationSelector, AStoredLanguageWithoutItsFileChoosesNothing) {
    LicFixture f;
    f.h.engine().settings().deleteKey("firstRun");
    f.h.engine().settings().setString("currentLangCode", "gone");
    f.open();
    EXPECT_EQ(f.selector().langButtons.size(), 2u);
    for (engine::GameObject* b : f.selector().langButtons) EXPECT_TRUE(b->getComponent<engine::Button>()->interactable);
    EXPECT_FALSE(f.selector().confirmButton->interactable);
}

TEST(TextTranslationSelector, AFileThatFailsToLoadStillLeadsOnWithTheBuiltInTexts) {
    LicFixture f;
    f.h.engine().settings().deleteKey("firstRun");
    f.writeLanguage("broken", "$lang:Broken\n@@:continuation first\n");
    f.open();
    const std::string broken = f.buttonFor("Broken");
    ASSERT_FALSE(broken.empty());
    ASSERT_TRUE(f.h.click(broken));
    ASSERT_TRUE(f.h.click("Canvas/Confirm"));
    f.h.step();
    EXPECT_TRUE(f.h.engine().log().contains("broken.qordata: Wrong localization file content. Exit."));
    EXPECT_EQ(f.h.engine().settings().getInt("firstRun", -1), 1);
    EXPECT_EQ(f.h.scene()->name(), "menu");
}
