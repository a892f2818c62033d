// The cab's list of keys and gamepad buttons (shown with F1), in the player's language: every
// action of the cab and the way back, each with the keys in force when the cab starts.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class TextTranslationHub;

class cab_key_list : public engine::Component {
public:
    engine::Text* list = nullptr;

    // The list's text: "action: key, key" per line, each ending with "\n".
    std::string listText();

protected:
    void start() override;

private:
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
