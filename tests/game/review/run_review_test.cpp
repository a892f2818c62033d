// The run's plot, its record on disk and the best results read back from the records.
#include "game/review/run_review.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/temp_folder.h"
#include "game/review/record_trace.h"
#include "game/review/run_breakdown.h"
#include "game/review/run_plot.h"
#include "game/review/run_record.h"
#include "game/shared/line_table.h"
#include "game/shared/metre.h"

namespace {

using game::TraceEvent;
using game::TraceEventKind;
using game::TraceSample;

// Two kilometres: 90 and 40 km/h in the first, the 50 of a station zone and 30 km/h in the second,
// a station at 1.5 km and an overspeed fine at 0.5 km.
struct FaultRun {
    // The index of a sample is its metre. Its first number is the speed in tenths of a km/h (400
    // is drawn at 40 km/h), its second the limit in whole km/h.
    std::vector<TraceSample> samples;
    std::vector<TraceEvent> events;
    FaultRun() {
        for (int m = 0; m < 2000; ++m)
            samples.push_back({uint16_t(m < 1000 ? 400 : 300), uint8_t(m < 1000 ? 90 : 50), 1});
        TraceEvent station;
        station.kind = TraceEventKind::Station;
        station.distance = 1500.0f;
        station.stopped = true;
        station.stopGap = 0.4f;
        station.inBand = true;
        station.points = 100.0f;
        station.passengersIn = 25;
        station.passengersOut = 15;
        TraceEvent fine;
        fine.kind = TraceEventKind::OverspeedFine;
        fine.distance = 500.0f;
        fine.points = 3.5f;
        TraceEvent red;
        red.kind = TraceEventKind::SignalFine;
        red.distance = 800.0f;
        red.points = 50.0f;
        // The events stand in order of distance: 500, 800 and 1500 m. The breakdown's test takes
        // the red signal by its index 1, so a new event ahead of it would change what that test
        // repeats.
        events = {fine, red, station};
    }
};

// Colours count as equal when red, green and blue each differ by less than 0.02, which leaves room
// for rounding in the texture.
bool near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

TEST(RunPlot, DrawsTheLimitTheSpeedTheStationAndTheFineWhereTheyAre) {
    const FaultRun run;
    const auto plot = game::drawRunPlot(run.samples, run.events, game::run_review::font(), {"km", "km/h", "v", "lim"});
    // The frame is worked out a second time from the same samples, so its xOf and yOf give the
    // pixels at which the plot drew a given metre and speed. A plot drawn with a best run needs a
    // frame made with that best run too.
    const game::PlotFrame f = game::plotFrameOf(run.samples);
    ASSERT_EQ(plot->width(), game::PlotFrame::kWidth);
    EXPECT_FLOAT_EQ(f.maxDistance, 2000.0f);
    struct Case {
        float metres, kmh;
        engine::Color colour;
        const char* what;
    };
    // Both fines are looked for at 40 km/h, the run's own speed there, so their marks have to lie
    // over the speed's line. At 1300 m the limit is 50 and the speed 30, so 70 km/h is above both
    // and shows the bare background; the next test finds the best run's line at that very point.
    const Case cases[] = {
        {250.0f, 90.0f, game::kPlotLimit, "the 90 limit"},
        {1200.0f, 50.0f, game::kPlotLimit, "the station zone's 50"},
        {250.0f, 40.0f, game::kPlotSpeed, "the speed on the first kilometre"},
        {1750.0f, 30.0f, game::kPlotSpeed, "the speed on the second"},
        {500.0f, 40.0f, game::kPlotFine, "the overspeed"},
        {800.0f, 40.0f, game::kPlotFine, "the red signal"},
        {1500.0f, f.maxSpeed, game::kPlotStation, "the station's mark at the top"},
        {1300.0f, 70.0f, game::kPlotBackground, "nothing between the lines"},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(plot->pixel(f.xOf(c.metres), f.yOf(c.kmh)), c.colour)) << c.what;
    // The limit steps down at the kilometre: the 90 is not drawn past it.
    EXPECT_FALSE(near(plot->pixel(f.xOf(1200.0f), f.yOf(90.0f)), game::kPlotLimit));
}

// The best run's speed in its own colour under the run's, and named in the legend after the limit.
TEST(RunPlot, DrawsTheBestRunBesideTheRunAndNamesItInTheLegend) {
    const FaultRun run;
    game::RecordTrace best;
    // A best run's speeds are in km/h, not in tenths. 2501 samples, one a metre, reach from 0 to
    // 2500 m, which is 500 m past the end of the run itself.
    best.speedKmh.assign(2501, 70.0f);
    const game::PlotTexts texts{"km", "km/h", "v", "lim", "best run"};
    const auto plot = game::drawRunPlot(run.samples, run.events, game::run_review::font(), texts, &best);
    const game::PlotFrame f = game::plotFrameOf(run.samples, &best);
    EXPECT_FLOAT_EQ(f.maxDistance, 2500.0f) << "the best run's whole length is in the frame";
    EXPECT_TRUE(near(plot->pixel(f.xOf(1300.0f), f.yOf(70.0f)), game::kPlotBest));
    EXPECT_TRUE(near(plot->pixel(f.xOf(2250.0f), f.yOf(70.0f)), game::kPlotBest)) << "past this run's end";
    EXPECT_TRUE(near(plot->pixel(f.xOf(250.0f), f.yOf(40.0f)), game::kPlotSpeed)) << "this run's speed over it";
    // The legend: a swatch of the best's colour above the plot, then its name; none without a best.
    const auto legendColumns = [](const engine::Texture& t, const engine::Color& c) {
        // Gives the first column from the left that holds the colour in the rows above the plot,
        // or -1 when none does. Keeping to the rows above kTop leaves the lines of the plot out,
        // which have the same colours.
        int first = -1;
        for (int x = 0; x < t.width() && first < 0; ++x)
            for (int y = 0; y < game::PlotFrame::kTop; ++y)
                if (near(t.pixel(x, y), c)) first = x;
        return first;
    };
    const int swatch = legendColumns(*plot, game::kPlotBest);
    // This fails as well when the best's swatch is not there at all, since -1 is greater than no
    // column and not greater than another -1.
    EXPECT_GT(swatch, legendColumns(*plot, game::kPlotLimit));
    // The same plot is drawn again with the best run's name left empty. Any pixel that then
    // differs in the legend to the right of the swatch must come from the name, so the test need
    // not know the shapes of the letters. The scan starts 30 columns past the swatch's left edge,
    // so differences in those first columns do not count.
    game::PlotTexts unnamed = texts;
    unnamed.best.clear();
    const auto withoutName = game::drawRunPlot(run.samples, run.events, game::run_review::font(), unnamed, &best);
    bool named = false;
    for (int x = swatch + 30; x < plot->width() && !named; ++x)
        for (int y = 0; y < game::PlotFrame::kTop && !named; ++y) named = plot->pixel(x, y) != withoutName->pixel(x, y);
    EXPECT_TRUE(named) << "the best run's name beside its swatch";
    // The texts still hold the name "best run" here, so it is the trace, not the text, that
    // decides whether the legend shows a best.
    const auto alone = game::drawRunPlot(run.samples, run.events, game::run_review::font(), texts);
    EXPECT_EQ(legendColumns(*alone, game::kPlotBest), -1);
    // A trace that is given but holds no samples has to be treated like no trace at all.
    const game::RecordTrace empty;
    const auto nothingToDraw = game::drawRunPlot(run.samples, run.events, game::run_review::font(), texts, &empty);
    EXPECT_EQ(legendColumns(*nothingToDraw, game::kPlotBest), -1) << "a best without samples is not named";
}

TEST(RunPlot, ScalesToTheLineAndItsHighestLimit) {
    // A run without samples still gets an axis of 1000 m, so the plot's width never stands for a
    // length of zero.
    EXPECT_FLOAT_EQ(game::plotFrameOf({}).maxDistance, 1000.0f);
    // The speed of 1100 tenths is 110 km/h, above the limit of 100, so the scale has to follow the
    // highest speed as well as the limits. Rows count downwards, which is why the higher speed has
    // the smaller y.
    std::vector<TraceSample> fast(30000, TraceSample{1100, 100, 0});
    const game::PlotFrame f = game::plotFrameOf(fast);
    EXPECT_FLOAT_EQ(f.maxDistance, 30000.0f);
    EXPECT_GE(f.maxSpeed, 110.0f);
    EXPECT_LT(f.yOf(110.0f), f.yOf(100.0f));
}

TEST(RunBreakdown, CountsTheFinesByKindAndListsTheStations) {
    FaultRun run;
    // The second red signal makes 2 x 50 = 100 points under one kind, beside one overspeed of 3.5.
    // The red signals come first although the overspeed happened earlier, so the kinds are not
    // listed in the order of the events. fineEvents still holds each of the three fines by itself.
    run.events.push_back(run.events[1]);
    const game::RunBreakdown b = game::breakdownOf(run.events);
    ASSERT_EQ(b.fines.size(), 2u);
    EXPECT_EQ(b.fines[0].kind, TraceEventKind::SignalFine);
    EXPECT_EQ(b.fines[0].count, 2);
    EXPECT_FLOAT_EQ(b.fines[0].points, 100.0f);
    EXPECT_EQ(b.fines[1].kind, TraceEventKind::OverspeedFine);
    EXPECT_EQ(b.fines[1].count, 1);
    ASSERT_EQ(b.stations.size(), 1u);
    EXPECT_EQ(b.fineEvents.size(), 3u);
}

// The level is not set here, and the tests look such results up under the standard one. The sixth
// value is a whole-number division, so a score of 612 gives 87.
game::RunResult resultOf(const std::string& train, int line, int score, int mark) {
    return {train, line, 1, 280, score, score / 7, mark};
}

// A record of the fault run; with the lateness at each station when the game kept a timetable.
void writeRecord(const std::filesystem::path& folder, const std::string& date, const game::RunResult& r,
                 const std::vector<int>& late = {}) {
    // Each lateness becomes a timing against a due time of 100 s: 40 gives an arrival at 140, and
    // -2 one at 98, ahead of time. With no lateness given there are no timings, and the record is
    // like one from before timetables. The file's name comes from the date, train and line but not
    // from the score, so two records that share all three would overwrite each other; the tests
    // give each its own date. The stream is a temporary and closes at the end of its statement, so
    // the file is complete when the function returns.
    const FaultRun run;
    game::RunBreakdown b = game::breakdownOf(run.events);
    for (int l : late) b.timings.push_back({.due = 100, .arrived = 100 + l, .late = l, .stop = true});
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (game::recordBaseName(date, r) + ".json"))
        << game::recordJson(date, r, b, run.samples, run.events);
}

TEST(RunRecord, IsReadBackAndDamagedOrForeignFilesAreSkipped) {
    const engine::TempFolder tmp("deepline-records");
    const auto folder = tmp.path() / game::kRunsFolder;
    writeRecord(folder, "2026-12-24T17:00:00Z", resultOf("81-720", 3, 612, 4));

    // The JSON holds the whole run: the trace a metre a sample and every event.
    const auto name = folder / (game::recordBaseName("2026-12-24T17:00:00Z", resultOf("81-720", 3, 0, 0)) + ".json");
    // The name was built with a score and mark of 0 and still finds the file, because neither is
    // part of it.
    std::ifstream in(name);
    const auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["train"], "81-720");
    EXPECT_EQ(j["game_version"], game::kGameVersion);
    EXPECT_EQ(j["trace"]["speed_kmh"].size(), 2000u);
    EXPECT_EQ(j["events"].size(), 3u);
    // The red signal's 50 points come ahead of the overspeed's 3.5, as in the breakdown, though
    // the overspeed is the first event.
    EXPECT_EQ(j["breakdown"]["fines"][0]["kind"], "red_signal");
    EXPECT_EQ(j["breakdown"]["stations"][0]["passengers_in"], 25);

    // Beside it: a cut record, a foreign JSON, text that is not JSON, and a plot (not a record at all).
    const std::string full = nlohmann::json::parse(std::ifstream(name)).dump();
    // The four bad files fail in different ways: JSON that breaks off, whole JSON of another
    // format, the right format with an unusable date and no other fields, and plain text. None may
    // stop the good record from loading, and each has to be named in the log.
    std::ofstream(folder / "cut.json") << full.substr(0, full.size() / 2);
    std::ofstream(folder / "foreign.json") << R"({"format":"something-else","score":9999})";
    std::ofstream(folder / "wrong.json") << R"({"format":"deepline-run","date":"x"})";
    std::ofstream(folder / "words.json") << "not json at all";
    std::ofstream(folder / "picture.png") << "png";
    engine::Log log;
    log.setEcho(false);
    const auto records = game::loadRecords(folder, log);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result.score, 612);
    EXPECT_EQ(records[0].result.mark, 4);
    EXPECT_EQ(records[0].result.line, 3);
    EXPECT_EQ(records[0].date, "2026-12-24T17:00:00Z");
    for (const char* skipped : {"cut.json", "foreign.json", "wrong.json", "words.json"})
        EXPECT_TRUE(log.contains(std::string("skipped ") + skipped)) << skipped;
    // The picture is passed over without a word, since a plot may lie beside its record and is not
    // a damaged one.
    EXPECT_FALSE(log.contains("picture.png"));
    // No folder yet: no records, no complaint.
    EXPECT_TRUE(game::loadRecords(tmp.path() / "none", log).empty());
}

// A record says its distances are metres; one written before that holds scene units under the same
// fields, still loads, and says so: its distances in metres are its train's metre times them.
TEST(RunRecord, SaysWhichUnitItsDistancesHold) {
    const engine::TempFolder tmp("deepline-records");
    const auto folder = tmp.path() / game::kRunsFolder;
    writeRecord(folder, "2026-12-24T17:00:00Z", resultOf("81-720", 3, 612, 4));
    const auto name = folder / (game::recordBaseName("2026-12-24T17:00:00Z", resultOf("81-720", 3, 0, 0)) + ".json");
    nlohmann::json j = nlohmann::json::parse(std::ifstream(name));
    EXPECT_EQ(j["distance_unit"], "m");
    const game::RunRecord now = game::readRecord(name);
    EXPECT_EQ(now.distanceUnit, game::DistanceUnit::Metre);
    // Metres need no scaling, so the factor is exactly 1 and is compared without tolerance.
    EXPECT_EQ(game::metresPerRecordUnit(now), 1.0f);

    // A missing unit means scene units, but a unit that is there and unknown is refused: taking
    // "furlong" for either of the known ones would give wrong distances. Both files are made from
    // one object, changed in steps, so each is written before the next change.
    j.erase("distance_unit");
    std::ofstream(folder / "before.json") << j.dump();
    j["distance_unit"] = "furlong";
    std::ofstream(folder / "unknown.json") << j.dump();
    engine::Log log;
    log.setEcho(false);
    const auto records = game::loadRecords(folder, log);
    ASSERT_EQ(records.size(), 2u);
    // Both records have the same date, and the test relies on before.json coming ahead of the one
    // named "run-...".
    const game::RunRecord& before = records[0];
    EXPECT_EQ(before.distanceUnit, game::DistanceUnit::SceneUnit);
    EXPECT_EQ(before.result.score, 612);
    EXPECT_FLOAT_EQ(game::metresPerRecordUnit(before), game::metresPerUnit("81-720"));
    EXPECT_TRUE(log.contains("skipped unknown.json"));
    // The records' index keeps the unit too: read from it, the old record still says scene units.
    const auto again = game::loadRecords(folder, log);
    // Were the unit not kept in the index, an old record would be right on the first read and
    // could change its unit on the second.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].distanceUnit, game::DistanceUnit::SceneUnit);
    EXPECT_EQ(again[1].distanceUnit, game::DistanceUnit::Metre);
}

// Whatever a damaged or hand-made record holds, reading it is the documented error naming what is wrong,
// never a library's exception nor a figure out of its range taken for a best; nesting is refused as soon
// as it goes deeper than a record ever does.
TEST(RunRecord, IsReadStrictlyAndWithinBounds) {
    const engine::TempFolder tmp("deepline-records");
    writeRecord(tmp.path(), "2026-12-24T17:00:00Z", resultOf("81-720", 3, 612, 4));
    const auto name =
        tmp.path() / (game::recordBaseName("2026-12-24T17:00:00Z", resultOf("81-720", 3, 0, 0)) + ".json");
    const nlohmann::json good = nlohmann::json::parse(std::ifstream(name));
    // Gives the text of the good record with one value replaced, working on a copy so that the
    // cases stay independent. Everything else in it is valid, so the error must come from that
    // value.
    const auto with = [&](const nlohmann::json::json_pointer& at, const nlohmann::json& value) {
        nlohmann::json j = good;
        j[at] = value;
        return j.dump();
    };
    using P = nlohmann::json::json_pointer;
    // Adds the three punctuality fields, which the good record lacks because it was written
    // without lateness.
    const auto timed = [&](int stations, int onTime, int worstLate) {
        nlohmann::json j = good;
        j["result"]["stations_timed"] = stations;
        j["result"]["stations_on_time"] = onTime;
        j["result"]["worst_late_s"] = worstLate;
        return j.dump();
    };
    // Built from the line table's count, so the expected message stays right when a line is added.
    const std::string lineRange = "\"line\" is not a whole number from 1 to " + std::to_string(game::kLineCount);
    // Text is kept here rather than JSON values, since the nested brackets are no complete JSON.
    // The bounds worth knowing: 5000000000 does not fit 32 bits and must not wrap round to a
    // plausible score; 5.5 must not be cut to a mark of 5; and the limit for stations on time is
    // the record's own count of timed ones, so 11 of 10 is refused with "from 0 to 10". Nesting
    // counts inside the trace too, although the trace is otherwise passed over.
    const struct {
        const char* what;
        std::string text;
        std::string said;
    } cases[] = {
        {"a score past 32 bits", with(P("/result/score"), 5000000000LL), "\"score\" is not a whole number"},
        {"a mark of 5.5", with(P("/result/mark"), 5.5), "\"mark\" is not a whole number from 1 to 5"},
        {"a score of 1e300", with(P("/result/score"), 1e300), "\"score\" is not a whole number"},
        {"fines below zero", with(P("/result/fines"), -1), "\"fines\" is not a whole number from 0"},
        // The lines are the line table's.
        {"a line past the table", with(P("/line"), game::kLineCount + 1), lineRange},
        {"line 0", with(P("/line"), 0), lineRange},
        {"a format that is no text", with(P("/format"), 7), "it is not a run's record"},
        {"a result that is a list", with(P("/result"), nlohmann::json::array()), "holds no fields"},
        {"a date that is a number", with(P("/date"), 5), "\"date\" is not text"},
        {"a train that is missing",
         [&] {
             nlohmann::json j = good;
             j.erase("train");
             return j.dump();
         }(),
         "\"train\" is missing"},
        {"a unit that is a list", with(P("/distance_unit"), nlohmann::json::array({1})), "\"distance_unit\""},
        {"a mark that is a list", with(P("/result/mark"), nlohmann::json::array({4})), "\"mark\""},
        {"brackets nested a million deep", std::string(1000000, '['), "nests deeper than 16 levels"},
        {"objects nested in the trace", R"({"format":"deepline-run","trace":)" + std::string(100, '[') + "]",
         "nests deeper than 16 levels"},
        {"a list at the top", "[1, 2]", "it is not a run's record"},
        {"more stations on time than timed", timed(10, 11, 0),
         "\"stations_on_time\" is not a whole number from 0 to 10"},
        {"a worst lateness below zero", timed(10, 9, -3), "\"worst_late_s\" is not a whole number from 0"},
        {"a level the game has not", with(P("/level"), "hard"), "its level \"hard\" is none the game knows"},
        {"a level that is a number", with(P("/level"), 3), "\"level\" is not text"},
        {"a punctuality given in part",
         [&] {
             // The punctuality is all or nothing: the good record has none of its fields and
             // loads, but once one is there the others are required.
             nlohmann::json j = good;
             j["result"]["stations_timed"] = 10;
             return j.dump();
         }(),
         "\"stations_on_time\" is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            game::readRecordText(c.text);
            ADD_FAILURE() << "read as a record";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            // The JSON library's own exceptions derive from std::exception and not from
            // std::runtime_error, so one that slips out of the reader lands here. The order of the
            // two handlers matters, as this one would catch the documented error as well.
            ADD_FAILURE() << "not the documented error: " << e.what();
        }
    }
    // The good one reads, its trace passed over.
    EXPECT_EQ(game::readRecordText(good.dump()).result.score, 612);
}

TEST(RunRecord, BestIsTheHighestScoreOfTheTrainOnEachLine) {
    const engine::TempFolder tmp("deepline-records");
    writeRecord(tmp.path(), "2026-12-24T17:00:00Z", resultOf("81-720", 3, 412, 3));
    writeRecord(tmp.path(), "2026-12-24T17:30:00Z", resultOf("81-720", 3, 650, 5));
    writeRecord(tmp.path(), "2026-12-24T17:40:00Z", resultOf("81-720", 3, 500, 4));
    writeRecord(tmp.path(), "2026-12-24T17:50:00Z", resultOf("81-720", 1, 900, 5));
    writeRecord(tmp.path(), "2026-12-24T18:00:00Z", resultOf("81-717", 3, 999, 5));
    engine::Log log;
    log.setEcho(false);
    const auto best = game::bestResults(game::loadRecords(tmp.path(), log), "81-720", game::ChallengeLevel::Standard);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best.at(3).score, 650);
    // The mark has to come from the same run as the score.
    EXPECT_EQ(best.at(3).mark, 5);
    EXPECT_EQ(best.at(1).score, 900);
    EXPECT_TRUE(game::bestResults({}, "81-720", game::ChallengeLevel::Standard).empty());
}

// A record keeps how the timetable was kept; one written before timetables has none, and still counts for
// the best score. The best punctuality is a best of its own, from whichever run kept time best.
TEST(RunRecord, KeepsThePunctualityAndItsBestIsItsOwn) {
    const engine::TempFolder tmp("deepline-records");
    // Of these seven stops, 40 and 20 s late are not on time, which leaves 5, and the worst
    // lateness is 40. In the second record only the stop 20 s early falls out, which leaves 6;
    // being early does not count as lateness, so its worst is 3. The third has the highest score
    // and no punctuality at all.
    writeRecord(tmp.path(), "2026-12-24T17:00:00Z", resultOf("81-720", 3, 700, 5), {40, 3, -2, 0, 20, 1, 0});
    writeRecord(tmp.path(), "2026-12-24T17:30:00Z", resultOf("81-720", 3, 500, 4), {2, 3, -2, 0, -20, 1, 0});
    writeRecord(tmp.path(), "2026-12-24T17:40:00Z", resultOf("81-720", 3, 800, 5));
    engine::Log log;
    log.setEcho(false);
    for (int pass = 0; pass < 2; ++pass) {  // from the records, then from their index
        SCOPED_TRACE(pass);
        const auto records = game::loadRecords(tmp.path(), log);
        ASSERT_EQ(records.size(), 3u);
        ASSERT_TRUE(records[0].punctuality);
        EXPECT_EQ(records[0].punctuality->stations, 7);
        EXPECT_EQ(records[0].punctuality->onTime, 5);
        EXPECT_EQ(records[0].punctuality->worstLate, 40);
        EXPECT_FALSE(records[2].punctuality) << "written before timetables";
        // The result joins two runs: the score of 800 is the third record's, while the 6 stops on
        // time are the second's, whose score of 500 is the lowest.
        const game::BestResult best = game::bestResults(records, "81-720", game::ChallengeLevel::Standard).at(3);
        EXPECT_EQ(best.score, 800);
        ASSERT_TRUE(best.kept);
        EXPECT_EQ(best.kept->onTime, 6);
        EXPECT_EQ(best.kept->worstLate, 3);
    }
    // Each station's row says when the train was due and when it came.
    const auto name =
        tmp.path() / (game::recordBaseName("2026-12-24T17:00:00Z", resultOf("81-720", 3, 0, 0)) + ".json");
    // The run has one station event but seven timings. The station's row takes the first of them,
    // 40 s late, while the punctuality counts all seven.
    const auto j = nlohmann::json::parse(std::ifstream(name));
    const auto& first = j.at("breakdown").at("stations").at(0);
    EXPECT_EQ(first.at("due_s"), 100);
    EXPECT_EQ(first.at("arrived_s"), 140);
    EXPECT_EQ(first.at("late_s"), 40);
}

// A record names its challenge level, one written before there were levels is of the standard one, and
// the bests are kept per level.
TEST(RunRecord, NamesItsLevelAndTheBestsAreKeptPerLevel) {
    const engine::TempFolder tmp("deepline-records");
    // Works on its own copy of the result, so the level can be set within the call that writes the
    // record.
    const auto at = [](game::RunResult r, game::ChallengeLevel level) {
        r.level = level;
        return r;
    };
    writeRecord(tmp.path(), "2026-12-24T17:00:00Z", at(resultOf("81-720", 3, 700, 5), game::ChallengeLevel::Standard));
    writeRecord(tmp.path(), "2026-12-24T17:10:00Z", at(resultOf("81-720", 3, 500, 4), game::ChallengeLevel::Expert));
    writeRecord(tmp.path(), "2026-12-24T17:20:00Z", at(resultOf("81-720", 3, 600, 4), game::ChallengeLevel::Standard));
    // Written before there were levels.
    const auto name =
        tmp.path() / (game::recordBaseName("2026-12-24T17:20:00Z", resultOf("81-720", 3, 0, 0)) + ".json");
    // The stream that reads the record is a temporary, closed by the end of this statement, before
    // the same file is written again below.
    nlohmann::json j = nlohmann::json::parse(std::ifstream(name));
    EXPECT_EQ(j["level"], "standard");
    j.erase("level");
    // With 800 the record without a level beats the 700 of the other standard one, so the best
    // shows that it really counts as standard. At its first score of 600 it would have been
    // hidden.
    j["result"]["score"] = 800;
    std::ofstream(name) << j.dump();

    engine::Log log;
    log.setEcho(false);
    const auto records = game::loadRecords(tmp.path(), log);
    ASSERT_EQ(records.size(), 3u);
    // The indexes follow the dates: the expert run of 17:10 lies between the two standard ones.
    EXPECT_EQ(records[1].result.level, game::ChallengeLevel::Expert);
    EXPECT_EQ(records[2].result.level, game::ChallengeLevel::Standard);
    EXPECT_EQ(game::bestResults(records, "81-720", game::ChallengeLevel::Standard).at(3).score, 800);
    EXPECT_EQ(game::bestResults(records, "81-720", game::ChallengeLevel::Expert).at(3).score, 500);
    // A level without runs has no bests and borrows none from the other levels.
    EXPECT_TRUE(game::bestResults(records, "81-720", game::ChallengeLevel::Assisted).empty());
}

TEST(RunRecord, FileNamesKeepToTheFolder) {
    // The train's name goes into the file's name, so whatever could lead out of the folder has to
    // be replaced. Each dot, slash and space becomes one underscore: "../../" gives six, and
    // "etc/x y" becomes "etc_x_y". The date keeps only its digits, which also takes out the
    // colons.
    const std::string name = game::recordBaseName("2026-12-24T17:00:00Z", resultOf("../../etc/x y", 2, 0, 1));
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find(".."), std::string::npos);
    EXPECT_EQ(name, "run-20261224170000-______etc_x_y-line2");
}

}  // namespace
