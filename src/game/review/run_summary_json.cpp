// Writing and reading a run's summary fields, with the checks a stored summary must pass.
#include "game/review/run_summary_json.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/review/bounded_json.h"
#include "game/shared/line_table.h"

namespace game {

namespace {
// Turns the summary part of a RunRecord into members of a JSON object and back. The writer, the
// reader and the two name checks at the end work from the same set of keys, so a field added to
// one has to be added to the others. The reader gives each number an explicit range and throws on
// a unit or level name it can't match, while members that may be absent are tested with contains
// first.
constexpr const char* kDistanceUnit = "distance_unit";
constexpr const char* kMetre = "m";
constexpr const char* kSceneUnit = "scene_unit";
constexpr const char* kLevel = "level";
// The result's punctuality.
constexpr const char* kOnTime = "stations_on_time";
constexpr const char* kTimed = "stations_timed";
constexpr const char* kWorstLate = "worst_late_s";
}  // namespace

void putRunSummary(nlohmann::json& object, const RunRecord& summary) {
    const RunResult& r = summary.result;
    object["date"] = summary.date;
    object["game_version"] = summary.gameVersion;
    object["train"] = r.train;
    object["line"] = r.line;
    object[kDistanceUnit] = summary.distanceUnit == DistanceUnit::Metre ? kMetre : kSceneUnit;
    object[kLevel] = challengeLevelInfo(r.level).key;
    object["result"] = {{"fines", r.fines},
                        {"passengers", r.passengers},
                        {"score", r.score},
                        {"per_cent", r.perCent},
                        {"mark", r.mark}};
    if (summary.punctuality) {
        // Must follow the assignment of "result" above, which replaces the whole object and would
        // drop these three keys. They are written together or not at all, because the reader
        // demands all three once it finds one.
        nlohmann::json& res = object["result"];
        res[kOnTime] = summary.punctuality->onTime;
        res[kTimed] = summary.punctuality->stations;
        res[kWorstLate] = summary.punctuality->worstLate;
    }
}

RunRecord runSummaryOf(const nlohmann::json& object) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The narrowing cast loses nothing, since the bounds passed below all lie within 32 bits.
    const auto whole = [](const nlohmann::json& o, const char* name, int64_t lo, int64_t hi) {
        return static_cast<int32_t>(wholeMember(o, name, lo, hi));
    };
    RunRecord rec;
    rec.date = textMember(object, "date");
    rec.gameVersion = textMember(object, "game_version");
    rec.result.train = textMember(object, "train");
    // With the five rows of kLines this takes 1 to 5, so 0, which stands for no line chosen, is
    // refused.
    rec.result.line = whole(object, "line", 1, kLineCount);
    // Written before distances were metres: scene units.
    const std::string unit = object.contains(kDistanceUnit) ? textMember(object, kDistanceUnit) : kSceneUnit;
    if (unit == kMetre)
        rec.distanceUnit = DistanceUnit::Metre;
    else if (unit == kSceneUnit)
        rec.distanceUnit = DistanceUnit::SceneUnit;
    else
        throw std::runtime_error("its distance unit \"" + unit + "\" is none the game knows");
    // Written before there were levels: the standard one, today's game.
    if (object.contains(kLevel)) {
        const std::string level = textMember(object, kLevel);
        const std::optional<ChallengeLevel> known = challengeLevelNamed(level);
        if (!known) throw std::runtime_error("its level \"" + level + "\" is none the game knows");
        rec.result.level = *known;
    }
    const nlohmann::json& res = member(object, "result");
    rec.result.fines = whole(res, "fines", 0, kMax);
    rec.result.passengers = whole(res, "passengers", 0, kMax);
    // Score and percentage may be negative, unlike the counts, so they get the full 32-bit range.
    rec.result.score = whole(res, "score", kMin, kMax);
    rec.result.perCent = whole(res, "per_cent", kMin, kMax);
    rec.result.mark = whole(res, "mark", 1, 5);
    // Written before the game had timetables: no punctuality.
    if (res.contains(kTimed) || res.contains(kOnTime) || res.contains(kWorstLate)) {
        Punctuality p;
        // Read before the on-time count because it is that count's upper bound: with 8 timed, 9 on
        // time is refused, and with 0 timed only 0 passes.
        p.stations = whole(res, kTimed, 0, kMax);
        p.onTime = whole(res, kOnTime, 0, p.stations);
        p.worstLate = whole(res, kWorstLate, 0, kMax);
        rec.punctuality = p;
    }
    return rec;
}

// Matches the outer object's keys only: "fines" gives false here and true in isResultField.
bool isSummaryField(std::string_view name) {
    for (std::string_view f : {"date", "game_version", "train", "line", kDistanceUnit, kLevel, "result"})
        if (name == f) return true;
    return false;
}

bool isResultField(std::string_view name) {
    for (std::string_view f : {"fines", "passengers", "score", "per_cent", "mark", kOnTime, kTimed, kWorstLate})
        if (name == f) return true;
    return false;
}

}  // namespace game
