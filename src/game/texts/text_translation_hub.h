// The translation hub: the texts of the active language by id, the translation
// files in the data folder, and the list of languages found there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "game/texts/translation_file.h"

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
//
// Players' files fall behind the game's ids and are edited by hand, so a text the loaded file
// lacks is taken from the built-in file of the same language (else the English one), and a
// file the loader rejects part-way keeps what it loaded; neither stops the game.
class TextTranslationHub : public engine::Component {
public:
    static constexpr uintmax_t kMaxFileBytes = translation_file::kMaxFileBytes;
    // The built-in language whose texts stand in where a language has no built-in file.
    static constexpr const char* kFallbackLanguage = "en";

    std::string databasePath;
    CurrentTranslationDatabase currentDatabaseContent;
    std::optional<std::vector<std::string>> TextStrings = std::vector<std::string>{};
    std::optional<std::vector<std::string>> TextFileNames = std::vector<std::string>{};

    // The text of the first entry with this id, else the built-in text of the id (logged once per
    // id); throws std::runtime_error with "QOR Translation Hub: Translation Id <{id}> not found!"
    // when no built-in file has it either. Components ask every frame, so the entries are indexed;
    // an index entry is checked against the entry before it is used, and the index is built again
    // when the entries were replaced or changed.
    std::string GetTextById(const std::string& id) const;
    // One entry per readable "*.qordata" file of the translation folder, read anew on each call,
    // then each built-in language the folder lacks. A file that cannot be used is skipped with a
    // log line.
    std::vector<TranslationInfo> GetAvailableTranslations();
    void InitializeTranslationDatabaseContent();
    // Appends the entries of the file of the language stored under "currentLangCode". A missing
    // file loads nothing; a code that is not a plain file name, a file that cannot be used and a
    // line the loader rejects are logged, and the entries loaded before stay.
    void InitializeStrings();
    // Writes each built-in file that the translation folder does not hold yet.
    void GenerateTextFiles();

    // The hub that answers lookups: the first live one (nullptr when none lives).
    static TextTranslationHub* find(engine::Engine& engine);

    using LogLine = std::function<void(const std::string&)>;
    // The languages of a translation folder, as GetAvailableTranslations lists them (without the
    // built-in ones); each entry that cannot be used is logged and skipped.
    static std::vector<TranslationInfo> ListTranslations(const std::string& folder, const LogLine& log);

    // The translation folder of a data folder, ending with the directory separator.
    static std::string translationFolder(const engine::Engine& engine);

protected:
    void start() override;

private:
    // The first index of each id.
    using IdIndex = std::unordered_map<std::string, size_t>;
    struct BuiltinLanguage {
        std::string code;
        std::string name;
        std::vector<std::string> id;
        std::vector<std::string> text;
        IdIndex index;
    };
    // The text of the first entry of currentDatabaseContent with the id, or nullptr.
    const std::string* loadedText(const std::string& id) const;
    void keepBuiltins();
    // Before a language is confirmed (the consent and the language screen of a first launch), the texts of
    // the language chosen so far, else of the system's language when a built-in file has it.
    void speakUnconfirmedLanguage();
    const std::string* builtinText(const std::string& code, const std::string& id) const;
    void log(const std::string& line) const;

    // Parsed at start-up from the built-in files, for the texts a language's file lacks.
    std::vector<BuiltinLanguage> builtins_;
    // The language whose file was loaded last, and the ids already reported as taken from a built-in file.
    std::string loadedCode_;
    mutable std::set<std::string> fellBack_;
    // The index of currentDatabaseContent, and which entries it was built for.
    mutable IdIndex loadedIndex_;
    mutable const std::string* indexedIds_ = nullptr;
    mutable size_t indexedSize_ = 0;
};

}  // namespace game
