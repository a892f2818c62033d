// A disk that has room for a run's plot but not for its record: the run ends as ever, says the record
// was not written, and leaves neither the plot nor a temporary file behind.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"

namespace {

namespace fs = std::filesystem;

TEST(FullDisk, ARecordThatDoesNotFitLeavesNoPlotBehind) {
    engine::Harness h;
    const fs::path runs = h.dataFolder() / game::kRunsFolder;
    fs::create_directories(runs);
    // A plot takes some thirty kilobytes, a record some two hundred.
    if (::mount("tmpfs", runs.c_str(), "tmpfs", 0, "size=96k") != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here (needs root)";
    h.engine().mixer().keepRendered = false;
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "R143", 3);
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3600.0f);
    const auto* review = h.engine().scenes().findObjectOfType<game::run_review>(true);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(runs)) left.push_back(e.path());
    ::umount(runs.c_str());
    ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();
    ASSERT_TRUE(review && review->done());
    EXPECT_NE(review->writeError().find("No space left"), std::string::npos) << review->writeError();
    EXPECT_TRUE(h.engine().log().contains("The run's record was not written"));
    for (const fs::path& p : left) ADD_FAILURE() << "left behind: " << p.filename();
}

}  // namespace
