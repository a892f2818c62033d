// Every text a player reads on the real scenes comes from the translation files: walked in Russian,
// no text of any scene, shown or waiting to be shown, is an English word written into the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driving_test_support.h"
#include "engine/ui/text.h"
#include "frontend_test_support.h"
#include "game/cab/cab_key_list.h"
#include "game/texts/text_processing_component.h"
#include "game/texts/text_translation_hub.h"
#include "support/english_words.h"

namespace {

// Each text widget of the live scenes, as it shows now or, for a fixed label that has not started
// yet (its object still hidden), as its translation will show it.
std::vector<std::string> englishTexts(engine::Harness& h) {
    std::vector<std::string> found;
    auto* hub = game::TextTranslationHub::find(h.engine());
    for (engine::Text* t : h.engine().scenes().findObjectsOfType<engine::Text>(true)) {
        engine::Text shown(t->text, t->fontSize);
        auto* label = t->gameObject().getComponent<game::TextProcessingComponent>();
        if (label && !label->started() && hub) shown.text = hub->GetTextById("@" + label->Id);
        auto* keys = t->gameObject().parent() ? t->gameObject().parent()->getComponent<game::cab_key_list>() : nullptr;
        if (keys && keys->list == t && !keys->started()) shown.text = keys->listText();
        const std::string plain = shown.plainText();
        const std::string word = testsupport::englishWord(plain);
        if (!word.empty()) found.push_back(t->gameObject().path() + ": \"" + plain + "\" (" + word + ")");
    }
    return found;
}

void expectRussian(engine::Harness& h, const std::string& where) {
    for (const std::string& text : englishTexts(h)) ADD_FAILURE() << where << ": " << text;
}

}  // namespace

TEST(TranslatedTexts, TheFrontEndInRussianShowsNoEnglishWord) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "ru");
    h.load("intro");
    ASSERT_TRUE(frontend_test::reach(h, "menu"));
    expectRussian(h, "menu");
    // The privacy notice, read from the menu.
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Privacy"));
    ASSERT_TRUE(frontend_test::reach(h, "gdpr"));
    expectRussian(h, "privacy");
    ASSERT_TRUE(h.click("Canvas/Dialog/Quit"));
    ASSERT_TRUE(frontend_test::reach(h, "menu"));
    // The language list is not walked: it is read before a language is chosen, its title speaks
    // both languages, and each language is named in itself.
    h.load("Out");
    h.step();
    expectRussian(h, "transit");
}

TEST(TranslatedTexts, TheDepotAndTheCabInRussianShowNoEnglishWord) {
    engine::Harness h;
    driving_test::loadGeneral(h, "81-717", "ru");
    expectRussian(h, "depot");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    h.step();
    ASSERT_TRUE(driving_test::startTrain(h));
    expectRussian(h, "cab");
}
