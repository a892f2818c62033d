// The records' index: a player's hundreds of runs are read in full once, not at every depot.
#include "game/review/run_record_index.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/temp_folder.h"
#include "game/review/run_breakdown.h"
#include "game/review/run_record.h"

namespace {

namespace fs = std::filesystem;

// Records as the game writes them, with a short trace: their number is what counts here.
struct RecordMaker {
    // The folder is not created here. It has to exist before the first write, since the stream
    // does not make folders.
    explicit RecordMaker(fs::path f) : folder(std::move(f)) {}
    fs::path folder;
    std::vector<game::TraceSample> samples = std::vector<game::TraceSample>(100, game::TraceSample{400, 90, 4});
    std::vector<game::TraceEvent> events;

    // The same number gives the same file name, so writing a number again replaces that record.
    fs::path write(int n, int score, int mark) {
        // Starting at 10 keeps minutes and seconds at two digits for the numbers used here. Dates
        // can repeat: runs 0 and 50 both get minute 10, second 10.
        const std::string date =
            "2026-12-24T17:" + std::to_string(10 + n / 60) + ":" + std::to_string(10 + n % 50) + "Z";
        const game::RunResult r{n % 2 ? "81-720" : "R143", 1 + n % 5, 0, 400, score, score / 11, mark};
        const fs::path file = folder / ("run-" + std::to_string(n) + ".json");
        std::ofstream(file) << game::recordJson(date, r, game::breakdownOf(events), samples, events);
        return file;
    }
};

TEST(RunRecordIndex, ManyRecordsAreReadInFullOnceAndOnlyNewOrChangedOnesAfterThat) {
    const engine::TempFolder tmp("deepline-index");
    RecordMaker make{tmp.path() / game::kRunsFolder};
    fs::create_directories(make.folder);
    constexpr int kRuns = 300;
    for (int n = 0; n < kRuns; ++n) make.write(n, 100 + n, 1 + n % 5);
    std::ofstream(make.folder / "cut.json") << R"({"format":"deepline-run","date":)";
    engine::Log log;
    log.setEcho(false);

    int parsed = -1;
    const auto first = game::loadRecords(make.folder, log, &parsed);
    EXPECT_EQ(first.size(), static_cast<size_t>(kRuns));
    EXPECT_EQ(parsed, kRuns + 1);
    EXPECT_TRUE(log.contains("skipped cut.json"));
    ASSERT_TRUE(fs::is_regular_file(make.folder / game::kRecordIndexFile));

    // The next depot: nothing is parsed, the same records come back, the damaged one is still named.
    log.clear();
    const auto again = game::loadRecords(make.folder, log, &parsed);
    EXPECT_EQ(parsed, 0);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].date, first[i].date);
        EXPECT_EQ(again[i].gameVersion, first[i].gameVersion);
        EXPECT_EQ(again[i].result.train, first[i].result.train);
        EXPECT_EQ(again[i].result.line, first[i].result.line);
        EXPECT_EQ(again[i].result.score, first[i].result.score);
        EXPECT_EQ(again[i].result.mark, first[i].result.mark);
        EXPECT_EQ(again[i].result.passengers, first[i].result.passengers);
    }
    EXPECT_TRUE(log.contains("skipped cut.json"));

    // A new run, a record replaced by another (a new best), one removed: only the two are read.
    make.write(kRuns, 5000, 5);
    make.write(7, 4000, 5);
    fs::remove(make.folder / "run-8.json");
    const auto later = game::loadRecords(make.folder, log, &parsed);
    EXPECT_EQ(parsed, 2);
    EXPECT_EQ(later.size(), static_cast<size_t>(kRuns));
    EXPECT_EQ(game::bestResults(later, "81-720", game::ChallengeLevel::Standard).at(1 + 7 % 5).score, 4000);
    EXPECT_EQ(game::bestResults(later, "R143", game::ChallengeLevel::Standard).at(1 + kRuns % 5).score, 5000);
    EXPECT_EQ(game::loadRecords(make.folder, log, &parsed).size(), later.size());
    EXPECT_EQ(parsed, 0);
}

TEST(RunRecordIndex, ADamagedOrForeignIndexIsBuiltAgainFromTheRecords) {
    const engine::TempFolder tmp("deepline-index");
    RecordMaker make{tmp.path()};
    for (int n = 0; n < 4; ++n) make.write(n, 200 + n, 4);
    engine::Log log;
    log.setEcho(false);
    int parsed = -1;
    game::loadRecords(make.folder, log, &parsed);
    const fs::path index = make.folder / game::kRecordIndexFile;
    std::ifstream in(index);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const std::string markSix = [&] {
        std::string s = good;
        const auto at = s.find("\"mark\": 4");
        return at == std::string::npos ? std::string() : s.replace(at, 9, "\"mark\": 6");
    }();
    ASSERT_FALSE(markSix.empty());
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut", good.substr(0, good.size() / 2)},
        {"not JSON", "records"},
        {"foreign", R"({"format":"something-else","files":[]})"},
        {"a mark out of range", markSix},
        {"a field of the wrong kind", R"({"format":"deepline-run-index","files":[{"file":"run-0.json","size":"x"}]})"},
        {"a format of the wrong kind", R"({"format":1,"files":[]})"},
        {"files that are no list", R"({"format":"deepline-run-index","files":{"a":{}}})"},
        {"an entry that is a list", R"({"format":"deepline-run-index","files":[[1]]})"},
        {"a size below zero", R"({"format":"deepline-run-index","files":[{"file":"run-0.json","size":-1}]})"},
        {"nested without end", R"({"format":"deepline-run-index","files":)" + std::string(100000, '[')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(index, std::ios::trunc) << c.text;
        log.clear();
        const auto records = game::loadRecords(make.folder, log, &parsed);
        EXPECT_EQ(parsed, 4);
        ASSERT_EQ(records.size(), 4u);
        EXPECT_EQ(records[1].result.score, 201);
        EXPECT_EQ(records[1].result.mark, 4);
        EXPECT_TRUE(log.contains("index"));
        // Built again: the next read parses nothing.
        game::loadRecords(make.folder, log, &parsed);
        EXPECT_EQ(parsed, 0);
    }
    // An index that names a record no longer there, or misses one, changes nothing of what is read.
    fs::remove(index);
    EXPECT_EQ(game::loadRecords(make.folder, log, &parsed).size(), 4u);
    EXPECT_EQ(parsed, 4);
}

// A record whose file name is no valid UTF-8 (any byte but '/' may name a file) is kept in the index
// all the same: the index is written, and the next read parses nothing.
TEST(RunRecordIndex, IsWrittenWhateverBytesTheRecordsNamesHold) {
    const engine::TempFolder tmp("deepline-index");
    RecordMaker make{tmp.path()};
    make.write(0, 300, 5);
    fs::rename(make.write(1, 301, 5), make.folder / "run-\xff\xfe\x01.json");
    engine::Log log;
    log.setEcho(false);
    int parsed = -1;
    EXPECT_EQ(game::loadRecords(make.folder, log, &parsed).size(), 2u);
    EXPECT_EQ(parsed, 2);
    EXPECT_FALSE(log.contains("was not written"));
    const auto again = game::loadRecords(make.folder, log, &parsed);
    EXPECT_EQ(parsed, 0);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].result.score, 301);
}

}  // namespace
