// The record's trace is compared as each frame adds to it, so a departure names the frame it came in.
#include "game/review/run_replayer.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"
#include "game/depot/control_angar.h"
#include "game/review/record_trace.h"
#include "game/review/run_inputs.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"
#include "game/review/run_trace.h"
#include "game/shared/challenge_level.h"
#include "game/shared/line_table.h"
#include "game/shared/train_table.h"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kRunScene = "general";
// The depot's way to the line takes a few seconds; a replay that never gets there stops.
constexpr int kMaxLeadFrames = 60 * 60;

std::string shortDump(const json& v) {
    std::string text = v.dump();
    return text.size() > 160 ? text.substr(0, 157) + "..." : text;
}

// The record's trace, list by list, as the replay's run writes it.
struct TraceLists {
    const json* speed = nullptr;
    const json* limit = nullptr;
    const json* controller = nullptr;
    const json* time = nullptr;
    size_t size = 0;
};

TraceLists traceLists(const json& record) {
    const auto list = [&](const char* name) -> const json* {
        const auto trace = record.find("trace");
        if (trace == record.end() || !trace->is_object() || !trace->contains(name) || !(*trace)[name].is_array())
            throw std::runtime_error(std::string("its trace has no list \"") + name + "\"");
        return &(*trace)[name];
    };
    TraceLists t{list("speed_kmh"), list("limit_kmh"), list("controller"), list(kTraceTimeField)};
    t.size = t.speed->size();
    if (t.limit->size() != t.size || t.controller->size() != t.size || t.time->size() != t.size)
        throw std::runtime_error("its trace's lists are not as long as each other");
    return t;
}

// The first of a sample's values that differs from the record's, or "".
std::string sampleDeparture(const TraceSample& s, const TraceLists& r, size_t i) {
    const auto differs = [&](const char* name, const json& mine, const json& recorded) {
        return mine == recorded ? std::string()
                                : std::string(name) + " is " + mine.dump() + ", the record has " + recorded.dump();
    };
    for (std::string d :
         {differs("speed_kmh", s.speedTenths / 10.0, (*r.speed)[i]), differs("limit_kmh", s.limit, (*r.limit)[i]),
          differs("controller", s.controller, (*r.controller)[i]),
          differs(kTraceTimeField, s.timeTenths / 10.0, (*r.time)[i])})
        if (!d.empty()) return d;
    return "";
}

// The first value, by its path in the record, that the replay's record has otherwise.
std::string firstDifference(const json& mine, const json& recorded, const std::string& path) {
    if (mine == recorded) return "";
    if (mine.type() == recorded.type() && (mine.is_object() || mine.is_array())) {
        if (mine.is_array() && mine.size() != recorded.size())
            return path + " holds " + std::to_string(mine.size()) + " entries, the record's " +
                   std::to_string(recorded.size());
        for (auto it = recorded.begin(); it != recorded.end(); ++it) {
            const std::string at =
                path + "/" + (recorded.is_object() ? it.key() : std::to_string(it - recorded.begin()));
            if (recorded.is_object() && !mine.contains(it.key())) return at + " is missing from the replay";
            const json& other =
                recorded.is_object() ? mine[it.key()] : mine[static_cast<size_t>(it - recorded.begin())];
            if (std::string d = firstDifference(other, *it, at); !d.empty()) return d;
        }
    }
    return path + " is " + shortDump(mine) + ", the record has " + shortDump(recorded);
}

// The first value of the record that the replay's record has otherwise; the date and the version that
// wrote it are no part of the run.
std::string recordDeparture(json mine, json recorded) {
    for (const char* unplayed : {"date", "game_version"}) {
        mine.erase(unplayed);
        recorded.erase(unplayed);
    }
    return firstDifference(mine, recorded, "");
}

}  // namespace

ReplayOutcome replayRecord(engine::Engine& engine, engine::Backend& backend, std::string_view recordText) {
    const RunRecord summary = readRecordText(recordText);
    const std::optional<RunReplay> replay = readReplayText(recordText);
    if (!replay)
        throw std::runtime_error("it was written before records kept the run's inputs, so it cannot be played again");
    if (!trainInfo(summary.result.train))
        throw std::runtime_error("its train \"" + summary.result.train + "\" is none of the game's");
    if (!lineInfo(summary.result.line))
        throw std::runtime_error("its line " + std::to_string(summary.result.line) + " is none of the game's");
    // Both readers above refused any text nested too deep, so reading it whole is bounded too.
    const json recorded = json::parse(recordText.begin(), recordText.end());
    const TraceLists trace = traceLists(recorded);

    // The run is played at its record's level, which the depot reads from the store as it starts; the
    // player's own choice is put back however the replay ends.
    struct KeptLevel {
        engine::SettingsStore& settings;
        const ChallengeLevel chosen = storedChallengeLevel(settings);
        ~KeptLevel() { storeChallengeLevel(settings, chosen); }
    } keptLevel{engine.settings()};
    storeChallengeLevel(engine.settings(), summary.result.level);
    // The run starts as a restarted one does: from the depot exit, straight onto the line.
    Control_angar::currentTrain = summary.result.train;
    Control_angar::restartLine = summary.result.line;
    engine.scenes().loadScene(kRunScene);
    run_inputs* inputs = nullptr;
    run_review* review = nullptr;
    Control_angar* depot = nullptr;
    // The record's frames begin with the one after the frame that put the train on the line.
    for (int lead = 0; !(depot && depot->onLine()); ++lead) {
        if (lead == kMaxLeadFrames) throw std::runtime_error("the depot never put the record's train on the line");
        if (!backend.pollEvents(engine)) throw std::runtime_error("the game was closed before the replay began");
        engine.frame(backend.frameTime());
        backend.present(engine);
        if (!inputs && (inputs = engine.scenes().findObjectOfType<run_inputs>(true))) {
            if (inputs->begun()) throw std::runtime_error("the run's log began before the replay could seed it");
            inputs->replaying = &*replay;
            review = engine.scenes().findObjectOfType<run_review>(true);
            depot = engine.scenes().findObjectOfType<Control_angar>(true);
            if (!review || !depot) throw std::runtime_error("the run has no review or no depot");
            review->replay = true;
        }
    }

    ReplayOutcome outcome;
    const uint64_t frames = replay->frameCount();
    uint64_t frame = 0;  // the record's frame being played
    const auto depart = [&](uint64_t at, const std::string& what) {
        outcome.departure = "frame " + std::to_string(at) + ": " + what;
        return outcome;
    };
    const run_trace& runTrace = *review->trace;
    size_t checked = 0, next = 0;
    for (const FrameRun& run : replay->frameTimes) {
        for (uint32_t n = 0; n < run.frames; ++n, ++frame) {
            if (review->done())
                return depart(frame, "the run reached its result a frame before, the record's goes on to frame " +
                                         std::to_string(frames - 1));
            for (; next < replay->inputs.size() && replay->inputs[next].frame == frame; ++next)
                engine.input().pressAction(replay->inputs[next].action, replay->inputs[next].down);
            if (!backend.pollEvents(engine)) return depart(frame, "the game was closed during the replay");
            engine.frame(run.seconds);
            backend.present(engine);
            ++outcome.frames;
            for (; checked < runTrace.samples().size(); ++checked) {
                if (checked >= trace.size)
                    return depart(frame, "the trace goes on past the record's last sample (metre " +
                                             std::to_string(trace.size) + ")");
                if (std::string d = sampleDeparture(runTrace.samples()[checked], trace, checked); !d.empty())
                    return depart(frame, "at metre " + std::to_string(checked) + " " + d);
            }
        }
    }
    const uint64_t last = frames ? frames - 1 : 0;
    if (!review->done()) return depart(last, "the record's frames ended before the run reached its result");
    outcome.review = review;
    if (checked < trace.size)
        return depart(last, "the trace ends at metre " + std::to_string(checked) + ", the record's at metre " +
                                std::to_string(trace.size));
    if (std::string d = recordDeparture(json::parse(review->recordText()), recorded); !d.empty())
        return depart(last, d);
    return outcome;
}

}  // namespace game
