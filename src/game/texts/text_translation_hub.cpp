// Text lookup by id, the translation files, and the hub's start-up.
#include "game/texts/text_translation_hub.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/engine.h"
#include "game/texts/text_translation_selector.h"
#include "game/texts/translation_file.h"

namespace game {

namespace fs = std::filesystem;
namespace tf = translation_file;

namespace {

// A code for a log line: outside input, so control characters are not written as they are.
std::string printable(const std::string& s) {
    std::string out;
    for (const char c : s) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return out;
}

bool isOlderLiveHub(const TextTranslationHub* other, const TextTranslationHub* self, engine::Engine& engine) {
    return other != self && !other->gameObject().destroyed() && &other->scene() == &engine.scenes().persistentScene();
}

}  // namespace

std::string TextTranslationHub::translationFolder(const engine::Engine& engine) {
    return (engine.dataFolder() / "Translation").string() + static_cast<char>(fs::path::preferred_separator);
}

void TextTranslationHub::start() {
    auto& settings = engine().settings();
    // 1. Where the translation files live.
    databasePath = translationFolder(engine());
    // 2. A confirmed language is loaded; otherwise this is a first run and the built-in files are written.
    if (settings.getInt("firstRun", 0) != 0 && fs::is_directory(databasePath)) {
        InitializeTranslationDatabaseContent();
        InitializeStrings();
    } else {
        settings.setInt("firstRun", 0);
        GenerateTextFiles();
    }
    // 3. The built-in contents are needed only while starting.
    TextStrings.reset();
    TextFileNames.reset();
    // 4. Outlive the scene, unless an older hub already does.
    bool olderLives = false;
    for (TextTranslationHub* other : engine().scenes().findObjectsOfType<TextTranslationHub>(true))
        if (isOlderLiveHub(other, this, engine())) olderLives = true;
    if (!olderLives) engine().scenes().keepAlive(gameObject());
    // 5. Hand over to the language selector of the scene.
    if (auto* selector = engine().scenes().findObjectOfType<TextTranslationSelector>()) selector->Initialize();
}

std::string TextTranslationHub::GetTextById(const std::string& wanted) const {
    const auto& ids = currentDatabaseContent.id;
    const auto& texts = currentDatabaseContent.text;
    if (ids && texts)
        for (size_t i = 0; i < ids->size() && i < texts->size(); ++i)
            if ((*ids)[i] == wanted) return (*texts)[i];
    throw std::runtime_error("QOR Translation Hub: Translation Id <" + wanted + "> not found!");
}

std::vector<TranslationInfo> TextTranslationHub::GetAvailableTranslations() {
    return ListTranslations(databasePath);
}

std::vector<TranslationInfo> TextTranslationHub::ListTranslations(const std::string& folder) {
    std::vector<TranslationInfo> found;
    // In the folder's own order.
    for (const auto& item : fs::directory_iterator(folder)) {
        const fs::path& file = item.path();
        if (file.extension() != tf::kExtension || !item.is_regular_file()) continue;
        const auto lines = tf::splitLines(tf::decode(tf::readBytes(file)));
        found.push_back({file.stem().string(), tf::displayName(lines)});
    }
    return found;
}

void TextTranslationHub::InitializeTranslationDatabaseContent() {
    currentDatabaseContent.id = std::vector<std::string>{};
    currentDatabaseContent.text = std::vector<std::string>{};
}

void TextTranslationHub::InitializeStrings() {
    const std::string code = engine().settings().getString("currentLangCode", "");
    if (code.empty() || databasePath.empty()) return;
    // The stored code is outside input: it may only name a file of the translation folder.
    if (!tf::isPlainCode(code)) {
        engine().log().write("Translation hub: the stored language code \"" + printable(code) +
                             "\" is not a translation file name; no texts loaded.");
        return;
    }
    const fs::path file = databasePath + code + tf::kExtension;
    if (!fs::is_regular_file(file)) return;
    const std::string content = tf::decode(tf::readBytes(file));
    if (!currentDatabaseContent.id || !currentDatabaseContent.text) InitializeTranslationDatabaseContent();
    tf::loadEntries(content, *currentDatabaseContent.id, *currentDatabaseContent.text);
}

void TextTranslationHub::GenerateTextFiles() {
    fs::create_directories(databasePath);
    if (!TextFileNames || !TextStrings) return;
    const auto& names = *TextFileNames;
    for (size_t k = 0; k < names.size(); ++k) {
        const fs::path file = databasePath + names[k] + tf::kExtension;
        if (fs::exists(file)) {
            engine().log().write("Translation file " + names[k] + " already exists.");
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
