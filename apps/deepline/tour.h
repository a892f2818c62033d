// The tour: the screen walk played in the window, a picture saved at every stop.
#pragma once

#include <filesystem>

#include "options.h"

namespace deepline {

// Saves <language>_<nn>_<stop>.png for every stop and built-in language; returns the exit code.
int runTour(const Options& options);

}  // namespace deepline
