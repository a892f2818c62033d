// Resolving the persistent data folder from the command line and the environment.
#include "engine/platform/data_folder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) return *override;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "deepline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "deepline";
    return std::filesystem::current_path() / "deepline-data";
}

}  // namespace engine
