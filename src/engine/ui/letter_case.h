// Upper case for the letters of the scripts the game's font covers: Latin (with its accented letters),
// Greek, Cyrillic and Armenian, without a locale, so that every system capitalises a name alike.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The capital of a small letter; any other code point as it is.
char32_t upperCase(char32_t c);
// UTF-8 text with its first letter a capital ("ёжик" gives "Ёжик"); the rest, and malformed text, as it is.
std::string withCapitalFirst(std::string_view utf8);

}  // namespace engine
