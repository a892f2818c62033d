// A text of the scene's translation hub, for components that show texts while the run goes on.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class TextTranslationHub;

// The text of id from hub, found in the scene first when hub is still null (and kept there).
// Without a hub the lookup fails as a missing id does: it throws, which ends the caller's step.
std::string hubText(engine::Engine& engine, TextTranslationHub*& hub, const std::string& id);

}  // namespace game
