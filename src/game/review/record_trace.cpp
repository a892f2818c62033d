// Reading a record's trace: the samples go straight into the lists as they are parsed.
#include "game/review/record_trace.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/safe_file.h"
#include "game/review/bounded_json.h"
#include "game/review/run_summary_json.h"

namespace game {

namespace {

using nlohmann::json;

// Turns the text of a run's record into a RecordTrace and tells from it what the run's clock
// showed at a distance. While the text is parsed, a callback keeps track of the member it is in
// and moves the samples straight into the trace's lists, leaving the short fields in the parsed
// value. The format, the summary, the step and the lists are checked afterwards, and a failed
// check throws. bestRunTrace turns such a failure into a log line and no trace.
constexpr const char* kTrace = "trace";
constexpr const char* kStep = "step_m";
constexpr const char* kSpeed = "speed_kmh";
// Far more samples than the longest line has metres.
constexpr size_t kMaxSamples = 1'000'000;

}  // namespace

// The first sample stands at distance 0, so n samples span n - 1 steps: 5 samples 10 m apart cover
// 40 m, and a single one covers 0.
float RecordTrace::length() const {
    return speedKmh.empty() ? 0.0f : static_cast<float>(speedKmh.size() - 1) * stepMetres;
}

// Interpolates between the two samples around the distance. With a step of 10 m, 25 m gives at =
// 2.5, i = 2 and part = 0.5; times of 4 s and 6 s at samples 2 and 3 then give 5 s. length()
// counts the speeds, so this needs as many times as speeds, which recordTraceOf checks.
std::optional<double> RecordTrace::secondsAt(float metres) const {
    // Fewer than two times leave nothing to interpolate, and size() - 2 below would wrap around.
    if (seconds.size() < 2 || metres < 0.0f || metres > length()) return std::nullopt;
    const float at = metres / stepMetres;
    // At the very end the index would be the last sample, with none after it. With 5 samples and
    // at = 4, i is held at 3 and part becomes 1, which gives the last time exactly.
    const size_t i = std::min(seconds.size() - 2, static_cast<size_t>(at));
    const double part = static_cast<double>(at) - static_cast<double>(i);
    return seconds[i] + (seconds[i + 1] - seconds[i]) * part;
}

RecordTrace recordTraceOf(std::string_view text) {
    RecordTrace trace;
    // Which top-level member and which of the trace's members is being read.
    std::string top, inTrace;
    // (The parser asks about a list even where its member's name was refused.)
    const auto sampleList = [&]() -> std::vector<float>* {
        // inTrace keeps its last name after the trace has ended, so the top-level name has to be
        // checked first.
        if (top != kTrace) return nullptr;
        return inTrace == kSpeed ? &trace.speedKmh : inTrace == kTraceTimeField ? &trace.seconds : nullptr;
    };
    const json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (depth >= kMaxJsonDepth)
                    throw std::runtime_error("it nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
                // The samples' lists are members of the trace; the summary holds no list.
                return event == json::parse_event_t::object_start || (depth == 2 && sampleList());
            case json::parse_event_t::key: {
                const std::string name = parsed.get<std::string>();
                if (depth == 1) {
                    // Noted before the name is judged, so that a list under a refused member is
                    // not taken for one of the trace's.
                    top = name;
                    return name == "format" || name == kTrace || isSummaryField(name);
                }
                // Members of every top-level object arrive at depth 2; `top` tells whether a name
                // is judged as the trace's or the result's.
                if (depth == 2 && top == kTrace) {
                    inTrace = name;
                    return name == kStep || name == kSpeed || name == kTraceTimeField;
                }
                return depth == 2 && top == "result" && isResultField(name);
            }
            case json::parse_event_t::value: {
                // The top-level object, the trace and the list are three levels, so a sample
                // arrives at depth 3.
                std::vector<float>* list = depth == 3 ? sampleList() : nullptr;
                if (!list) return true;
                // A sample: taken into its list, not kept in the parsed text.
                if (!parsed.is_number() || !std::isfinite(parsed.get<double>()) || parsed.get<double>() < 0.0)
                    throw std::runtime_error("its trace's " + inTrace + " holds something other than a figure from 0");
                if (list->size() >= kMaxSamples) throw std::runtime_error("its trace is longer than any line");
                list->push_back(parsed.get<float>());
                // False drops the number from the parsed value, where the list itself stays behind
                // without it.
                return false;
            }
            default:
                return true;
        }
    };
    const json j = json::parse(text.begin(), text.end(), callback, false);
    if (j.is_discarded()) throw std::runtime_error("it is not JSON");
    // A text such as 5 is valid JSON without fields, so find is called on an object only.
    const auto format = j.is_object() ? j.find("format") : j.end();
    if (!j.is_object() || format == j.end() || *format != kRecordFormat)
        throw std::runtime_error("it is not a run's record");
    const RunRecord summary = runSummaryOf(j);
    const json& t = member(j, kTrace);
    const json& step = member(t, kStep);
    // The samples have left this list by now, but its kind still shows that the member was one.
    if (!member(t, kSpeed).is_array()) throw std::runtime_error("its trace's speeds are no list");
    if (!step.is_number() || !(step.get<double>() > 0.0) || step.get<double>() > 1000.0)
        throw std::runtime_error("its trace's step is not a distance from 0 to 1000");
    // The factor comes from the summary, which therefore has to be read before the step.
    trace.stepMetres = step.get<float>() * metresPerRecordUnit(summary);
    // Written before the trace kept the time: none at all, never some.
    if (!trace.seconds.empty() && trace.seconds.size() != trace.speedKmh.size())
        throw std::runtime_error("its trace has times for some of its samples only");
    // Finds a time greater than the one after it: 3, 5, 5, 8 passes, since the clock may stand
    // still between samples, and 3, 5, 4 is refused.
    if (std::adjacent_find(trace.seconds.begin(), trace.seconds.end(), std::greater<>()) != trace.seconds.end())
        throw std::runtime_error("its trace's times go back");
    return trace;
}

RecordTrace readRecordTrace(const std::filesystem::path& file) {
    return recordTraceOf(engine::readRegularFile(file, kMaxRecordBytes));
}

std::optional<RecordTrace> bestRunTrace(const std::filesystem::path& folder, const BestResult& best, engine::Log& log) {
    // Returns before the try, so a best without a file is not logged as a failure.
    if (best.file.empty()) return std::nullopt;
    try {
        return readRecordTrace(folder / best.file);
    } catch (const std::exception& e) {
        log.write("Run records: the best run " + best.file + " cannot be raced against: " + e.what());
        return std::nullopt;
    }
}

}  // namespace game
