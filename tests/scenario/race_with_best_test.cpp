// Racing the best run on the real driving scene: the trace keeps the run's clock at every metre as the
// train really came to it; with a best record of the train on the line planted in the data folder, the
// driving screen shows how far ahead or behind it the train is at the same distance, in the player's
// language; with no best, or a best written before records kept the time, it shows nothing, and such an
// old record still counts for the line's bests.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "driving_test_support.h"
#include "engine/ui/text.h"
#include "game/driving/run_timetable.h"
#include "game/review/best_run_race.h"
#include "game/review/line_best_results.h"
#include "game/review/record_trace.h"
#include "game/review/run_record.h"
#include "game/review/run_trace.h"

namespace {

TEST(RunTrace, KeepsTheRunsClockAsTheTrainCameToEachMetre) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    auto& trace = *h.engine().scenes().findObjectOfType<game::run_trace>(true);
    auto& timetable = *h.engine().scenes().findObjectOfType<game::run_timetable>(true);
    ASSERT_TRUE(driving_test::startTrain(h));
    h.advance(2.0f);  // standing a while after the air: the clock waits for the train to set off
    ASSERT_TRUE(driving_test::setController(h, "X2"));
    // Frame by frame, where the train was and what the clock said.
    struct Seen {
        float metres;
        double clock;
    };
    std::vector<Seen> seen;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            seen.push_back({trace.distance(), timetable.clock()});
            return trace.distance() > 300.0f;
        },
        120.0f));
    const auto& samples = trace.samples();
    ASSERT_GT(samples.size(), 300u);
    EXPECT_EQ(samples[0].timeTenths, 0u);
    for (size_t m = 1; m <= 300; ++m) {
        SCOPED_TRACE(m);
        // The frame the front came to the metre, and the one before it: the sample's time lies between
        // their clocks (a frame either way for the order of the steps within a frame, and the tenth).
        size_t f = 1;
        while (seen[f].metres < static_cast<float>(m)) ++f;
        const double t = samples[m].timeTenths / 10.0;
        const double frame = 1.0 / 60.0;
        EXPECT_GE(t, seen[f - 1].clock - frame - 0.05);
        EXPECT_LE(t, seen[f].clock + frame + 0.05);
        EXPECT_GE(samples[m].timeTenths, samples[m - 1].timeTenths);
    }
    EXPECT_GT(samples[1].timeTenths, 0u) << "the clock ran from setting off, not from the air";
    EXPECT_LT(samples[1].timeTenths, 100u);
}

// Line 1 with records of earlier runs of the 81-717 planted in the data folder, driven under power from
// setting off until the train has run some metres.
struct RaceScene {
    // A record of a run that kept a steady pace from its setting off, in metres a second; with no times
    // when it was written before records kept them.
    void plantBest(const char* name, int score, double metresPerSecond, bool timed = true) {
        std::vector<game::TraceSample> samples(3000);
        for (size_t m = 0; m < samples.size(); ++m) {
            samples[m].speedTenths = 400;
            samples[m].timeTenths = static_cast<uint32_t>(std::lround(static_cast<double>(m) / metresPerSecond * 10));
        }
        const game::RunResult r{"81-717", 1, 0, 0, score, 0, 4};
        nlohmann::json j = nlohmann::json::parse(game::recordJson("2026-12-01T00:00:00Z", r, {}, samples, {}));
        if (!timed) j["trace"].erase(game::kTraceTimeField);
        const std::filesystem::path runs = h.dataFolder() / game::kRunsFolder;
        std::filesystem::create_directories(runs);
        std::ofstream(runs / name) << j.dump();
    }
    void go(const std::string& language = "en") {
        driving_test::loadGeneral(h, "81-717", language);
        // The line panel open, as the player chooses the line.
        ASSERT_TRUE(h.click("depot_canvas/Control_angar/selector_btn"));
        h.advance(1.0f);
        bests = h.engine().scenes().findObjectOfType<game::line_best_results>(true);
        ASSERT_TRUE(bests && bests->gameObject().activeInHierarchy());
        bestShown = bests->labels[0]->text;
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        race = h.engine().scenes().findObjectOfType<game::best_run_race>(true);
        trace = h.engine().scenes().findObjectOfType<game::run_trace>(true);
        timetable = h.engine().scenes().findObjectOfType<game::run_timetable>(true);
        ASSERT_TRUE(race && trace && timetable);
        ASSERT_TRUE(driving_test::startTrain(h));
    }
    // Under power until the train has run that far; what the driving screen shows on the way.
    std::vector<std::string> driveTo(float metres) {
        std::vector<std::string> shown;
        EXPECT_TRUE(driving_test::setController(h, "X2"));
        EXPECT_TRUE(h.stepUntil(
            [&] {
                if (shown.empty() || shown.back() != text()) shown.push_back(text());
                return trace->distance() > metres;
            },
            120.0f));
        return shown;
    }
    // The race's line as the player sees it: "" while its panel is hidden.
    std::string text() const { return race->panel->activeInHierarchy() ? race->raceText->text : std::string(); }
    std::string tr(const char* id) { return game::TextTranslationHub::find(h.engine())->GetTextById(id); }

    engine::Harness h;
    game::best_run_race* race = nullptr;
    game::run_trace* trace = nullptr;
    game::run_timetable* timetable = nullptr;
    game::line_best_results* bests = nullptr;
    std::string bestShown;  // the line panel's best on line 1
};

struct Race {
    const char* language;
    double bestPace;  // metres a second
    bool ahead;
    const char* figure;  // at 200 m, as the language writes it
};

class RaceWithBest : public ::testing::TestWithParam<Race>, public RaceScene {};

TEST_P(RaceWithBest, TheScreenShowsTheTimeAheadOrBehindTheBestAtTheSameDistance) {
    plantBest("run-20261201000000-81-717-line1.json", 500, GetParam().bestPace);
    go(GetParam().language);
    h.advance(2.0f);
    EXPECT_EQ(text(), "") << "nothing before the train sets off";
    driveTo(200.0f);
    // What really happened: the run's clock against the best's at the distance run.
    const double best = static_cast<double>(trace->distance()) / GetParam().bestPace;
    const long behind = std::lround(timetable->clock() - best);
    EXPECT_EQ(behind < 0, GetParam().ahead);
    const game::run_timetable::TextOf of = [this](const char* id) { return tr(id); };
    bool matched = false;
    for (long b = behind - 1; b <= behind + 1; ++b) matched = matched || text() == game::best_run_race::line(b, of);
    EXPECT_TRUE(matched) << text() << " for " << behind << " s";
    EXPECT_NE(text().find(GetParam().figure), std::string::npos) << text();
    EXPECT_EQ(race->raceText->color, GetParam().ahead ? game::best_run_race::kAhead : game::best_run_race::kBehind);
}

INSTANTIATE_TEST_SUITE_P(
    AheadAndBehind, RaceWithBest,
    ::testing::Values(Race{"en", 0.5, true, "\u22126 min "}, Race{"en", 1000.0, false, "+"},
                      Race{"ru", 0.5, true, "\u22126 \u043C\u0438\u043D "},
                      Race{"ru", 1000.0, false, " \u043A \u0440\u0435\u043A\u043E\u0440\u0434\u0443"}),
    [](const auto& info) { return std::string(info.param.language) + (info.param.ahead ? "_ahead" : "_behind"); });

class RaceNothing : public ::testing::Test, public RaceScene {};

TEST_F(RaceNothing, WithoutABestNothingIsShown) {
    go();
    for (const std::string& shown : driveTo(200.0f)) EXPECT_EQ(shown, "");
    EXPECT_FALSE(race->racing());
}

// The best of the line is an old record without times (the highest score); a newer, weaker one with times
// is no best and is not raced against.
TEST_F(RaceNothing, AnOldBestWithoutTimesCountsForTheBestsButGivesNoRace) {
    plantBest("run-20261201000000-81-717-line1.json", 800, 0.5, false);
    plantBest("run-20261202000000-81-717-line1.json", 300, 0.5);
    go();
    EXPECT_NE(bestShown.find(": 800" + tr("@best_mark") + "4"), std::string::npos) << bestShown;
    for (const std::string& shown : driveTo(200.0f)) EXPECT_EQ(shown, "");
    EXPECT_FALSE(race->racing());
}

}  // namespace
