// Run records as JSON through nlohmann-json; reading is strict, so a damaged file never counts as a run.
#include "game/review/run_record.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace game {

namespace {

using nlohmann::json;

json eventJson(const TraceEvent& e) {
    json j = {{"kind", traceEventName(e.kind)}, {"distance_m", e.distance}, {"points", e.points}};
    if (e.kind == TraceEventKind::Station) {
        j["stopped"] = e.stopped;
        j["stop_gap_m"] = e.stopGap;
        j["in_band"] = e.inBand;
        j["passengers_out"] = e.passengersOut;
        j["passengers_in"] = e.passengersIn;
    }
    if (e.kind == TraceEventKind::Signal) j["aspect"] = e.red ? "red" : "green";
    return j;
}

// Records may be read from anywhere a player copied them to: the file's size is bounded.
constexpr std::uintmax_t kMaxRecordBytes = 64u << 20;

}  // namespace

std::string recordJson(const std::string& date, const RunResult& r, const RunBreakdown& breakdown,
                       const std::vector<TraceSample>& samples, const std::vector<TraceEvent>& events) {
    json fines = json::array();
    for (const FineRow& f : breakdown.fines)
        fines.push_back({{"kind", traceEventName(f.kind)}, {"count", f.count}, {"points", f.points}});
    json stations = json::array();
    for (const TraceEvent& s : breakdown.stations) stations.push_back(eventJson(s));
    json speed = json::array(), limit = json::array(), controller = json::array();
    for (const TraceSample& s : samples) {
        speed.push_back(s.speedTenths / 10.0);
        limit.push_back(s.limit);
        controller.push_back(s.controller);
    }
    json all = json::array();
    for (const TraceEvent& e : events) all.push_back(eventJson(e));
    const json record = {
        {"format", kRecordFormat},
        {"date", date},
        {"game_version", kGameVersion},
        {"train", r.train},
        {"line", r.line},
        {"result",
         {{"fines", r.fines},
          {"passengers", r.passengers},
          {"score", r.score},
          {"per_cent", r.perCent},
          {"mark", r.mark}}},
        {"breakdown", {{"fines", fines}, {"stations", stations}}},
        {"trace",
         {{"step_m", run_trace::kStep}, {"speed_kmh", speed}, {"limit_kmh", limit}, {"controller", controller}}},
        {"events", all},
    };
    return record.dump(1);
}

RunRecord readRecord(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw std::runtime_error("cannot read it: " + ec.message());
    if (size > kMaxRecordBytes) throw std::runtime_error("it is too large to be a run's record");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open it");
    const json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("it is not JSON");
    if (!j.is_object() || j.value("format", std::string()) != kRecordFormat)
        throw std::runtime_error("it is not a run's record");
    try {
        RunRecord rec;
        rec.date = j.at("date").get<std::string>();
        rec.gameVersion = j.at("game_version").get<std::string>();
        rec.result.train = j.at("train").get<std::string>();
        rec.result.line = j.at("line").get<int32_t>();
        const json& res = j.at("result");
        rec.result.fines = res.at("fines").get<int32_t>();
        rec.result.passengers = res.at("passengers").get<int32_t>();
        rec.result.score = res.at("score").get<int32_t>();
        rec.result.perCent = res.at("per_cent").get<int32_t>();
        rec.result.mark = res.at("mark").get<int32_t>();
        if (rec.result.mark < 1 || rec.result.mark > 5) throw std::runtime_error("its mark is not 1 to 5");
        return rec;
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("a field is missing or wrong: ") + e.what());
    }
}

std::vector<RunRecord> loadRecords(const std::filesystem::path& folder, engine::Log& log) {
    std::vector<RunRecord> records;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return records;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // The plots and anything else that is not a record's file are no concern here.
        if (entry.path().extension() != ".json") continue;
        std::error_code kindError;
        if (!entry.is_regular_file(kindError)) {
            log.write("Run records: skipped " + entry.path().filename().string() + ": not a file");
            continue;
        }
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        try {
            records.push_back(readRecord(f));
        } catch (const std::exception& e) {
            log.write("Run records: skipped " + f.filename().string() + ": " + e.what());
        }
    }
    return records;
}

std::map<int32_t, BestResult> bestResults(const std::vector<RunRecord>& records, const std::string& train) {
    std::map<int32_t, BestResult> best;
    for (const RunRecord& r : records) {
        if (r.result.train != train) continue;
        auto [it, fresh] = best.try_emplace(r.result.line, BestResult{r.result.score, r.result.mark});
        if (!fresh && r.result.score > it->second.score) it->second = {r.result.score, r.result.mark};
    }
    return best;
}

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
