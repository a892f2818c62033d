// The review in the real scene after a whole run: the new best announced, the details page opened and
// closed by its keys, and the depot's line panel showing the train's best from the records.
#include "game/review/run_review_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/depot/control_angar.h"
#include "game/driving/run_timetable.h"
#include "game/review/line_best_results.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"
#include "game/texts/text_translation_hub.h"
#include "scenario/driving_test_support.h"

namespace {

// A record of an earlier, weaker run of the train on line 1.
void writeEarlierRun(const std::filesystem::path& data, int score, int mark) {
    const game::RunResult r{"81-717", 1, 3, 400, score, score / 10, mark};
    std::filesystem::create_directories(data / game::kRunsFolder);
    std::ofstream(data / game::kRunsFolder / "run-20261201000000-81-717-line1.json")
        << game::recordJson("2026-12-01T00:00:00Z", r, {}, {}, {});
}

TEST(RunReviewPage, AnnouncesTheBestOpensTheDetailsAndTheDepotShowsTheBest) {
    // A folder of its own: another run of the tests at the same time must not share its records.
    const engine::TempFolder folder("deepline-review-page-test");
    const std::filesystem::path& data = folder.path();
    writeEarlierRun(data, 640, 4);
    {
        engine::Harness h(data);
        h.engine().mixer().keepRendered = false;
        content::registerScenes(h.engine());
        h.load(content::kFirstScene);
        const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "81-717", 1);
        h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3.0f * 3600.0f);
        ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();
        h.advance(0.5f);

        auto* review = h.engine().scenes().findObjectOfType<game::run_review>(true);
        auto* page = h.engine().scenes().findObjectOfType<game::run_review_page>(true);
        ASSERT_TRUE(review && page && review->done());
        auto* hub = game::TextTranslationHub::find(h.engine());
        ASSERT_NE(hub, nullptr);
        // 1000 beats the earlier 640.
        ASSERT_TRUE(review->previousBest());
        EXPECT_EQ(review->previousBest()->score, 640);
        EXPECT_TRUE(review->newBest());
        EXPECT_TRUE(page->newBest->gameObject().activeInHierarchy());
        EXPECT_EQ(page->newBest->text, hub->GetTextById("@review_new_best_with") + " 81-717(M)/L20");

        // The details page by its key, and back.
        EXPECT_FALSE(page->page->activeSelf());
        h.pressKey("Tab");
        ASSERT_TRUE(page->page->activeInHierarchy());
        EXPECT_NE(page->fines->text.find(hub->GetTextById("@review_no_fines")), std::string::npos);
        EXPECT_NE(page->stations[0].where->text.find("1. "), std::string::npos);
        EXPECT_NE(page->stations[1].where->text.find("10. "), std::string::npos);
        EXPECT_NE(page->stations[0].where->text.find(hub->GetTextById("@review_in_band")), std::string::npos);
        ASSERT_TRUE(page->plot->texture);
        EXPECT_EQ(page->plot->texture->width(), review->plot()->width());
        h.pressKey("Backspace");
        EXPECT_FALSE(page->page->activeSelf());
        // The button does what the key does.
        ASSERT_TRUE(page->detailsButton->click());
        EXPECT_TRUE(page->page->activeSelf());
        ASSERT_TRUE(page->backButton->click());
        EXPECT_FALSE(page->page->activeSelf());
    }
    {
        // Back in a depot: the line panel shows the better of the two runs, and nothing for other lines.
        engine::Harness h(data);
        driving_test::loadGeneral(h, "81-717");
        h.advance(0.5f);
        h.pressKey("Return");
        h.advance(0.5f);
        auto* best = h.engine().scenes().findObjectOfType<game::line_best_results>(true);
        ASSERT_NE(best, nullptr);
        auto* hub = game::TextTranslationHub::find(h.engine());
        ASSERT_NE(hub, nullptr);
        // The bests are the chosen level's: the runs were on the standard one.
        const std::string standard = game::run_timetable::kJoin + hub->GetTextById("@level_standard");
        EXPECT_EQ(best->labels[0]->text, hub->GetTextById("@best_of") + " 81-717(M)/L20" + standard + ": 1000" +
                                             hub->GetTextById("@best_mark") + "5");
        EXPECT_EQ(best->labels[1]->text, hub->GetTextById("@best_none_with") + " 81-717(M)/L20" + standard);
        // Another train has no runs yet.
        game::Control_angar::currentTrain = "81-720";
        h.advance(0.2f);
        EXPECT_EQ(best->labels[0]->text, hub->GetTextById("@best_none_with") + " 81-720(M)/S80" + standard);
        // Nor has the train at another level: the level key steps on to the expert one.
        game::Control_angar::currentTrain = "81-717";
        h.pressKey("L");
        h.advance(0.2f);
        EXPECT_EQ(best->labels[0]->text, hub->GetTextById("@best_none_with") + " 81-717(M)/L20" +
                                             game::run_timetable::kJoin + hub->GetTextById("@level_expert"));
    }
}

TEST(RunReviewPage, TheFifthLinesPassThroughStationsReadAsSuchAndNoStopAsMissed) {
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "81-717", 5);
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3.0f * 3600.0f);
    ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();
    h.advance(0.5f);
    auto* page = h.engine().scenes().findObjectOfType<game::run_review_page>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->detailsButton->click());
    auto* hub = game::TextTranslationHub::find(h.engine());
    ASSERT_NE(hub, nullptr);
    std::string rows;
    for (const auto& half : page->stations) rows += half.where->text;
    int passedThrough = 0;
    for (size_t at = rows.find(hub->GetTextById("@review_pass_through")); at != std::string::npos;
         at = rows.find(hub->GetTextById("@review_pass_through"), at + 1))
        ++passedThrough;
    // The line's six stations without a stop, and every other one a stop made.
    EXPECT_EQ(passedThrough, 6) << rows;
    EXPECT_EQ(rows.find(hub->GetTextById("@review_missed_stop")), std::string::npos) << rows;
}

}  // namespace
