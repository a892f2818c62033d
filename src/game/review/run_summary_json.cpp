// Writing and reading a run's summary fields, with the checks a stored summary must pass.
#include "game/review/run_summary_json.h"

#include <stdexcept>

namespace game {

namespace {
constexpr const char* kDistanceUnit = "distance_unit";
constexpr const char* kMetre = "m";
constexpr const char* kSceneUnit = "scene_unit";
}  // namespace

void putRunSummary(nlohmann::json& object, const RunRecord& summary) {
    const RunResult& r = summary.result;
    object["date"] = summary.date;
    object["game_version"] = summary.gameVersion;
    object["train"] = r.train;
    object["line"] = r.line;
    object[kDistanceUnit] = summary.distanceUnit == DistanceUnit::Metre ? kMetre : kSceneUnit;
    object["result"] = {{"fines", r.fines},
                        {"passengers", r.passengers},
                        {"score", r.score},
                        {"per_cent", r.perCent},
                        {"mark", r.mark}};
}

RunRecord runSummaryOf(const nlohmann::json& object) {
    RunRecord rec;
    rec.date = object.at("date").get<std::string>();
    rec.gameVersion = object.at("game_version").get<std::string>();
    rec.result.train = object.at("train").get<std::string>();
    rec.result.line = object.at("line").get<int32_t>();
    // Written before distances were metres: scene units.
    const std::string unit = object.value(kDistanceUnit, std::string(kSceneUnit));
    if (unit == kMetre)
        rec.distanceUnit = DistanceUnit::Metre;
    else if (unit == kSceneUnit)
        rec.distanceUnit = DistanceUnit::SceneUnit;
    else
        throw std::runtime_error("its distance unit \"" + unit + "\" is none the game knows");
    const nlohmann::json& res = object.at("result");
    rec.result.fines = res.at("fines").get<int32_t>();
    rec.result.passengers = res.at("passengers").get<int32_t>();
    rec.result.score = res.at("score").get<int32_t>();
    rec.result.perCent = res.at("per_cent").get<int32_t>();
    rec.result.mark = res.at("mark").get<int32_t>();
    if (rec.result.mark < 1 || rec.result.mark > 5) throw std::runtime_error("its mark is not 1 to 5");
    return rec;
}

}  // namespace game
