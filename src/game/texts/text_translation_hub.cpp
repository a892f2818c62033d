// Text lookup by id, the translation files, and the hub's start-up.
#include "game/texts/text_translation_hub.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log_text.h"
#include "engine/platform/safe_file.h"
#include "game/texts/text_translation_selector.h"
#include "game/texts/translation_file.h"

namespace game {

namespace fs = std::filesystem;
namespace tf = translation_file;

namespace {

// A name for a log line: outside input, so control characters are not written as they are.
std::string printable(const std::string& s) {
    std::string out;
    for (const char c : s) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return out;
}

bool isOlderLiveHub(const TextTranslationHub* other, const TextTranslationHub* self, engine::Engine& engine) {
    return other != self && !other->gameObject().destroyed() && &other->scene() == &engine.scenes().persistentScene();
}

bool isInside(const fs::path& real, const fs::path& folder) {
    auto [f, r] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    // A trailing separator of the folder shows as one empty element.
    return (f == folder.end() || (f->empty() && std::next(f) == folder.end())) && r != real.end();
}

// The decoded text of a translation file, or why it is not read: a file reached through a link
// that leads out of the translation folder, anything but a plain file, and a file larger than the
// bound are refused, so a planted link or a huge file cannot become a language.
std::optional<std::string> readTranslation(const fs::path& folder, const fs::path& file, std::string& why) {
    std::error_code ec;
    const fs::path realFolder = fs::canonical(folder, ec);
    const fs::path real = ec ? fs::path() : fs::canonical(file, ec);
    if (ec) {
        why = "it cannot be reached (" + ec.message() + ")";
        return std::nullopt;
    }
    if (!isInside(real, realFolder)) {
        why = "it leads out of the translation folder";
        return std::nullopt;
    }
    // What is no file (a named pipe, a device) is refused without waiting on it, saying what it is.
    try {
        return tf::decode(engine::readRegularFile(real, TextTranslationHub::kMaxFileBytes));
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::string TextTranslationHub::translationFolder(const engine::Engine& engine) {
    return (engine.dataFolder() / "Translation").string() + static_cast<char>(fs::path::preferred_separator);
}

void TextTranslationHub::log(const std::string& line) const {
    engine().log().write(line);
}

void TextTranslationHub::keepBuiltins() {
    builtins_.clear();
    if (!TextFileNames || !TextStrings) return;
    for (size_t k = 0; k < TextFileNames->size() && k < TextStrings->size(); ++k) {
        BuiltinLanguage b;
        b.code = (*TextFileNames)[k];
        const std::string content = tf::decode((*TextStrings)[k]);
        b.name = tf::displayName(tf::splitLines(content));
        try {
            tf::loadEntries(content, b.id, b.text);
        } catch (const tf::FormatError& e) {
            log("Translation hub: the built-in file " + b.code + " stops at line " + std::to_string(e.line()) + ": " +
                e.what());
        }
        for (size_t i = 0; i < b.id.size(); ++i) b.index.emplace(b.id[i], i);
        builtins_.push_back(std::move(b));
    }
}

void TextTranslationHub::start() {
    auto& settings = engine().settings();
    // Outlive the scene first, unless an older hub already does: whatever the load below meets,
    // the game goes on with this hub.
    bool olderLives = false;
    for (TextTranslationHub* other : engine().scenes().findObjectsOfType<TextTranslationHub>(true))
        if (isOlderLiveHub(other, this, engine())) olderLives = true;
    if (!olderLives) engine().scenes().keepAlive(gameObject());
    // Where the translation files live.
    databasePath = translationFolder(engine());
    keepBuiltins();
    // A confirmed language is loaded; otherwise this is a first run and the built-in files are written.
    std::error_code ec;
    if (settings.getInt("firstRun", 0) != 0 && fs::is_directory(databasePath, ec)) {
        InitializeTranslationDatabaseContent();
        InitializeStrings();
    } else {
        settings.setInt("firstRun", 0);
        try {
            GenerateTextFiles();
        } catch (const std::exception& e) {
            log("Translation hub: the built-in translation files could not be written (" + printable(e.what()) +
                "); their languages are offered from the game itself.");
        }
        speakUnconfirmedLanguage();
    }
    // The built-in contents are needed only while starting.
    TextStrings.reset();
    TextFileNames.reset();
    // Hand over to the language selector of the scene.
    if (auto* selector = engine().scenes().findObjectOfType<TextTranslationSelector>()) selector->Initialize();
}

void TextTranslationHub::speakUnconfirmedLanguage() {
    auto& settings = engine().settings();
    // Nothing chosen yet: the system's language, when the game has it built in, is the one offered first.
    const std::string& system = engine().app().systemLanguage();
    if (!settings.hasKey("currentLangCode") &&
        std::any_of(builtins_.begin(), builtins_.end(), [&](const BuiltinLanguage& b) { return b.code == system; }))
        settings.setString("currentLangCode", system);
    if (settings.getString("currentLangCode", "").empty()) return;
    InitializeTranslationDatabaseContent();
    InitializeStrings();
}

const std::string* TextTranslationHub::builtinText(const std::string& code, const std::string& wanted) const {
    for (const BuiltinLanguage& b : builtins_) {
        if (b.code != code) continue;
        if (const auto it = b.index.find(wanted); it != b.index.end() && it->second < b.text.size())
            return &b.text[it->second];
    }
    return nullptr;
}

const std::string* TextTranslationHub::loadedText(const std::string& wanted) const {
    const auto& ids = currentDatabaseContent.id;
    const auto& texts = currentDatabaseContent.text;
    if (!ids || !texts) return nullptr;
    const size_t usable = std::min(ids->size(), texts->size());
    auto indexed = [&]() -> const std::string* {
        const auto it = loadedIndex_.find(wanted);
        if (it == loadedIndex_.end() || it->second >= usable || (*ids)[it->second] != wanted) return nullptr;
        return &(*texts)[it->second];
    };
    if (ids->data() == indexedIds_ && ids->size() == indexedSize_)
        if (const std::string* text = indexed()) return text;
    // The entries were replaced, grew or changed in place: index them again.
    if (ids->data() != indexedIds_ || ids->size() != indexedSize_ || loadedIndex_.count(wanted)) {
        loadedIndex_.clear();
        for (size_t i = 0; i < ids->size(); ++i) loadedIndex_.emplace((*ids)[i], i);
        indexedIds_ = ids->data();
        indexedSize_ = ids->size();
        if (const std::string* text = indexed()) return text;
    }
    // Not indexed: an id written in place since then is still found.
    for (size_t i = 0; i < usable; ++i)
        if ((*ids)[i] == wanted) return &(*texts)[i];
    return nullptr;
}

std::string TextTranslationHub::GetTextById(const std::string& wanted) const {
    if (const std::string* text = loadedText(wanted)) return *text;
    // The loaded language lacks the id: its own built-in text, else the English one.
    for (const std::string& code : {loadedCode_, std::string(kFallbackLanguage)}) {
        const std::string* text = builtinText(code, wanted);
        if (!text) continue;
        // With no language chosen yet English is simply the default, not news.
        if (!loadedCode_.empty() && fellBack_.insert(wanted).second)
            log("Translation hub: the text <" + printable(wanted) + "> is missing from the language \"" +
                printable(loadedCode_) + "\"; the built-in \"" + code + "\" text is shown.");
        return *text;
    }
    throw std::runtime_error("QOR Translation Hub: Translation Id <" + wanted + "> not found!");
}

std::vector<TranslationInfo> TextTranslationHub::GetAvailableTranslations() {
    std::vector<TranslationInfo> found = ListTranslations(databasePath, [this](const std::string& l) { log(l); });
    // A built-in language is always offered: its texts live in the game even without its file.
    for (const BuiltinLanguage& b : builtins_)
        if (std::none_of(found.begin(), found.end(), [&](const TranslationInfo& t) { return t.langCode == b.code; }))
            found.push_back({b.code, b.name});
    return found;
}

std::vector<TranslationInfo> TextTranslationHub::ListTranslations(const std::string& folder, const LogLine& log) {
    std::vector<TranslationInfo> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        log("Translation hub: the translation folder " + printable(folder) + " cannot be listed (" + ec.message() +
            "); only the built-in languages are offered.");
        return found;
    }
    // In the folder's own order.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.extension() != tf::kExtension) continue;
        if (!tf::isPlainCode(file.stem().string())) {
            log("Translation hub: the translation file " + printable(file.filename().string()) +
                " is skipped: its name is too long to be a language code.");
            continue;
        }
        // A folder named like a translation file is not one, and is no news either.
        std::error_code kindError;
        if (it->is_directory(kindError)) continue;
        std::string why;
        const std::optional<std::string> text = readTranslation(folder, file, why);
        if (!text) {
            log("Translation hub: the translation file " + printable(file.filename().string()) +
                " is skipped: " + printable(why) + ".");
            continue;
        }
        found.push_back({file.stem().string(), tf::displayName(tf::splitLines(*text))});
    }
    if (ec) log("Translation hub: the listing of the translation folder stopped early (" + ec.message() + ").");
    return found;
}

void TextTranslationHub::InitializeTranslationDatabaseContent() {
    currentDatabaseContent.id = std::vector<std::string>{};
    currentDatabaseContent.text = std::vector<std::string>{};
    fellBack_.clear();
    // New vectors may take the old ones' place in memory: the index is built again for them.
    loadedIndex_.clear();
    indexedIds_ = nullptr;
    indexedSize_ = 0;
}

void TextTranslationHub::InitializeStrings() {
    const std::string code = engine().settings().getString("currentLangCode", "");
    loadedCode_ = code;
    if (code.empty() || databasePath.empty()) return;
    // The stored code is outside input: it may only name a file of the translation folder.
    if (!tf::isPlainCode(code)) {
        log("Translation hub: the stored language code \"" + engine::quotedForLog(code) +
            "\" is not a translation file name; no texts loaded.");
        // No language, so no news of texts it lacks either.
        loadedCode_.clear();
        return;
    }
    if (!currentDatabaseContent.id || !currentDatabaseContent.text) InitializeTranslationDatabaseContent();
    const fs::path file = databasePath + code + tf::kExtension;
    std::error_code ec;
    std::optional<std::string> content;
    if (fs::exists(fs::symlink_status(file, ec))) {
        std::string why;
        content = readTranslation(databasePath, file, why);
        if (!content)
            log("Translation hub: the translation file " + printable(code) + tf::kExtension +
                " is not read: " + printable(why) + ".");
    }
    if (!content) {
        // A built-in language keeps its texts without its file (a first run could not write it,
        // or it was refused above).
        for (const BuiltinLanguage& b : builtins_)
            if (b.code == code) {
                currentDatabaseContent.id->insert(currentDatabaseContent.id->end(), b.id.begin(), b.id.end());
                currentDatabaseContent.text->insert(currentDatabaseContent.text->end(), b.text.begin(), b.text.end());
            }
        return;
    }
    try {
        tf::loadEntries(*content, *currentDatabaseContent.id, *currentDatabaseContent.text);
    } catch (const tf::FormatError& e) {
        // The entries before the bad line stay; the texts after it come from the built-in file.
        log("Translation hub: " + printable(code) + tf::kExtension + ": " + e.what() +
            " The texts from there on are the built-in ones.");
    }
}

void TextTranslationHub::GenerateTextFiles() {
    // A link in the folder's place is not followed out of the data folder.
    if (const std::string problem = engine::prepareOwnFolder(databasePath); !problem.empty())
        throw std::runtime_error(problem);
    if (!TextFileNames || !TextStrings) return;
    const auto& names = *TextFileNames;
    for (size_t k = 0; k < names.size(); ++k) {
        const fs::path file = databasePath + names[k] + tf::kExtension;
        if (fs::exists(file)) {
            engine().log().detail("Translation file " + names[k] + " already exists.");
            continue;
        }
        size_t first = 0;
        while (names[first] != names[k]) ++first;
        if (first >= TextStrings->size()) continue;  // a name without a content: nothing to write
        tf::writeReplacing(file, (*TextStrings)[first]);
    }
}

TextTranslationHub* TextTranslationHub::find(engine::Engine& engine) {
    // A hub whose object is being destroyed this frame no longer answers.
    for (TextTranslationHub* hub : engine.scenes().findObjectsOfType<TextTranslationHub>())
        if (!hub->gameObject().destroyed()) return hub;
    return nullptr;
}

}  // namespace game
