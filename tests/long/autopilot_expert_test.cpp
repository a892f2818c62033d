// The autopilot on the expert level: it answers every question of the vigilance device, leaves no stop
// before its due departure, and ends as on the standard level, with nothing fined, mark 5 and on time at
// every station.
#include <gtest/gtest.h>

#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/run_timetable.h"
#include "game/driving/vigilance_device.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"
#include "game/shared/challenge_level.h"
#include "game/shared/line_table.h"
#include "game/texts/text_translation_hub.h"

namespace {

// Plays a whole run per parameter, a train on a line, with the autopilot driving at the expert
// level, then checks the outcome from several sides. The player is stepped until it finishes or
// gives up; after that the counters of the device, the pilot and the timetable are compared, then
// the result shown, and last the record the review wrote.
struct ExpertRun {
    const char* train;
    int line;
};

class AutopilotExpert : public testing::TestWithParam<ExpertRun> {};

TEST_P(AutopilotExpert, AnswersEveryVigilanceQuestionAndKeepsTheTimetable) {
    const ExpertRun run = GetParam();
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player =
        game::addAutopilotPlayer(h.engine(), run.train, run.line, game::ChallengeLevel::Expert);
    // Giving up also ends the wait, so a stuck run fails at the next line with what it was doing,
    // not after three hours of game time.
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3.0f * 3600.0f);
    ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();

    auto& scenes = h.engine().scenes();
    const auto* device = scenes.findObjectOfType<game::vigilance_device>(true);
    const auto* pilot = scenes.findObjectOfType<game::autopilot>(true);
    const auto* timetable = scenes.findObjectOfType<game::run_timetable>(true);
    const auto* review = scenes.findObjectOfType<game::run_review>(true);
    // Stops the test before a null pointer is read below; done() comes last, after review itself
    // is tested.
    ASSERT_TRUE(device && pilot && timetable && review && review->done());
    // A twenty-minute run asks a score of times.
    EXPECT_GE(device->asked(), 10);
    EXPECT_EQ(device->answered(), device->asked());
    EXPECT_EQ(device->missed(), 0);
    // Matching the pilot's own count to the device's shows that the answers came from the
    // autopilot.
    EXPECT_EQ(pilot->vigilanceAnswers(), device->asked());
    EXPECT_EQ(timetable->earlyDepartures(), 0);

    auto* hub = game::TextTranslationHub::find(h.engine());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(player.result().fines, hub->GetTextById("@fines_total") + "0");
    EXPECT_EQ(player.result().mark, "5");
    const auto kept = timetable->timings();
    // Without this an empty or short list would pass the loop below with stations unchecked.
    ASSERT_EQ(static_cast<int>(kept.size()), game::lineInfo(run.line)->stationCount());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(game::onTime(kept[i])) << "station " << i + 1 << ": " << kept[i].late << " s late";
    // Read back through the record's path, so the level must have survived being saved.
    EXPECT_EQ(game::readRecord(review->recordPath()).result.level, game::ChallengeLevel::Expert);
}

INSTANTIATE_TEST_SUITE_P(TwoRuns, AutopilotExpert, testing::Values(ExpertRun{"81-717", 1}, ExpertRun{"81-720", 5}),
                         [](const auto& info) { return std::string(info.param.line == 1 ? "Line1" : "Line5"); });

}  // namespace
