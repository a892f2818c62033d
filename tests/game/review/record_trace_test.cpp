// A record's trace read back: the run's clock at every metre, the best run found as the line's bests
// name it, records written before the trace kept the time, and traces that are wrong.
#include "game/review/record_trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/temp_folder.h"
#include "game/shared/metre.h"

namespace {

using game::TraceSample;

// A kilometre driven at 10 m/s after 20 s of preparing: the clock at metre m is 20 + m / 10 s.
std::vector<TraceSample> steadyKilometre(int kmh) {
    std::vector<TraceSample> samples;
    for (uint32_t m = 0; m <= 1000; ++m)
        samples.push_back({.speedTenths = uint16_t(kmh * 10), .limit = 80, .timeTenths = m == 0 ? 0u : 200u + m});
    return samples;
}

game::RunResult resultOf(const std::string& train, int line, int score) {
    return {train, line, 0, 100, score, 50, 4};
}

nlohmann::json recordOf(const game::RunResult& r, const std::vector<TraceSample>& samples) {
    return nlohmann::json::parse(game::recordJson("2026-12-24T17:00:00Z", r, {}, samples, {}));
}

void write(const std::filesystem::path& file, const nlohmann::json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << j.dump();
}

struct Records {
    engine::TempFolder tmp{"deepline-race"};
    engine::Log log;
    Records() { log.setEcho(false); }
    std::filesystem::path folder() const { return tmp.path() / game::kRunsFolder; }
    game::BestResult bestOn(const std::string& train, int line) {
        return game::bestResults(game::loadRecords(folder(), log), train, game::ChallengeLevel::Standard).at(line);
    }
};

TEST(RecordTrace, KeepsTheRunsClockAtEveryMetreAndGivesItAtAnyDistance) {
    Records r;
    write(r.folder() / "run-1.json", recordOf(resultOf("81-717", 1, 300), steadyKilometre(36)));
    const game::RecordTrace t = game::readRecordTrace(r.folder() / "run-1.json");
    ASSERT_EQ(t.speedKmh.size(), 1001u);
    ASSERT_TRUE(t.timed());
    EXPECT_FLOAT_EQ(t.stepMetres, 1.0f);
    EXPECT_FLOAT_EQ(t.speedKmh[500], 36.0f);
    EXPECT_FLOAT_EQ(t.length(), 1000.0f);
    struct Case {
        float metres;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {0.0f, 0.0},      {0.5f, 10.05},           {1.0f, 20.1},          {250.0f, 45.0}, {250.5f, 45.05},
        {1000.0f, 120.0}, {1000.5f, std::nullopt}, {-1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        const auto at = t.secondsAt(c.metres);
        ASSERT_EQ(at.has_value(), c.seconds.has_value());
        if (at) {
            EXPECT_NEAR(*at, *c.seconds, 1e-4);
        }
    }
}

// The best raced against is the one the line's bests name: the highest score of the train on the line,
// the first of equal ones, whichever of its records are newer or faster.
TEST(RecordTrace, TheBestRunIsTheRecordOfTheBestScore) {
    Records r;
    write(r.folder() / "run-20261201-a.json", recordOf(resultOf("81-717", 1, 300), steadyKilometre(36)));
    write(r.folder() / "run-20261202-b.json", recordOf(resultOf("81-717", 1, 500), steadyKilometre(50)));
    write(r.folder() / "run-20261203-c.json", recordOf(resultOf("81-717", 1, 500), steadyKilometre(60)));
    write(r.folder() / "run-20261204-d.json", recordOf(resultOf("81-720", 1, 900), steadyKilometre(70)));
    write(r.folder() / "run-20261205-e.json", recordOf(resultOf("81-717", 2, 900), steadyKilometre(80)));
    const game::BestResult best = r.bestOn("81-717", 1);
    EXPECT_EQ(best.file, "run-20261202-b.json");
    const auto trace = game::bestRunTrace(r.folder(), best, r.log);
    ASSERT_TRUE(trace);
    EXPECT_FLOAT_EQ(trace->speedKmh[10], 50.0f);
    // From the records' index the same.
    EXPECT_EQ(r.bestOn("81-717", 1).file, "run-20261202-b.json");
}

// A record written before the trace kept the time loads, and its score counts for the bests, but it gives
// no race; one from before distances were metres has its step in its train's metres.
TEST(RecordTrace, ARecordWithoutTimesCountsForTheBestsButGivesNoRace) {
    Records r;
    nlohmann::json old = recordOf(resultOf("81-717", 1, 800), steadyKilometre(40));
    old["trace"].erase(game::kTraceTimeField);
    write(r.folder() / "run-old.json", old);
    write(r.folder() / "run-new.json", recordOf(resultOf("81-717", 1, 300), steadyKilometre(36)));
    const game::BestResult best = r.bestOn("81-717", 1);
    EXPECT_EQ(best.score, 800);
    EXPECT_EQ(best.file, "run-old.json");
    const auto trace = game::bestRunTrace(r.folder(), best, r.log);
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->speedKmh.size(), 1001u) << "its speeds are still there to draw";
    EXPECT_FALSE(trace->timed());
    EXPECT_FALSE(trace->secondsAt(100.0f));

    old.erase("distance_unit");
    const game::RecordTrace units = game::recordTraceOf(old.dump());
    EXPECT_FLOAT_EQ(units.stepMetres, game::metresPerUnit("81-717"));
}

TEST(RecordTrace, AWrongTraceIsRefusedSayingWhatIsWrongAndGivesNoRace) {
    const nlohmann::json good = recordOf(resultOf("81-717", 1, 300), steadyKilometre(36));
    const auto with = [&](const char* member, const nlohmann::json& value) {
        nlohmann::json j = good;
        j["trace"][member] = value;
        return j.dump();
    };
    const auto times = [&](std::initializer_list<double> seconds) {
        nlohmann::json j = good;
        j["trace"]["speed_kmh"] = nlohmann::json::array({10, 20, 30});
        j["trace"]["time_s"] = seconds;
        return j.dump();
    };
    const struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"times for some samples only", times({0, 1}), "times for some of its samples only"},
        {"times that go back", times({0, 5, 4}), "times go back"},
        {"a time below zero", times({0, -1, 4}), "time_s holds something other than a figure from 0"},
        {"a speed that is text", with("speed_kmh", nlohmann::json::array({1, "fast"})), "speed_kmh holds something"},
        {"a step of nothing", with("step_m", 0), "step is not a distance"},
        {"speeds that are no list", with("speed_kmh", 5), "speeds are no list"},
        {"no trace", R"({"format":"deepline-run"})", "\"date\" is missing"},
        {"a foreign file", R"({"format":"other","trace":{}})", "it is not a run's record"},
        {"lists nested deep", R"({"format":"deepline-run","trace":{"speed_kmh":)" + std::string(100, '['),
         "nests deeper than 16 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            game::recordTraceOf(c.text);
            ADD_FAILURE() << "read as a trace";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
    // As the best, such a record gives no race, and the log says why.
    Records r;
    std::ofstream((std::filesystem::create_directories(r.folder()), r.folder() / "run-bad.json")) << times({0, 5, 4});
    const game::BestResult best = r.bestOn("81-717", 1);
    EXPECT_FALSE(game::bestRunTrace(r.folder(), best, r.log));
    EXPECT_TRUE(r.log.contains("the best run run-bad.json cannot be raced against: its trace's times go back"));
}

}  // namespace
