// What cut-short writes left in the data folder goes at the next start, and nothing else does.
#include "game/review/tidy_data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Lays out two lists of files, runs the tidy once over them, and then looks at each path again. A
// name that is to go and one that is to stay often differ in a single detail, so a looser or a
// stricter match fails here.
TEST(TidyDataFolder, LeftoversAndOrphanPlotsGoAndNothingElse) {
    const engine::TempFolder tmp("deepline-tidy");
    const fs::path data = tmp.path() / "data";
    const fs::path outside = tmp.path() / "outside";
    for (const fs::path& f : {data / "Translation", data / "runs", data / "screenshots", outside})
        fs::create_directories(f);
    // The link sits in the data folder but leads out of it, so the kept file
    // outside/x.Ab3dE9xZ.part, whose name alone would make it go, shows that links are not
    // followed.
    fs::create_symlink(outside, data / "linked");
    // Four names carry eight letters or digits before .part; the fifth is a run's picture with no
    // .json beside it.
    const fs::path gone[] = {data / "a1.wav.Ab3dE9xZ.part", data / "Translation" / "ru.qordata.0123abcd.part",
                             data / "runs" / "records.index.QQQQQQQQ.part",
                             data / "screenshots" / "deepline-20270101-120000.png.zZ9yY8xX.part",
                             data / "runs" / "run-20270101120000-81-717-line1.png"};
    // Near misses: "short" has five characters, not eight, .partial is another ending, the R143
    // picture has its .json, and holiday.png is not named like a run.
    const fs::path kept[] = {data / "a1.wav",
                             data / "a1.wav.short.part",
                             data / "notes.0123abcd.partial",
                             data / "runs" / "run-20270101130000-R143-line2.png",
                             data / "runs" / "run-20270101130000-R143-line2.json",
                             data / "runs" / "holiday.png",
                             outside / "x.Ab3dE9xZ.part"};
    for (const fs::path& f : gone) std::ofstream(f) << "left";
    for (const fs::path& f : kept) std::ofstream(f) << "kept";
    engine::Log log;
    log.setEcho(false);
    game::tidyDataFolder(data, log);
    for (const fs::path& f : gone) EXPECT_FALSE(fs::exists(fs::symlink_status(f))) << f;
    for (const fs::path& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
    // One line for each removal, five here; a sixth would mean that something in neither list had
    // gone.
    EXPECT_EQ(log.count("Removed "), std::size(gone));
}

}  // namespace
