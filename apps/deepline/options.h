// The command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/challenge_level.h"
#include "game/shared/train_id.h"

namespace deepline {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    // The log's detail lines (kept for diagnosis) on the terminal too, not only in the log file.
    bool verbose = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> frames;
    // The window (builds with the window backend).
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<float> fixedDt;
    // The tour: one picture of every screen in every built-in language, saved into this folder.
    std::optional<std::filesystem::path> tourDir;
    // The autopilot plays a whole run from the intro to the result window.
    bool autopilot = false;
    std::string train{game::kDefaultTrain};
    int line = 1;
    // A run's record to play again headless, checking it against the record.
    std::optional<std::filesystem::path> replay;
    // The autopilot's challenge level (none: the one chosen before in the data folder).
    std::optional<game::ChallengeLevel> level;
};

// Whether this build has the window; without it every run is headless.
bool windowAvailable();

// Parses argv; on a bad option or value, error is set and the options are not to be used.
Options parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace deepline
