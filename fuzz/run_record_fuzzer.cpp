// Feeds any bytes to the readers of a run's record and of the records' index: they must never crash,
// hang, nest without bound or throw anything but their documented error, and what they accept must
// keep to its ranges and come back the same through the index.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "game/review/run_record.h"
#include "game/review/run_record_index.h"
#include "game/review/run_replay.h"
#include "game/shared/line_table.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

void requireInRange(const game::RunRecord& r) {
    require(r.result.line >= 1 && r.result.line <= game::kLineCount);
    require(r.result.mark >= 1 && r.result.mark <= 5);
    require(r.result.fines >= 0 && r.result.passengers >= 0);
    if (r.punctuality)
        require(r.punctuality->onTime >= 0 && r.punctuality->onTime <= r.punctuality->stations &&
                r.punctuality->worstLate >= 0);
}

bool samePunctuality(const game::RunRecord& a, const game::RunRecord& b) {
    if (a.punctuality.has_value() != b.punctuality.has_value()) return false;
    return !a.punctuality ||
           (a.punctuality->onTime == b.punctuality->onTime && a.punctuality->stations == b.punctuality->stations &&
            a.punctuality->worstLate == b.punctuality->worstLate);
}

bool same(const game::RunRecord& a, const game::RunRecord& b) {
    return a.date == b.date && a.gameVersion == b.gameVersion && a.distanceUnit == b.distanceUnit &&
           a.result.train == b.result.train && a.result.line == b.result.line && a.result.fines == b.result.fines &&
           a.result.passengers == b.result.passengers && a.result.score == b.result.score &&
           a.result.perCent == b.result.perCent && a.result.mark == b.result.mark && samePunctuality(a, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        requireInRange(game::readRecordText(text));
    } catch (const std::runtime_error&) {
        // The documented error: a damaged record, skipped with a log line.
    }
    try {
        // What it accepts for a replay is whole: every input within the frames it counts.
        if (const auto replay = game::readReplayText(text)) {
            const uint64_t frames = replay->frameCount();
            for (const game::FrameRun& r : replay->frameTimes) require(r.frames > 0 && r.seconds >= 0.0f);
            for (const game::RunInput& i : replay->inputs) require(i.frame < frames);
        }
    } catch (const std::runtime_error&) {
        // The documented error: a record that cannot be played again.
    }
    try {
        const game::RecordIndex index = game::readRecordIndexText(text);
        for (const auto& [name, entry] : index)
            if (entry.record) requireInRange(*entry.record);
        // Written back and read again, it says the same of every file, whatever bytes name it.
        const game::RecordIndex again = game::readRecordIndexText(game::recordIndexJson(index));
        require(again.size() == index.size());
        for (const auto& [name, entry] : index) {
            const auto it = again.find(name);
            require(it != again.end() && it->second.size == entry.size && it->second.changed == entry.changed);
            require(it->second.record.has_value() == entry.record.has_value());
            if (entry.record) require(same(*it->second.record, *entry.record));
        }
    } catch (const std::runtime_error&) {
        // A damaged index: built again from the records.
    }
    return 0;
}
