// The key list's lines, each looked up in the player's language.
#include "game/cab/cab_key_list.h"

#include "engine/ui/text.h"
#include "game/texts/hub_text.h"

namespace game {

std::string cab_key_list::shown(const std::string& key) {
    std::string out;
    size_t at = 0;
    while (at <= key.size()) {
        size_t end = key.find(' ', at);
        if (end == std::string::npos) end = key.size();
        const std::string word = key.substr(at, end - at);
        if (!out.empty()) out += ' ';
        out += !word.empty() && word[0] == '@' ? hubText(engine(), hub_, word) : word;
        at = end + 1;
    }
    return out;
}

std::string cab_key_list::listText() {
    std::string text;
    for (const Row& row : rows) {
        std::string keys;
        for (const std::string& key : row.keys) keys += (keys.empty() ? "" : ", ") + shown(key);
        text += hubText(engine(), hub_, row.actionId) + ": " + keys + "\n";
    }
    return text;
}

void cab_key_list::start() {
    // The list is built whole first, so a failed lookup leaves the scene's text.
    const std::string text = listText();
    if (list) list->text = text;
}

}  // namespace game
