// Texts with places for values: "Due {0}" in English, "Прибытие {0}" in Russian, so that each language puts
// the figures where its words want them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// The pattern with each "{0}", "{1}" … replaced by the value of that number; a place without a value stays.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
// Whether a text is the pattern filled in with any values (each place stands for any text).
bool matchesTemplate(std::string_view text, std::string_view pattern);

}  // namespace game
