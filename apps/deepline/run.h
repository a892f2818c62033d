// The two ways to run the game: in a window, or headless.
#pragma once

#include "engine/core/engine.h"
#include "options.h"

namespace deepline {

// Each returns the process's exit code.
int runHeadless(engine::Engine& engine, const Options& options);
int runWindow(engine::Engine& engine, const Options& options);

}  // namespace deepline
