// The replay's fields sit at the top of the record as flat lists beside the trace's, so the bounded
// reader keeps them as it keeps the trace's.
#include "game/review/run_replay.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/controls/control_table.h"
#include "game/review/bounded_json.h"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kFormatField = "replay_format";
constexpr const char* kSeedField = "seed";
constexpr const char* kSignalCycleField = "signal_cycle_s";
constexpr const char* kSignalRedField = "signal_red";
constexpr const char* kFrameCountField = "frame_count";
constexpr const char* kFrameSecondsField = "frame_times_s";
constexpr const char* kFrameRunsField = "frame_runs";
constexpr const char* kInputFrameField = "input_frame";
constexpr const char* kInputActionField = "input_action";
constexpr const char* kInputDownField = "input_down";

bool isReplayField(const std::string& name) {
    for (const char* f : {kFormatField, kSeedField, kSignalCycleField, kSignalRedField, kFrameCountField,
                          kFrameSecondsField, kFrameRunsField, kInputFrameField, kInputActionField, kInputDownField})
        if (name == f) return true;
    return name == "format";
}

const json& listMember(const json& record, const char* name) {
    const json& list = member(record, name);
    if (!list.is_array()) throw std::runtime_error(std::string("its field \"") + name + "\" is not a list");
    return list;
}

std::runtime_error damaged(const std::string& what) {
    return std::runtime_error("its replay data is damaged: " + what);
}

}  // namespace

uint64_t RunReplay::frameCount() const {
    uint64_t n = 0;
    for (const FrameRun& r : frameTimes) n += r.frames;
    return n;
}

void RunReplay::addFrame(float seconds) {
    if (!frameTimes.empty() && frameTimes.back().seconds == seconds &&
        frameTimes.back().frames < std::numeric_limits<uint32_t>::max())
        ++frameTimes.back().frames;
    else
        frameTimes.push_back({seconds, 1});
}

void putReplay(json& record, const RunReplay& replay) {
    json seconds = json::array(), runs = json::array(), frames = json::array(), actions = json::array(),
         downs = json::array();
    for (const FrameRun& r : replay.frameTimes) {
        seconds.push_back(r.seconds);
        runs.push_back(r.frames);
    }
    for (const RunInput& i : replay.inputs) {
        frames.push_back(i.frame);
        actions.push_back(i.action);
        downs.push_back(i.down ? 1 : 0);
    }
    record[kFormatField] = kReplayFormat;
    record[kSeedField] = replay.seed;
    record[kSignalCycleField] = replay.signalCycle;
    record[kSignalRedField] = replay.signalRed;
    record[kFrameCountField] = replay.frameCount();
    record[kFrameSecondsField] = std::move(seconds);
    record[kFrameRunsField] = std::move(runs);
    record[kInputFrameField] = std::move(frames);
    record[kInputActionField] = std::move(actions);
    record[kInputDownField] = std::move(downs);
}

std::optional<RunReplay> readReplayText(std::string_view text) {
    const json j =
        parseBounded(text, [](int depth, const std::string& name) { return depth == 1 && isReplayField(name); });
    if (j.is_discarded()) throw std::runtime_error("it is not JSON");
    if (!j.is_object() || !j.contains("format") || j["format"] != "deepline-run")
        throw std::runtime_error("it is not a run's record");
    if (!j.contains(kFormatField)) return std::nullopt;
    const int64_t format = wholeMember(j, kFormatField, 1, std::numeric_limits<int32_t>::max());
    if (format > kReplayFormat)
        throw std::runtime_error("its replay was written by a newer version of the game (replay format " +
                                 std::to_string(format) + ", this game reads up to " + std::to_string(kReplayFormat) +
                                 ")");
    RunReplay replay;
    replay.seed = static_cast<uint32_t>(wholeMember(j, kSeedField, 0, std::numeric_limits<uint32_t>::max()));
    const json& cycle = member(j, kSignalCycleField);
    if (!cycle.is_number() || !std::isfinite(cycle.get<double>()) || cycle.get<double>() < 0.0)
        throw damaged("the signal's cycle is " + cycle.dump() + ", not a time of 0 s or more");
    replay.signalCycle = cycle.get<float>();
    const json& red = member(j, kSignalRedField);
    if (!red.is_boolean()) throw damaged("the signal's aspect is neither red nor green");
    replay.signalRed = red.get<bool>();
    const uint64_t frameCount =
        static_cast<uint64_t>(wholeMember(j, kFrameCountField, 0, std::numeric_limits<int64_t>::max()));

    const json& seconds = listMember(j, kFrameSecondsField);
    const json& runs = listMember(j, kFrameRunsField);
    if (seconds.size() != runs.size())
        throw damaged("its frame times and their runs are not as many (" + std::to_string(seconds.size()) + " and " +
                      std::to_string(runs.size()) + ")");
    uint64_t counted = 0;
    for (size_t i = 0; i < seconds.size(); ++i) {
        // A NaN is written as null, so anything but a number is one that cannot be played.
        if (!seconds[i].is_number()) throw damaged("frame time " + std::to_string(i + 1) + " is not a number");
        const double s = seconds[i].get<double>();
        if (!std::isfinite(s) || s < 0.0)
            throw damaged("frame time " + std::to_string(i + 1) + " is " + seconds[i].dump() +
                          ", not a time of 0 s or more");
        if (!runs[i].is_number_unsigned() || runs[i].get<uint64_t>() == 0 ||
            runs[i].get<uint64_t>() > std::numeric_limits<uint32_t>::max())
            throw damaged("the run of frame time " + std::to_string(i + 1) + " is not a count of frames");
        replay.frameTimes.push_back({static_cast<float>(s), static_cast<uint32_t>(runs[i].get<uint64_t>())});
        counted += replay.frameTimes.back().frames;
    }
    if (counted != frameCount)
        throw damaged("its frame times cover " + std::to_string(counted) + " frames of the run's " +
                      std::to_string(frameCount) + " (the log is cut short)");

    const json& frames = listMember(j, kInputFrameField);
    const json& actions = listMember(j, kInputActionField);
    const json& downs = listMember(j, kInputDownField);
    if (frames.size() != actions.size() || frames.size() != downs.size())
        throw damaged("its inputs' frames, actions and directions are not as many (the log is cut short)");
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string n = "input " + std::to_string(i + 1);
        if (!frames[i].is_number_unsigned()) throw damaged(n + " has no frame");
        const uint64_t frame = frames[i].get<uint64_t>();
        if (frame >= frameCount)
            throw damaged(n + " comes in frame " + std::to_string(frame) + ", past the run's last frame " +
                          (frameCount ? std::to_string(frameCount - 1) : std::string("(it has none)")));
        if (!replay.inputs.empty() && frame < replay.inputs.back().frame)
            throw damaged(n + " comes before the input ahead of it");
        if (!actions[i].is_string() || !controlInfo(actions[i].get<std::string>()))
            throw damaged(n + " is no action of the controls (" + actions[i].dump() + ")");
        if (!downs[i].is_number_unsigned() || downs[i].get<uint64_t>() > 1)
            throw damaged(n + " is neither down (1) nor up (0)");
        replay.inputs.push_back({static_cast<uint32_t>(frame), actions[i].get<std::string>(), downs[i] == 1});
    }
    return replay;
}

}  // namespace game
