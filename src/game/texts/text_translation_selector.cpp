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
    else if (foregroundPanel)
        foregroundPanel->setActive(false);
    // 3.
    hub = TextTranslationHub::find(engine());
    if (!hub) return;
    // 4. One button per translation file.
    const std::string current = settings.getString("currentLangCode", "");
    for (const TranslationInfo& info : hub->GetAvailableTranslations()) {
        engine::GameObject& button = langButtonPrefab(*buttonsGrid);
        if (engine::GameObject* label = button.child(0))
            if (auto* text = label->getComponent<engine::Text>()) text->text = buttonLabel(info);
        langButtons.push_back(&button);
        if (auto* b = button.getComponent<engine::Button>())
            b->addListener([this, info, &button] { languageClick(info, button); });
        if (current == info.langCode) languageClick(info, button);
    }
    // 5.
    if (confirmButton) confirmButton->addListener([this] { confirmClick(); });
}

void TextTranslationSelector::languageClick(const TranslationInfo& info, engine::GameObject& button) {
    engine().settings().setString("currentLangCode", info.langCode);
    for (engine::GameObject* other : langButtons)
        if (auto* b = other->getComponent<engine::Button>()) b->interactable = true;
    if (confirmButton) confirmButton->interactable = true;
    if (auto* b = button.getComponent<engine::Button>()) b->interactable = false;
}

void TextTranslationSelector::confirmClick() {
    hub->InitializeTranslationDatabaseContent();
    hub->InitializeStrings();
    engine().settings().setInt("firstRun", 1);
    engine().scenes().loadScene("menu");
}

}  // namespace game
