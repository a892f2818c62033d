// Running the autopilot from wherever the game is to the result window: for the headless main run,
// the long tests and the benchmarks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/shared/challenge_level.h"

namespace engine {
class Backend;
class Engine;
}  // namespace engine

namespace game {

class autopilot_player;

// Puts a player for this train and line on a kept-alive object of the engine.
autopilot_player& addAutopilotPlayer(engine::Engine& engine, const std::string& train, int line,
                                     std::optional<ChallengeLevel> level = std::nullopt);

// Runs frames until the player reads the result window, gives up, the game quits or maxFrames pass.
// Returns the frames run.
uint64_t playUntilResult(engine::Engine& engine, engine::Backend& backend, const autopilot_player& player,
                         uint64_t maxFrames);

// The result window's texts, each with its label, and the game time, one per line.
std::string describeResult(const autopilot_player& player);

}  // namespace game
