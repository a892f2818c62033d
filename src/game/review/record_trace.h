// A run's trace read back from its record: the shown speed and the run's clock at every step along the
// line, which the race against the best run and the details page's plot compare with the run being
// driven.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "game/review/run_record.h"

namespace engine {
class Log;
}

namespace game {

// The trace's member that holds the run's clock at each sample, in seconds; a record written before
// the trace kept the time has none.
inline constexpr const char* kTraceTimeField = "time_s";

struct RecordTrace {
    float stepMetres = run_trace::kStep;  // between samples
    std::vector<float> speedKmh;
    // Seconds since the train set off as its front came to each sample; empty where the record has none.
    std::vector<float> seconds;

    // Whether the run can be raced against: it has its times.
    bool timed() const { return !seconds.empty(); }
    // The metres the trace covers.
    float length() const;
    // The run's clock when its front came to a distance, between the samples on either side; none
    // without times or past the trace's last sample.
    std::optional<double> secondsAt(float metres) const;
};

// Reads the trace of a record; throws std::runtime_error saying what is wrong with it. The file is read
// within the records' bound, the samples straight into the lists, each checked (a speed below zero, a
// time that goes back or is missing for some samples is refused) and no more than a line ever has.
RecordTrace readRecordTrace(const std::filesystem::path& file);
RecordTrace recordTraceOf(std::string_view text);

// The trace of the run the best results name (the record of the best score), read from the records'
// folder; none when the best has no file or its trace cannot be read, which the log is told.
std::optional<RecordTrace> bestRunTrace(const std::filesystem::path& folder, const BestResult& best, engine::Log& log);

}  // namespace game
