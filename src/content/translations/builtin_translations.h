// The translation files the game writes into the data folder on a first run.
#pragma once

#include <string>
#include <vector>

namespace content::translations {

struct BuiltinTranslation {
    const char* code;     // the file name without ".qordata"
    const char* content;  // the whole file
};

const std::vector<BuiltinTranslation>& builtinTranslations();

// The two lists a translation hub is given in its scene.
std::vector<std::string> builtinCodes();
std::vector<std::string> builtinContents();

}  // namespace content::translations
