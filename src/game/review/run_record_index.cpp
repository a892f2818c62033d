// The records' index as JSON through nlohmann-json, read as strictly as the records themselves.
#include "game/review/run_record_index.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "game/review/run_summary_json.h"

namespace game {

namespace {

using nlohmann::json;

// readRecordIndex refuses a file whose "format" is not this exact text, so changing it makes the
// indexes already on disk unreadable.
constexpr const char* kIndexFormat = "deepline-run-index";
// A summary takes some two hundred bytes: room for a hundred thousand runs.
constexpr std::uintmax_t kMaxIndexBytes = 32u << 20;

}  // namespace

// An entry is written with either its summary fields or a "problem" text, not both, and
// readRecordIndex tells the two apart by whether "problem" is there. The map is walked in name
// order, so equal indexes give equal text.
std::string recordIndexJson(const RecordIndex& index) {
    json files = json::array();
    for (const auto& [name, e] : index) {
        json f = {{"file", name}, {"size", e.size}, {"changed_ns", e.changed}};
        if (e.record) {
            putRunSummary(f, *e.record);
        } else {
            f["problem"] = e.problem;
        }
        files.push_back(std::move(f));
    }
    return json{{"format", kIndexFormat}, {"files", files}}.dump(1);
}

RecordIndex readRecordIndex(const std::filesystem::path& file) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a symbolic link fails the regular-file test
    // below even when it points to a good index.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) throw std::runtime_error("it is not a file");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw std::runtime_error("cannot read it: " + ec.message());
    // Checked before parsing, so the size of what is parsed is bounded; a file of exactly
    // 33,554,432 bytes still passes.
    if (size > kMaxIndexBytes) throw std::runtime_error("it is too large");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open it");
    // With false as the third argument the parser does not throw on bad text but returns a
    // discarded value, which the next line reports.
    const json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("it is not JSON");
    if (!j.is_object() || j.value("format", std::string()) != kIndexFormat)
        throw std::runtime_error("it is not the records' index");
    RecordIndex index;
    // Only the JSON library's exceptions are reworded here. The std::runtime_error for a bad mark
    // or a repeated name passes through with its own text.
    try {
        for (const json& f : j.at("files")) {
            RecordIndexEntry e;
            const std::string name = f.at("file").get<std::string>();
            e.size = f.at("size").get<std::uintmax_t>();
            e.changed = f.at("changed_ns").get<int64_t>();
            if (f.contains("problem")) {
                e.problem = f.at("problem").get<std::string>();
            } else {
                e.record = runSummaryOf(f);
            }
            if (!index.emplace(name, std::move(e)).second) throw std::runtime_error("it names a file twice");
        }
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("a field is missing or wrong: ") + e.what());
    }
    return index;
}

}  // namespace game
