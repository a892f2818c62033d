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

// A scene component that, once started, outlives its scene. Only one hub is kept alive: a hub
// that starts while an older one lives on still loads and hands over to its scene's language
// selector, but stays with its scene and ends with it, so lookups keep going to the kept hub
// (which the selector reloads when the player confirms a language).
class TextTranslationHub : public engine::Component {
public:
    std::string databasePath;
    CurrentTranslationDatabase currentDatabaseContent;
    std::optional<std::vector<std::string>> TextStrings = std::vector<std::string>{};
    std::optional<std::vector<std::string>> TextFileNames = std::vector<std::string>{};

    // The text of the first entry with this id; throws std::runtime_error with
    // "QOR Translation Hub: Translation Id <{id}> not found!" when there is none.
    std::string GetTextById(const std::string& id) const;
    // One entry per "*.qordata" file of the translation folder, read anew on each call.
    std::vector<TranslationInfo> GetAvailableTranslations();
    void InitializeTranslationDatabaseContent();
    // Appends the entries of the file of the language stored under "currentLangCode". A missing
    // file loads nothing; a code that is not a plain file name loads nothing and logs one line;
    // a bad line throws (translation_file::FormatError), the entries before it stay loaded.
    void InitializeStrings();
    // Writes each built-in file that the translation folder does not hold yet.
    void GenerateTextFiles();

    // The hub that answers lookups: the first live one (nullptr when none lives).
    static TextTranslationHub* find(engine::Engine& engine);

    // The languages of a translation folder, as GetAvailableTranslations lists them.
    static std::vector<TranslationInfo> ListTranslations(const std::string& folder);

    // The translation folder of a data folder, ending with the directory separator.
    static std::string translationFolder(const engine::Engine& engine);

protected:
    void start() override;
};

}  // namespace game
