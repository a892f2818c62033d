// Key captions: the cab's key list, the pause hint and the controls screen name keys alike.
#include "game/controls/key_caption.h"

#include "game/texts/hub_text.h"

namespace game {

// Turns key names into text for the player in two stages. keyCaption picks a caption that may
// contain text ids, and resolvedWords then replaces those ids through the hub; shownKeys runs both
// for a list and joins the results.
std::string keyCaption(std::string_view key) {
    if (key == "Up") return "@key_up";
    if (key == "Down") return "@key_down";
    if (key == "Left") return "@key_left";
    if (key == "Right") return "@key_right";
    if (key == "Space") return "@key_space";
    if (key == "Return") return "@key_return";
    if (key == "Backspace") return "@key_backspace";
    if (key == "Escape") return "Esc";
    if (key == "Pause") return "@key_pause";
    constexpr std::string_view pad = "Pad.";
    // A name shorter than the prefix is compared whole and differs, so "W" and "F1" come back
    // unchanged.
    if (key.substr(0, pad.size()) != pad) return std::string(key);
    key.remove_prefix(pad.size());
    if (key == "DPadUp") return "@key_pad \u25B2";
    if (key == "DPadDown") return "@key_pad \u25BC";
    if (key == "DPadLeft") return "@key_pad \u25C0";
    if (key == "DPadRight") return "@key_pad \u25B6";
    if (key == "LeftShoulder") return "@key_pad LB";
    if (key == "RightShoulder") return "@key_pad RB";
    if (key == "LeftStick") return "@key_pad L3";
    if (key == "RightStick") return "@key_pad R3";
    if (key == "LeftTrigger") return "@key_pad LT";
    if (key == "RightTrigger") return "@key_pad RT";
    // Buttons without a case above keep their own name: "Pad.A" gives "@key_pad A".
    return "@key_pad " + std::string(key);
}

std::string resolvedWords(engine::Engine& engine, TextTranslationHub*& hub, std::string_view text) {
    std::string out;
    size_t at = 0;
    // The bound includes the size, so a trailing space still yields its empty last word and the
    // spacing is kept.
    while (at <= text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string word(text.substr(at, end - at));
        if (at > 0) out += ' ';
        out += word.size() > 1 && word[0] == '@' ? hubText(engine, hub, word) : word;
        at = end + 1;
    }
    return out;
}

std::string shownKeys(engine::Engine& engine, TextTranslationHub*& hub, const std::vector<std::string>& keys,
                      bool padWord) {
    constexpr std::string_view padPrefix = "@key_pad ";
    std::string out;
    for (const std::string& key : keys) {
        std::string caption = keyCaption(key);
        // Cut before the lookup, while the prefix is still the text id; once translated it would
        // no longer match.
        if (!padWord && caption.starts_with(padPrefix)) caption.erase(0, padPrefix.size());
        out += (out.empty() ? "" : ", ") + resolvedWords(engine, hub, caption);
    }
    return out;
}

}  // namespace game
