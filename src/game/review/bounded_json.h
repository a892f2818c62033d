// JSON from outside read within bounds: a text that nests deeper than a record ever does is refused as
// soon as it does, and only the members a reader asks for are kept, so neither the depth of a damaged
// file nor the length of a trace decides what reading it costs.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace game {

// Deeper than any record or index the game writes (four levels) by a wide margin.
inline constexpr int kMaxJsonDepth = 16;

// Whether to keep a member of an object `depth` levels down (1: a member of the top-level object), by
// its name. Arrays are kept only as members of the top-level object: no summary holds one further down.
using KeepMember = std::function<bool(int depth, const std::string& name)>;
// Called with each object two levels down (an entry of a top-level array) as it ends; it is dropped
// after the call. May throw to refuse the text.
using TakeEntry = std::function<void(const nlohmann::json& entry)>;

// The top-level value with only the kept members; a discarded value for a text that is no JSON. Throws
// std::runtime_error for a text nested deeper than kMaxJsonDepth, and what `take` throws.
nlohmann::json parseBounded(std::string_view text, const KeepMember& keep, const TakeEntry& take = nullptr);

// A member's value, or why it is missing or of the wrong kind; each throws std::runtime_error naming
// the member.
const nlohmann::json& member(const nlohmann::json& object, const char* name);
std::string textMember(const nlohmann::json& object, const char* name);
// A whole number within lo and hi; a fraction, a number out of range or anything else is refused.
int64_t wholeMember(const nlohmann::json& object, const char* name, int64_t lo, int64_t hi);

}  // namespace game
