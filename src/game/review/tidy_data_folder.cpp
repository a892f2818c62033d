// Clearing the leftovers of cut-short writes at start.
#include "game/review/tidy_data_folder.h"

#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/safe_file.h"
#include "game/review/run_record.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The game's own folders in the data folder, not followed where they are links.
std::vector<fs::path> ownFolders(const fs::path& dataFolder) {
    std::vector<fs::path> folders{dataFolder};
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) folders.push_back(it->path());
    return folders;
}

}  // namespace

void tidyDataFolder(const fs::path& dataFolder, engine::Log& log) {
    for (const fs::path& folder : ownFolders(dataFolder))
        for (const fs::path& removed : engine::removeLeftoversIn(folder))
            log.detail("Removed " + removed.string() + ", left by a write that was cut short.");
    // A plot is written before its record: one without its record belongs to a run whose record never was.
    const fs::path runs = dataFolder / kRunsFolder;
    std::error_code ec;
    for (fs::directory_iterator it(runs, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& plot = it->path();
        std::error_code kind;
        if (plot.extension() != ".png" || plot.filename().string().rfind("run-", 0) != 0 ||
            !it->is_regular_file(kind) || it->is_symlink(kind))
            continue;
        fs::path record = plot;
        record.replace_extension(".json");
        if (!engine::entryKind(record).empty()) continue;
        std::error_code removeError;
        if (fs::remove(plot, removeError))
            log.detail("Removed " + plot.string() + ", a run's plot whose record was never written.");
    }
}

}  // namespace game
