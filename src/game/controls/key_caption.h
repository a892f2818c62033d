// How keys and gamepad buttons are named to a player, in the player's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class TextTranslationHub;

// A key as the key list names it: key caps as printed ("W", "F1"), keys named by a word as a text
// id ("@key_space"), gamepad buttons short after "@key_pad" ("@key_pad \u25B2", "@key_pad RT").
std::string keyCaption(std::string_view key);
// The text with every word that begins with "@" looked up as a text id ("@key_pad RT" -> "pad RT").
// A lone "@" is the key of that name.
std::string resolvedWords(engine::Engine& engine, TextTranslationHub*& hub, std::string_view text);
// The keys' captions in the player's language, joined by ", "; without the word for the gamepad
// where a heading says it ("\u25B2" for "pad \u25B2").
std::string shownKeys(engine::Engine& engine, TextTranslationHub*& hub, const std::vector<std::string>& keys,
                      bool padWord = true);

}  // namespace game
