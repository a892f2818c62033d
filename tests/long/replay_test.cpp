// A run played again from its record: the autopilot's run headless, then its record replayed in a game
// of its own, which must come out the same sample by sample, event by event, to the result.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/platform/safe_file.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/review/run_record.h"
#include "game/review/run_replayer.h"
#include "game/review/run_review.h"
#include "game/review/run_trace.h"
#include "game/shared/process_values.h"

namespace {

// Plays one run twice, each time in an engine of its own, and compares the two. The first harness
// is gone before the second is built, so what the comparison needs is carried across by value
// here: the record's text feeds the replay, while the samples and the result are what the replay
// is checked against.
struct Played {
    std::string record;
    std::vector<game::TraceSample> samples;
    game::RunResult result;
};

Played autopilotRun(const std::string& train, int line) {
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), train, line);
    // Giving up ends the wait too, so a stuck run fails at the next check instead of stepping on
    // to the limit.
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3600.0f);
    EXPECT_TRUE(player.finished()) << "stuck while " << player.doing();
    const auto* review = h.engine().scenes().findObjectOfType<game::run_review>(true);
    if (!review || review->recordPath().empty()) {
        ADD_FAILURE() << "the run wrote no record";
        return {};
    }
    // The review lives in this harness's scenes, so the file is read and the samples copied before
    // the harness goes out of scope.
    return {engine::readRegularFile(review->recordPath(), game::kMaxRecordBytes), review->trace->samples(),
            review->result()};
}

TEST(Replay, AnAutopilotRunPlayedAgainFromItsRecordComesOutTheSame) {
    game::resetProcessValues();
    const Played run = autopilotRun("81-717", 1);
    // An empty record is what the helper returns after a failure, and there is nothing to parse
    // then.
    ASSERT_FALSE(run.record.empty());
    const auto record = nlohmann::json::parse(run.record);
    ASSERT_TRUE(record.contains("seed"));
    // With zero frames, a replay that played nothing would still match the count below.
    ASSERT_GT(record["frame_count"].get<uint64_t>(), 0u);

    // The first run went through this same process, so its leftovers are cleared again before the
    // replay.
    game::resetProcessValues();
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    content::translations::prepareLanguage(h.engine());
    content::registerScenes(h.engine());
    content::translations::addTranslationHub(h.engine().scenes().persistentScene());
    engine::HeadlessBackend backend;
    const game::ReplayOutcome outcome = game::replayRecord(h.engine(), backend, run.record);
    EXPECT_EQ(outcome.departure, "");
    ASSERT_NE(outcome.review, nullptr);
    EXPECT_EQ(outcome.frames, record["frame_count"].get<uint64_t>());

    // Every sample, not a summary; and the result the run's window showed.
    const auto& again = outcome.review->trace->samples();
    // The loop indexes both lists by one counter, so unequal lengths must stop the test here.
    ASSERT_EQ(again.size(), run.samples.size());
    for (size_t i = 0; i < again.size(); ++i) {
        ASSERT_EQ(again[i].speedTenths, run.samples[i].speedTenths) << "metre " << i;
        ASSERT_EQ(again[i].limit, run.samples[i].limit) << "metre " << i;
        ASSERT_EQ(again[i].controller, run.samples[i].controller) << "metre " << i;
        ASSERT_EQ(again[i].timeTenths, run.samples[i].timeTenths) << "metre " << i;
    }
    const game::RunResult& r = outcome.review->result();
    EXPECT_EQ(r.score, run.result.score);
    EXPECT_EQ(r.fines, run.result.fines);
    EXPECT_EQ(r.passengers, run.result.passengers);
    EXPECT_EQ(r.mark, run.result.mark);
    // A replay writes no record.
    EXPECT_TRUE(outcome.review->recordPath().empty());
    // Passes when the folder is missing or empty. The existence check comes first because is_empty
    // throws on a missing path.
    EXPECT_FALSE(std::filesystem::exists(h.dataFolder() / game::kRunsFolder) &&
                 !std::filesystem::is_empty(h.dataFolder() / game::kRunsFolder));
}

}  // namespace
