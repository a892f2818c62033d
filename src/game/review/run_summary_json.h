// A run's summary (date, version, train, line, the unit of its distances, the result's figures and its
// punctuality) as JSON fields: one
// home for the names, shared by the run's record and the records' index, which must agree on them.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/review/run_record.h"

namespace game {

// Adds the summary's fields to an object.
void putRunSummary(nlohmann::json& object, const RunRecord& summary);
// Reads them back strictly; throws std::runtime_error saying which field is missing, of the wrong kind
// or out of its range (a line the game does not have, a mark that is not 1 to 5, a count below zero, a
// figure past 32 bits, a fraction, more stations on time than were timed, a punctuality given in part),
// or names a distance unit or a level the game does not know.
RunRecord runSummaryOf(const nlohmann::json& object);
// Whether a member of the object holding the summary belongs to it, or one of its result's.
bool isSummaryField(std::string_view name);
bool isResultField(std::string_view name);

}  // namespace game
