// The translation hub object of a scene.
#include "content/translations/translation_setup.h"

#include <filesystem>
#include <stdexcept>

#include "content/translations/builtin_translations.h"
#include "engine/core/engine.h"
#include "engine/platform/safe_file.h"
#include "game/texts/text_translation_hub.h"
#include "game/texts/translation_file.h"

namespace content::translations {

// Feeds the built-in translations to the two places that use them: a hub component in a scene, and
// the data folder on disk. addTranslationHub() makes the object, adds the component and then fills
// its two lists, returning a reference to a component that belongs to the scene's object.
// prepareLanguage() works without a scene: it readies the folder, writes the files that are absent
// and finally records the language in the engine's settings. It has to run before the hubs that
// should load that language start up.
game::TextTranslationHub& addTranslationHub(engine::Scene& scene) {
    auto& hub = scene.createObject("TranslationHub").addComponent<game::TextTranslationHub>();
    // The two lists are matched by position, so both must come from the same table; filling one
    // from elsewhere would pair a code with the wrong text.
    hub.TextFileNames = builtinCodes();
    hub.TextStrings = builtinContents();
    return hub;
}

// The steps run from the one most likely to fail to the settings, so an exception from the folder
// or from a write leaves the three settings as they were.
void prepareLanguage(engine::Engine& engine, const std::string& code) {
    const std::string folder = game::TextTranslationHub::translationFolder(engine);
    // An empty answer means the folder is ready; anything else is the reason it is not, and it is
    // passed on in the exception.
    if (const std::string problem = engine::prepareOwnFolder(folder); !problem.empty())
        throw std::runtime_error("The translation files are not written: " + problem);
    for (const auto& t : builtinTranslations()) {
        // The parts are joined as plain text, so the folder must already end in a separator:
        // "data/" gives "data/en" plus the extension, while "data" would give "dataen".
        const std::filesystem::path file = folder + t.code + game::translation_file::kExtension;
        // An existing file is kept even when its content differs from the built-in text, so
        // changes made to it in the folder survive.
        if (!std::filesystem::exists(file)) game::translation_file::writeReplacing(file, t.content);
    }
    auto& settings = engine.settings();
    settings.setInt("gdprOk", 1);
    settings.setInt("firstRun", 1);
    // The code is stored as given, without a look at the table, so the caller must pass one whose
    // file is in the folder.
    settings.setString("currentLangCode", code);
}

}  // namespace content::translations
