// The autopilot's run of the game: a whole line from the intro to the result window.
#pragma once

#include <filesystem>

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "options.h"

namespace deepline {

// A new empty folder under the system's temporary folder, for an autopilot run that leaves the player's own
// settings alone.
std::filesystem::path freshAutopilotFolder();
// Plays the run on the backend until the result window, prints its texts, the game time and the review,
// and returns the exit code: 0 when it got there and the record was written. The window runs it as the
// headless backend does.
int runAutopilot(engine::Engine& engine, engine::Backend& backend, const Options& options);
// The same without a window.
int runAutopilotHeadless(engine::Engine& engine, const Options& options);

}  // namespace deepline
