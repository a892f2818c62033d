// Language buttons, pre-selection, confirmation and the scene gates of "lic".
#include "game/texts/text_translation_selector.h"

#include "engine/core/engine.h"
#include "engine/ui/letter_case.h"
#include "engine/ui/text.h"

namespace game {

std::string TextTranslationSelector::buttonLabel(const TranslationInfo& info) {
    // The first letter a capital in any script the font covers ("ёжик" gives "Ёжик").
    const std::string main = engine::withCapitalFirst(info.langCode.substr(0, info.langCode.find('-')));
    // Both parts come from a file a player may have written: shown as text, never as markup.
    return engine::Text::escapeMarkup(main) + "\r\n<size=25>" + engine::Text::escapeMarkup(info.langName) + "</size>";
}

void TextTranslationSelector::Initialize() {
    requireLinks({{"confirmButton", confirmButton},
                  {"buttonsGrid", buttonsGrid},
                  {"foregroundPanel", foregroundPanel},
                  {"langButtonPrefab", langButtonPrefab}});
    auto& settings = engine().settings();
    auto& scenes = engine().scenes();
    // 1. No consent yet: the consent scene comes first, and this visit's hub goes with the scene.
    if (settings.getInt("gdprOk", 0) != 1) {
        if (TextTranslationHub* found = TextTranslationHub::find(engine()))
            found->gameObject().scene().destroy(found->gameObject());
        scenes.loadScene("gdpr");
        return;
    }
    // 2. A confirmed language passes straight on; the foreground panel hides the list meanwhile.
    if (settings.getInt("firstRun", 0) == 1)
        scenes.loadScene("menu");
    else
        foregroundPanel->setActive(false);
    // 3.
    hub = &require(TextTranslationHub::find(engine()), "hub (a translation hub among the live objects)");
    // 4. One button per translation file.
    const std::string current = settings.getString("currentLangCode", "");
    for (const TranslationInfo& info : hub->GetAvailableTranslations()) {
        engine::GameObject& button = langButtonPrefab(*buttonsGrid);
        require(requireChild(button, 0).getComponent<engine::Text>(), "the label of a language button").text =
            buttonLabel(info);
        langButtons.push_back(&button);
        require(button.getComponent<engine::Button>(), "the button of a language button")
            .addListener([this, info, &button] { languageClick(info, button); });
        if (current == info.langCode) languageClick(info, button);
    }
    // 5.
    confirmButton->addListener([this] { confirmClick(); });
}

void TextTranslationSelector::languageClick(const TranslationInfo& info, engine::GameObject& button) {
    engine().settings().setString("currentLangCode", info.langCode);
    for (engine::GameObject* other : langButtons) other->getComponent<engine::Button>()->interactable = true;
    confirmButton->interactable = true;
    button.getComponent<engine::Button>()->interactable = false;
}

void TextTranslationSelector::confirmClick() {
    hub->InitializeTranslationDatabaseContent();
    hub->InitializeStrings();
    engine().settings().setInt("firstRun", 1);
    engine().scenes().loadScene("menu");
}

}  // namespace game
