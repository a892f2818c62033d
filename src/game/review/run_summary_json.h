// A run's summary (date, version, train, line, the unit of its distances and the result's figures) as JSON fields: one
// home for the names, shared by the run's record and the records' index, which must agree on them.
#pragma once

#include <nlohmann/json.hpp>

#include "game/review/run_record.h"

namespace game {

// Adds the summary's fields to an object.
void putRunSummary(nlohmann::json& object, const RunRecord& summary);
// Reads them back; throws nlohmann::json::exception for a missing or mistyped field and
// std::runtime_error for a mark outside 1 to 5 or a distance unit the game does not know.
RunRecord runSummaryOf(const nlohmann::json& object);

}  // namespace game
