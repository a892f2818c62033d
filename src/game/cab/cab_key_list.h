// The cab's list of keys and gamepad buttons (shown with F1), in the player's language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class TextTranslationHub;

class cab_key_list : public engine::Component {
public:
    // One line of the list: what the keys do (a text id) and the keys. A word of a key's name
    // that begins with "@" is a text id (a key named by a word, "@key_space"); the rest is
    // shown as written ("W", "F1", "\u25B2").
    struct Row {
        std::string actionId;
        std::vector<std::string> keys;
    };
    std::vector<Row> rows;
    engine::Text* list = nullptr;

    // The list's text: "action: key, key" per line, each ending with "\n".
    std::string listText();

protected:
    void start() override;

private:
    std::string shown(const std::string& key);
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
