// Run records as JSON through nlohmann-json; reading is strict, so a damaged file never counts as a run.
#include "game/review/run_record.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/safe_file.h"
#include "game/review/bounded_json.h"
#include "game/review/record_trace.h"
#include "game/review/run_record_index.h"
#include "game/review/run_summary_json.h"
#include "game/shared/metre.h"
#include "game/shared/train_table.h"

namespace game {

namespace {

using nlohmann::json;

json eventJson(const TraceEvent& e) {
    json j = {{"kind", traceEventName(e.kind)}, {"distance_m", e.distance}, {"points", e.points}};
    if (e.kind == TraceEventKind::Station) {
        j["pass_through"] = e.passThrough;
        j["stopped"] = e.stopped;
        // Signed as the driving screen shows it: positive short of the stop mark, negative past it.
        j["from_stop_mark_m"] = e.stopGap;
        j["in_band"] = e.inBand;
        j["passengers_out"] = e.passengersOut;
        j["passengers_in"] = e.passengersIn;
    }
    if (e.kind == TraceEventKind::Signal) j["aspect"] = e.red ? "red" : "green";
    return j;
}

}  // namespace

std::string recordJson(const std::string& date, const RunResult& r, const RunBreakdown& breakdown,
                       const std::vector<TraceSample>& samples, const std::vector<TraceEvent>& events,
                       const RunReplay* replay) {
    json fines = json::array();
    for (const FineRow& f : breakdown.fines)
        fines.push_back({{"kind", traceEventName(f.kind)}, {"count", f.count}, {"points", f.points}});
    json stations = json::array();
    for (size_t i = 0; i < breakdown.stations.size(); ++i) {
        json row = eventJson(breakdown.stations[i]);
        // When the train was due there and when it came, in seconds from its setting off.
        if (i < breakdown.timings.size()) {
            const StationTiming& t = breakdown.timings[i];
            row["due_s"] = t.due;
            row["arrived_s"] = t.arrived;
            row["late_s"] = t.late;
        }
        stations.push_back(std::move(row));
    }
    json speed = json::array(), limit = json::array(), controller = json::array(), time = json::array();
    for (const TraceSample& s : samples) {
        speed.push_back(s.speedTenths / 10.0);
        limit.push_back(s.limit);
        controller.push_back(s.controller);
        time.push_back(s.timeTenths / 10.0);
    }
    json all = json::array();
    for (const TraceEvent& e : events) all.push_back(eventJson(e));
    json record = {
        {"format", kRecordFormat},
        {"breakdown", {{"fines", fines}, {"stations", stations}}},
        {"trace",
         {{"step_m", run_trace::kStep},
          {"speed_kmh", speed},
          {"limit_kmh", limit},
          {"controller", controller},
          {kTraceTimeField, time}}},
        {"events", all},
    };
    RunRecord summary;
    summary.date = date;
    summary.gameVersion = kGameVersion;
    summary.result = r;
    if (!breakdown.timings.empty()) summary.punctuality = punctualityOf(breakdown.timings);
    putRunSummary(record, summary);
    if (replay) putReplay(record, *replay);
    return record.dump(1);
}

RunRecord readRecordText(std::string_view text) {
    // Only the summary is kept: the trace and the events are passed over as they are read.
    const json j = parseBounded(text, [](int depth, const std::string& name) {
        return depth == 1 ? name == "format" || isSummaryField(name) : depth == 2 && isResultField(name);
    });
    if (j.is_discarded()) throw std::runtime_error("it is not JSON");
    const auto format = j.is_object() ? j.find("format") : j.end();
    if (!j.is_object() || format == j.end() || *format != kRecordFormat)
        throw std::runtime_error("it is not a run's record");
    return runSummaryOf(j);
}

RunRecord readRecord(const std::filesystem::path& file) {
    return readRecordText(engine::readRegularFile(file, kMaxRecordBytes));
}

namespace {

// size and changed together identify the state of the file; loadRecords compares both with the
// index to decide whether it must be read again.
struct RecordFile {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    int64_t changed = 0;
};

// The record files of the folder, by name; what is not a record's file is passed by.
std::vector<RecordFile> recordFiles(const std::filesystem::path& folder) {
    std::vector<RecordFile> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // The plots, the index and anything else that is not a record's file are no concern here; what is
        // named like one but is no file is refused when it is read, saying what it is.
        if (entry.path().extension() != ".json") continue;
        RecordFile f{entry.path()};
        std::error_code statError;
        f.size = entry.file_size(statError);
        // In nanoseconds since 1970, as the index keeps it.
        const auto changed = std::chrono::file_clock::to_sys(entry.last_write_time(statError));
        f.changed = std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count();
        files.push_back(std::move(f));
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

}  // namespace

std::vector<RunRecord> loadRecords(const std::filesystem::path& folder, engine::Log& log, int* parsed,
                                   SkippedRecords skipped) {
    std::vector<RunRecord> records;
    if (parsed) *parsed = 0;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return records;
    const std::filesystem::path indexFile = folder / kRecordIndexFile;
    RecordIndex known;
    bool changed = false;
    try {
        known = readRecordIndex(indexFile);
    } catch (const std::exception& e) {
        log.detail("Run records: the index " + indexFile.filename().string() + " was unreadable (" + e.what() +
                   "); it is built again from the records");
        changed = true;
    }
    RecordIndex index;
    for (const RecordFile& f : recordFiles(folder)) {
        const std::string name = f.path.filename().string();
        RecordIndexEntry entry;
        // The summary stands for the file only as long as the file is the one it was taken from.
        if (auto it = known.find(name);
            it != known.end() && it->second.size == f.size && it->second.changed == f.changed) {
            entry = std::move(it->second);
        } else {
            entry.size = f.size;
            entry.changed = f.changed;
            try {
                entry.record = readRecord(f.path);
            } catch (const std::exception& e) {
                entry.problem = e.what();
            }
            if (parsed) ++*parsed;
            changed = true;
        }
        if (entry.record) {
            records.push_back(*entry.record);
            records.back().file = name;
        } else if (skipped == SkippedRecords::Named)
            log.write("Run records: skipped " + name + ": " + entry.problem);
        index.emplace(name, std::move(entry));
    }
    // Records that went away leave the index too.
    changed = changed || index.size() != known.size();
    if (changed) {
        try {
            if (const std::string wrong = engine::prepareOwnFolder(folder); !wrong.empty())
                throw std::runtime_error(wrong);
            engine::writeFileReplacing(indexFile, recordIndexJson(index));
        } catch (const std::exception& e) {
            // Nothing is lost: the records are read in full again next time.
            log.detail(std::string("Run records: the index was not written: ") + e.what());
        }
    }
    return records;
}

float metresPerRecordUnit(const RunRecord& record) {
    return record.distanceUnit == DistanceUnit::Metre ? 1.0f : metresPerUnit(record.result.train);
}

std::map<int32_t, BestResult> bestResults(const std::vector<RunRecord>& records, const std::string& train,
                                          ChallengeLevel level) {
    std::map<int32_t, BestResult> best;
    for (const RunRecord& r : records) {
        if (r.result.train != train || r.result.level != level) continue;
        auto [it, fresh] = best.try_emplace(r.result.line);
        BestResult& b = it->second;
        if (fresh || r.result.score > b.score) {
            b.score = r.result.score;
            b.mark = r.result.mark;
            b.file = r.file;
        }
        if (r.punctuality && (!b.kept || keptBetter(*r.punctuality, *b.kept))) b.kept = r.punctuality;
    }
    return best;
}

std::string bestsTrainName(const std::string& train) {
    const TrainInfo* info = trainInfo(train);
    return info ? std::string(info->caption) : train;
}

// Equal date digits, train and line give the same name. The train keeps ASCII letters, digits and
// hyphens, and each other byte becomes an underscore, so "81/7 A" gives "81_7_A" and a two-byte
// UTF-8 letter gives two underscores. No separator or dot can get into the name this way.
std::string recordBaseName(const std::string& date, const RunResult& result) {
    std::string name = "run-";
    for (char c : date)
        if (c >= '0' && c <= '9') name += c;
    name += "-";
    for (char c : result.train)
        name += ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') ? c : '_';
    return name + "-line" + std::to_string(result.line);
}

}  // namespace game
