// The translator's check of one translation file: what the game's loader rejects, ids defined
// twice, ids the game looks up that the file lacks, and ids the game never uses.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct TranslationCheck {
    // One line per finding, "FILE:LINE: ..." where a line is concerned.
    std::vector<std::string> findings;
    bool clean() const { return findings.empty(); }
};

// Throws std::runtime_error when the file cannot be read.
TranslationCheck checkTranslationFile(const std::filesystem::path& file, const std::vector<std::string>& knownIds);

}  // namespace game
