// The two ways to run the game: in a window, or headless.
#pragma once

#include "engine/core/engine.h"
#include "options.h"

namespace deepline {

// Each returns the process's exit code.
int runHeadless(engine::Engine& engine, const Options& options);
int runWindow(engine::Engine& engine, const Options& options);
// The autopilot's run in the window: it ends, prints and exits at the result as the headless run does.
int runAutopilotWindow(engine::Engine& engine, const Options& options);

}  // namespace deepline
