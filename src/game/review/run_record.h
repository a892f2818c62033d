// The record of a finished run in <data folder>/runs/: a JSON file with the result, the breakdown, the
// trace and the events, and the plot as a PNG beside it. Reading them back gives each train's best.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deepline_version.h"
#include "game/review/run_breakdown.h"
#include "game/review/run_replay.h"
#include "game/review/run_trace.h"
#include "game/shared/challenge_level.h"

namespace engine {
class Log;
}

namespace game {

// The game's version as records carry it.
inline constexpr const char* kGameVersion = deepline::kVersion;
inline constexpr const char* kRecordFormat = "deepline-run";
inline constexpr const char* kRunsFolder = "runs";
// Records may be read from anywhere a player copied them to: the file's size is bounded.
inline constexpr std::uintmax_t kMaxRecordBytes = 64u << 20;

// The result window's figures.
struct RunResult {
    std::string train;
    int32_t line = 0;
    int32_t fines = 0;
    int32_t passengers = 0;
    int32_t score = 0;
    int32_t perCent = 0;
    int32_t mark = 0;
    // The run's challenge level (the standard one on a record written before there were levels).
    ChallengeLevel level = kDefaultChallengeLevel;
};

// The unit of a record's distances: the trace's step, the events' places and the stops' gaps. Records
// written before the game counted in metres hold scene units under the same fields, and say so by having
// no "distance_unit".
enum class DistanceUnit { SceneUnit, Metre };

struct RunRecord {
    std::string date;  // UTC, ISO 8601
    std::string gameVersion;
    RunResult result;
    DistanceUnit distanceUnit = DistanceUnit::Metre;
    // How the timetable was kept; none on a record written before the game had timetables.
    std::optional<Punctuality> punctuality;
    // The record's file name in its folder, as loadRecords found it (not stored in the record).
    std::string file;
};

// Metres in one of a record's distance units (a scene unit is its train's metre).
float metresPerRecordUnit(const RunRecord& record);

// The JSON text of a run's record; its punctuality comes from the breakdown's timings. With the run's
// replay it can be played again (run_replay.h).
std::string recordJson(const std::string& date, const RunResult& result, const RunBreakdown& breakdown,
                       const std::vector<TraceSample>& samples, const std::vector<TraceEvent>& events,
                       const RunReplay* replay = nullptr);
// Reads a record's summary; throws std::runtime_error saying what is wrong with it. The file is read
// within a bound, and its text with a bounded depth, keeping nothing of the trace.
RunRecord readRecord(const std::filesystem::path& file);
RunRecord readRecordText(std::string_view text);
// Whether loadRecords names each damaged or foreign file it skips in the log.
enum class SkippedRecords { Named, Unnamed };
// Every record in the folder, by file name; a damaged or foreign file is skipped, with a log line unless
// asked otherwise. The summaries come from the folder's index (run_record_index.h) for the files it
// knows as they are now; the others are read in full and the index is brought up to date. parsed, when
// given, is set to the number of files read in full.
std::vector<RunRecord> loadRecords(const std::filesystem::path& folder, engine::Log& log, int* parsed = nullptr,
                                   SkippedRecords skipped = SkippedRecords::Named);

struct BestResult {
    int32_t score = 0;
    int32_t mark = 0;
    std::string file;  // the record of the best score, in the records' folder: the run raced against
    // The best kept timetable, from whichever run kept it best (none before records had timetables).
    std::optional<Punctuality> kept;
};
// The best score (and its mark) of a train on each line at a challenge level, and its best punctuality there.
std::map<int32_t, BestResult> bestResults(const std::vector<RunRecord>& records, const std::string& train,
                                          ChallengeLevel level);
// The train as the texts about its best results name it: its caption in the depot ("81-717(M)/L20").
std::string bestsTrainName(const std::string& train);

// A file name for a run's files without extension: the date, the train and the line, made safe for a path.
std::string recordBaseName(const std::string& date, const RunResult& result);

}  // namespace game
