// The command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace deepline {

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> frames;
};

// Parses argv; on a bad option or value, error is set and the options are not to be used.
Options parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace deepline
