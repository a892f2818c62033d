// Text lookup by id.
#include "game/texts/text_translation_hub.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace game {

std::string TextTranslationHub::GetTextById(const std::string& wanted) const {
    const auto& ids = currentDatabaseContent.id;
    const auto& texts = currentDatabaseContent.text;
    if (ids && texts)
        for (size_t i = 0; i < ids->size() && i < texts->size(); ++i)
            if ((*ids)[i] == wanted) return (*texts)[i];
    throw std::runtime_error("QOR Translation Hub: Translation Id <" + wanted + "> not found!");
}

std::vector<TranslationInfo> TextTranslationHub::GetAvailableTranslations() { return {}; }

void TextTranslationHub::InitializeTranslationDatabaseContent() {
    currentDatabaseContent.id = std::vector<std::string>{};
    currentDatabaseContent.text = std::vector<std::string>{};
}

void TextTranslationHub::InitializeStrings() {}

void TextTranslationHub::GenerateTextFiles() {}

TextTranslationHub* TextTranslationHub::find(engine::Engine& engine) {
    return engine.scenes().findObjectOfType<TextTranslationHub>();
}

}  // namespace game
