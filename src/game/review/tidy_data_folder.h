// What an earlier game cut short (killed, a power cut, a full disk) left in the data folder, cleared at
// the next start: the temporary files of writes never finished, and run plots whose record was never
// written beside them.
#pragma once

#include <filesystem>

namespace engine {
class Log;
}

namespace game {

// Only with the folder's lock held, so that no other game is writing there; each removal is a line
// kept for diagnosis.
void tidyDataFolder(const std::filesystem::path& dataFolder, engine::Log& log);

}  // namespace game
