// Parsing with nlohmann-json's callback: members not asked for are dropped as they are read.
#include "game/review/bounded_json.h"

#include <stdexcept>
#include <string>

namespace game {

using nlohmann::json;

// Parses JSON under a callback that decides, bracket by bracket and name by name, what is stored,
// and then hands out single members checked for kind and range. The callback stops at the bracket
// that nests too deep, asks `keep` at each name, and passes a finished object at depth 2 to `take`
// before dropping it, so a long list of entries never builds up. A reader tests the result for a
// discarded value first and then pulls fields through the three member functions.
json parseBounded(std::string_view text, const KeepMember& keep, const TakeEntry& take) {
    const json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& parsed) {
        // Where entries are taken, whatever stands among them must be one.
        if (take && depth == 2 && event != json::parse_event_t::object_start &&
            event != json::parse_event_t::object_end && event != json::parse_event_t::key)
            throw std::runtime_error("its list holds something other than entries");
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (depth >= kMaxJsonDepth)
                    throw std::runtime_error("it nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
                // An object has been judged by its name already; an array must also be the
                // top-level value (depth 0) or a direct member of it (depth 1).
                return event == json::parse_event_t::object_start || depth <= 1;
            case json::parse_event_t::key:
                return keep(depth, parsed.get<std::string>());
            case json::parse_event_t::object_end:
                if (depth != 2 || !take) return true;
                take(parsed);
                return false;
            default:
                return true;
        }
    };
    // The final false turns off only the parser's own exceptions; what the callback throws still
    // reaches the caller.
    return json::parse(text.begin(), text.end(), callback, false);
}

// The reference points into `object`, which must outlive it.
const json& member(const json& object, const char* name) {
    if (!object.is_object()) throw std::runtime_error(std::string("it holds no fields where \"") + name + "\" belongs");
    const auto it = object.find(name);
    if (it == object.end()) throw std::runtime_error(std::string("its field \"") + name + "\" is missing");
    return *it;
}

std::string textMember(const json& object, const char* name) {
    const json& v = member(object, name);
    if (!v.is_string()) throw std::runtime_error(std::string("its field \"") + name + "\" is not text");
    return v.get<std::string>();
}

int64_t wholeMember(const json& object, const char* name, int64_t lo, int64_t hi) {
    const json& v = member(object, name);
    const auto out = [&] {
        return std::runtime_error(std::string("its field \"") + name + "\" is not a whole number from " +
                                  std::to_string(lo) + " to " + std::to_string(hi));
    };
    // 3.0 is refused here too: the parser stores it as a fraction.
    if (!v.is_number_integer()) throw out();
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        // The upper bound is tested before the cast, because a number above the int64_t range
        // would turn negative in it.
        if (u > static_cast<uint64_t>(hi) || static_cast<int64_t>(u) < lo) throw out();
        return static_cast<int64_t>(u);
    }
    const int64_t n = v.get<int64_t>();
    if (n < lo || n > hi) throw out();
    return n;
}

}  // namespace game
