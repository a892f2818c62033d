// The autopilot's run of the game: a whole line from the intro to the result window.
#pragma once

#include <filesystem>

#include "engine/core/engine.h"
#include "options.h"

namespace deepline {

// A new empty folder under the system's temporary folder, for an autopilot run that leaves the player's own
// settings alone.
std::filesystem::path freshAutopilotFolder();
// Plays the run headless, prints the result window's texts and the game time; 0 when it got there.
int runAutopilotHeadless(engine::Engine& engine, const Options& options);
// Puts the autopilot's player into the game, for a run in the window.
void addAutopilot(engine::Engine& engine, const Options& options);

}  // namespace deepline
