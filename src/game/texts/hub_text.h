// The one text lookup of the game's components: every translated text a component shows goes
// through it, and nothing else calls TextTranslationHub::GetTextById.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class TextTranslationHub;

// The text of id from hub, found among the live objects first when hub is still null (and kept
// there for the next lookup). Without a hub the lookup fails as a missing id does: it throws, which
// ends the asking step; a caller that may go on without the text catches it at that call.
std::string hubText(engine::Engine& engine, TextTranslationHub*& hub, const std::string& id);
// The same for a step that looks texts up once: the hub is found for this lookup only.
std::string hubText(engine::Engine& engine, const std::string& id);

}  // namespace game
