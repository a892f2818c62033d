// Where the game keeps its files: --data-dir, else $XDG_DATA_HOME/deepline, else
// $HOME/.local/share/deepline, as the XDG base-directory rules have it; where the environment gives
// neither, the home folder the system's user database names, the current folder, or the system's
// temporary folder, saying so. Choosing never fails.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct DataFolderChoice {
    std::filesystem::path folder;
    // Why the usual place is not used, for the terminal; empty when it is.
    std::string note;
};

// What the choice reads of the system; the tests give their own.
struct DataFolderSources {
    std::function<const char*(const char* name)> environment;
    std::function<std::optional<std::filesystem::path>()> userHome;       // of the system's user database
    std::function<std::optional<std::filesystem::path>()> currentFolder;  // none when it was removed
    std::function<std::filesystem::path()> temporaryFolder;
};
DataFolderSources systemSources();

DataFolderChoice chooseDataFolder(const std::optional<std::filesystem::path>& override,
                                  const DataFolderSources& sources = systemSources());
std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace engine
