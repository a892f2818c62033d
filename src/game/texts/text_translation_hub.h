// The translation hub: the texts of the active language by id, the translation
// files in the data folder, and the list of languages found there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

struct CurrentTranslationDatabase {
    std::optional<std::vector<std::string>> id;
    std::optional<std::vector<std::string>> text;
};

struct TranslationInfo {
    std::string langCode;
    std::string langName;
};

class TextTranslationHub : public engine::Component {
public:
    std::string databasePath;
    CurrentTranslationDatabase currentDatabaseContent;
    std::optional<std::vector<std::string>> TextStrings = std::vector<std::string>{};
    std::optional<std::vector<std::string>> TextFileNames = std::vector<std::string>{};

    // The text of the first entry with this id; throws std::runtime_error with
    // "QOR Translation Hub: Translation Id <{id}> not found!" when there is none.
    std::string GetTextById(const std::string& id) const;
    std::vector<TranslationInfo> GetAvailableTranslations();
    void InitializeTranslationDatabaseContent();
    void InitializeStrings();
    void GenerateTextFiles();

    // The hub that answers lookups: the first live one (nullptr when none lives).
    static TextTranslationHub* find(engine::Engine& engine);
};

}  // namespace game
