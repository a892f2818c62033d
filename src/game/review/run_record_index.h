// The index beside the run records: each record's summary under the file's name, size and time of
// last change, so that the best results are found without parsing every run's whole trace again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/review/run_record.h"

namespace game {

// Not a ".json": the records' reader passes it by.
inline constexpr const char* kRecordIndexFile = "records.index";

// What the index knows of one record file as it was when last read: its summary, or why it was
// skipped. It stands for the file only while the file's size and time of change are the same.
struct RecordIndexEntry {
    std::uintmax_t size = 0;
    int64_t changed = 0;  // nanoseconds since 1970
    std::optional<RunRecord> record;
    std::string problem;
};

// By file name.
using RecordIndex = std::map<std::string, RecordIndexEntry>;

// The index's text.
std::string recordIndexJson(const RecordIndex& index);
// Reads an index; empty when there is none; throws std::runtime_error saying what is wrong with it. It
// is read as strictly, and within the same bounds, as the records.
RecordIndex readRecordIndex(const std::filesystem::path& file);
RecordIndex readRecordIndexText(std::string_view text);

}  // namespace game
