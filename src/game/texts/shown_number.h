// Numbers with a fraction as the player's language writes them: the decimal separator is a text of the
// translation files ("." in English, "," in Russian), so a language added by a player brings its own.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kDecimalSeparatorId = "@decimal_separator";

// A number formatted with a decimal point ("5.5"), with the language's separator in the point's place.
std::string withDecimalSeparator(std::string number, std::string_view separator);

}  // namespace game
