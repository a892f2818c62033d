// The result window's review on the real driving scene, read as the player reads it: where the train
// stood at a station is the distance from the stop mark the driving screen showed there, in the player's
// language; a stop run through reads as missed; the plot's labels are as large as the page's text; a new
// best is announced only for a run better than an earlier one of the same train, and names the train; the
// plot draws the best run beside this one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/general/line/line_layout.h"
#include "driving_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/driving/final_result.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/review/record_trace.h"
#include "game/review/run_plot.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"
#include "game/review/run_review_page.h"
#include "game/review/run_trace.h"

namespace {

// Line 1 of the real driving scene with the train on it, and the run ended at will.
struct ReviewScene {
    void go(const std::string& language) {
        driving_test::loadGeneral(h, "81-717", language);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        h.step();
        distances = h.engine().scenes().findObjectOfType<game::stop_and_limit_distances>(true);
        ASSERT_NE(distances, nullptr);
    }
    std::string tr(const char* id) { return game::TextTranslationHub::find(h.engine())->GetTextById(id); }
    float stopMarkerX() const { return distances->stop->stopMarker->position().x; }
    float markX() const { return stopMarkerX() - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker; }
    void placeFront(float x) {
        driving_test::placeFrontOnMainTrack(h, x);
        h.step();
        h.step();
    }
    // The end of the line under the train, then the details page opened by its button.
    game::run_review_page& endAndOpenDetails() {
        auto& end = *h.engine().scenes().findObjectOfType<game::final_result>(true);
        h.get(content::line::kOverPoint)
            .setPosition(h.get(content::line::kFrontRadar).position() - engine::Vec3(1, 0, 0));
        end.setEnabled(true);
        auto& page = *h.engine().scenes().findObjectOfType<game::run_review_page>(true);
        EXPECT_TRUE(h.stepUntil([&] { return end.resultWindow->activeSelf(); }, 60.0f));
        h.step(2);
        EXPECT_TRUE(page.detailsButton->click());
        h.step();
        return page;
    }

    // A record of an earlier run on line 1, as the game writes them.
    void writeEarlierRun(const std::string& train, int score) {
        const game::RunResult r{train, 1, 0, 0, score, 0, 1};
        const std::filesystem::path runs = h.dataFolder() / game::kRunsFolder;
        std::filesystem::create_directories(runs);
        std::ofstream(runs / ("run-20261201000000-" + train + "-line1.json"))
            << game::recordJson("2026-12-01T00:00:00Z", r, {}, {}, {});
    }

    engine::Harness h;
    game::stop_and_limit_distances* distances = nullptr;
};

class DetailsPage : public ::testing::Test, public ReviewScene {};

struct Language {
    const char* code;
    const char* figure;  // a metre and a half as the language writes it
};

class DetailsPageIn : public DetailsPage, public ::testing::WithParamInterface<Language> {};

TEST_P(DetailsPageIn, AStopReadsTheDistanceFromTheMarkTheScreenShowed) {
    go(GetParam().code);
    // Standing a metre and a half past the mark, the screen says so.
    placeFront(markX() + driving_test::unitsOf(1.5f));
    const std::string figure = std::string(GetParam().figure) + " " + tr("@distance_unit");
    EXPECT_EQ(distances->stopText->text, tr("@aid_stood_past") + " " + figure);
    // Leaving the station, then at the end of the line the page has the same figure, past the mark.
    placeFront(stopMarkerX() + 5.0f);
    game::run_review_page& page = endAndOpenDetails();
    ASSERT_TRUE(page.page->activeInHierarchy());
    EXPECT_NE(page.stationsCaption->text.find(tr("@review_from_stop_mark")), std::string::npos);
    const std::string& rows = page.stations[0].where->text;
    // (Put there, not driven there, the train never filled the stop indicator: the band is not judged here.)
    EXPECT_NE(rows.find("1. " + tr("@review_past") + " " + figure + ", "), std::string::npos) << rows;
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailsPageIn, ::testing::Values(Language{"en", "1.5"}, Language{"ru", "1,5"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(DetailsPage, AStationRunThroughIsAMissedStopAndThePlotReadsAsLargeAsThePage) {
    go("en");
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X1"));
    ASSERT_TRUE(h.stepUntil([&] { return driving_test::controller(h).expFloat > 1.0f; }, 60.0f));
    // Through the stop window under power, never standing.
    placeFront(markX() - driving_test::unitsOf(20.0f));
    placeFront(markX());
    placeFront(stopMarkerX() + 5.0f);
    game::run_review_page& page = endAndOpenDetails();
    ASSERT_TRUE(page.page->activeInHierarchy());
    // Its row of the table: a line in each cell under the headings' line.
    const auto line = [](const engine::Text* cell, size_t n) {
        std::istringstream lines(cell->text);
        std::string l;
        for (size_t i = 0; i <= n && std::getline(lines, l); ++i) {
        }
        return l;
    };
    const game::run_review_page::StationCells& table = page.stations[0];
    EXPECT_EQ(line(table.where, 1), "1. " + tr("@review_missed_stop") + ", " + tr("@review_bonus") + " 0");
    EXPECT_EQ(line(table.out, 0), tr("@review_passengers_out"));
    EXPECT_EQ(line(table.out, 1), "0");
    const std::string& rows = table.where->text;
    EXPECT_EQ(rows.find(tr("@review_pass_through")), std::string::npos) << rows;

    // The plot's labels, drawn at the plot's own pixel size, against the page's text as the page shows both.
    ASSERT_TRUE(page.plot->texture);
    const auto* plotRect = page.plot->gameObject().getComponent<engine::RectTransform>();
    ASSERT_NE(plotRect, nullptr);
    const float shownPerPixel = plotRect->height() / static_cast<float>(page.plot->texture->height());
    EXPECT_GE(game::PlotFrame::kLabelSize * shownPerPixel, static_cast<float>(page.stations[0].where->fontSize));
    EXPECT_GE(game::PlotFrame::kLabelSize * shownPerPixel, static_cast<float>(page.fines->fontSize));
}

// The best run of the train on the line, drawn on the page's plot in its own colour, with its swatch in
// the legend; the run's own speed is drawn over it.
TEST_F(DetailsPage, ThePlotDrawsTheBestRunBesideThisOneWithItsLegend) {
    std::vector<game::TraceSample> steady(3000, game::TraceSample{.speedTenths = 700, .limit = 80});
    for (size_t m = 0; m < steady.size(); ++m) steady[m].timeTenths = static_cast<uint32_t>(m);
    const game::RunResult r{"81-717", 1, 0, 0, 300, 0, 4};
    const std::filesystem::path runs = h.dataFolder() / game::kRunsFolder;
    std::filesystem::create_directories(runs);
    std::ofstream(runs / "run-20261201000000-81-717-line1.json")
        << game::recordJson("2026-12-01T00:00:00Z", r, {}, steady, {});
    go("en");
    game::run_review_page& page = endAndOpenDetails();
    ASSERT_TRUE(page.page->activeInHierarchy());
    ASSERT_TRUE(page.plot->texture);
    const engine::Texture& shown = *page.plot->texture;
    // The page shows the plot with its first row at the bottom.
    const auto at = [&](int x, int y) { return shown.pixel(x, shown.height() - 1 - y); };
    const auto is = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    game::RecordTrace best;
    best.speedKmh.assign(steady.size(), 70.0f);
    const game::PlotFrame f = game::plotFrameOf(page.review->trace->samples(), &best);
    EXPECT_TRUE(is(at(f.xOf(1500.0f), f.yOf(70.0f)), game::kPlotBest));
    bool swatch = false;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < game::PlotFrame::kTop; ++y) swatch = swatch || is(at(x, y), game::kPlotBest);
    EXPECT_TRUE(swatch) << "the legend names the best run";
}

TEST(NewBest, OnlyARunBetterThanAnEarlierOneOfTheTrainIsANewBestAndItNamesTheTrain) {
    struct Case {
        const char* earlierTrain;  // nullptr: no earlier run
        int earlierScore;
        bool announced;
    };
    // The run ends at once, with the score it starts with: 0, mark 1.
    const Case cases[] = {
        {nullptr, 0, false},     // the first run is no new best
        {"81-717", 0, false},    // as good is not better
        {"81-717", -50, true},   // better than the earlier one
        {"81-720", -50, false},  // another train's run does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.earlierTrain ? c.earlierTrain : "none") + " " + std::to_string(c.earlierScore));
        ReviewScene run;
        if (c.earlierTrain) run.writeEarlierRun(c.earlierTrain, c.earlierScore);
        run.go("en");
        game::run_review_page& page = run.endAndOpenDetails();
        EXPECT_EQ(page.newBest->gameObject().activeInHierarchy(), c.announced);
        if (c.announced) {
            EXPECT_EQ(page.newBest->text, run.tr("@review_new_best_with") + " 81-717(M)/L20");
        }
    }
}

// A damaged record in the folder is named in the log once a run: by the depot, which reads the bests, and
// not again when the run's end looks for the best it may beat.
TEST(RunRecords, ADamagedRecordIsNamedOnceARun) {
    ReviewScene run;
    const std::filesystem::path runs = run.h.dataFolder() / game::kRunsFolder;
    std::filesystem::create_directories(runs);
    std::ofstream(runs / "run-cut.json") << R"({"format":"deepline-run","date":)";
    // The player opens the line panel, whose bests read the folder, and goes.
    driving_test::loadGeneral(run.h);
    ASSERT_TRUE(run.h.click("depot_canvas/Control_angar/selector_btn"));
    run.h.advance(1.0f);
    EXPECT_EQ(run.h.engine().log().count("skipped run-cut.json"), 1u) << "the depot names it";
    ASSERT_TRUE(driving_test::chooseLineAndGo(run.h, 1));
    run.h.step();
    run.endAndOpenDetails();
    EXPECT_EQ(run.h.engine().log().count("skipped run-cut.json"), 1u) << "and the run's end does not again";
}

}  // namespace
