// Where the game keeps its files: --data-dir, else $XDG_DATA_HOME/deepline, else ~/.local/share/deepline.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace engine
