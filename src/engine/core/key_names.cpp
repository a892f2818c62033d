// The key names of the backends: SDL's names for keys, "Pad." and the button for gamepads.
#include "engine/core/key_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {

namespace {

// Checks names by exact, case-sensitive comparison, without allocating. isKeyName accepts a name
// as soon as one of four tests passes: the gamepad list from the header, this list, the numbered
// keys, then a single UTF-8 character. The tests hold no state, so their order affects only the
// cost.
constexpr std::array<std::string_view, 39> kNamedKeys = {
    "Return",   "Escape",       "Backspace",  "Tab",       "Space",       "Insert",      "Delete",    "Home",
    "End",      "PageUp",       "PageDown",   "Up",        "Down",        "Left",        "Right",     "Pause",
    "CapsLock", "PrintScreen",  "ScrollLock", "Numlock",   "Left Shift",  "Right Shift", "Left Ctrl", "Right Ctrl",
    "Left Alt", "Right Alt",    "Left GUI",   "Right GUI", "Application", "Keypad /",    "Keypad *",  "Keypad -",
    "Keypad +", "Keypad Enter", "Keypad .",   "Keypad =",  "Keypad ,",    "Menu",        "Help"};

// F1 to F24 and "Keypad 0" to "Keypad 9".
bool isNumberedKey(std::string_view name) {
    auto numberAfter = [&](std::string_view prefix, int lo, int hi) {
        // One or two characters must follow the prefix, so digits[0] below exists and n stays at
        // 99 or less. "F" alone fails here and is accepted later as a one-character name.
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 2 || name.substr(0, prefix.size()) != prefix)
            return false;
        const std::string_view digits = name.substr(prefix.size());
        // Refuses a second spelling of the same key: "F05" fails, while "Keypad 0" passes because
        // its zero stands alone.
        if (digits[0] == '0' && digits.size() > 1) return false;
        int n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        return n >= lo && n <= hi;
    };
    // "F12" gives n = 1 * 10 + 2 = 12 and passes; "Keypad 10" gets through the length check but
    // fails the range.
    return numberAfter("F", 1, 24) || numberAfter("Keypad ", 0, 9);
}

// One UTF-8 code point that prints: not a control character, not a space.
bool isOneCharacter(std::string_view name) {
    if (name.empty()) return false;
    const auto lead = static_cast<unsigned char>(name[0]);
    // Stays 0 for a lead byte that cannot start an accepted character: a control code, space,
    // 0x7F, a continuation byte, 0xC0, 0xC1 or anything above 0xF4.
    size_t length = 0;
    if (lead > 0x20 && lead < 0x7F)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || name.size() != length) return false;
    // Each later byte must have the form 10xxxxxx. "Ж" is D0 96: D0 sets length 2, and 96 & C0 is
    // 80. For a one-byte name the range is empty and the result is true.
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

bool listed(const auto& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool isPadKey(std::string_view name) {
    return listed(kPadKeys, name);
}

bool isKeyName(std::string_view name) {
    return isPadKey(name) || listed(kNamedKeys, name) || isNumberedKey(name) || isOneCharacter(name);
}

}  // namespace engine
