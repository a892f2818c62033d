// The tour: the screen walk played in the window, a picture saved at every stop.
#pragma once

#include <filesystem>
#include <string>

#include "options.h"

namespace deepline {

// Saves <language>_<nn>_<stop>.png for every stop and built-in language, and each language's
// contact sheet; returns the exit code.
int runTour(const Options& options);

// The file name of a language's contact sheet: "en_contact_sheet.png".
inline std::string contactSheetName(const std::string& language) {
    return language + "_contact_sheet.png";
}

}  // namespace deepline
