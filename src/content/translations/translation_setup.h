// Putting a translation hub into a scene, and preparing a data folder so that hubs load a language.
#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class TextTranslationHub;
}

namespace content::translations {

// A root object "TranslationHub" with a hub that knows the built-in files. Create it before the
// scene's other objects, so that its start-up runs before their start steps.
game::TextTranslationHub& addTranslationHub(engine::Scene& scene);

// Writes the built-in files into the data folder (keeping any that exist) and stores a confirmed
// language with consent, as after a first launch: every hub that starts afterwards loads it.
// For tests and tools that need translated texts without walking the front end.
void prepareLanguage(engine::Engine& engine, const std::string& code = "en");

}  // namespace content::translations
