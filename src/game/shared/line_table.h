// The line table: everything the game knows about each of its lines, one row per line. Row i is line
// i + 1, the number the line panel shows and `Control_angar.lineIndex` holds; a new line is one more
// row here, its stations beside it, and its texts in the translation files.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace game {

// The section the line builder lays beyond a station.
enum class Section {
    Straight,    // the straight tunnel
    Curved,      // the curved tunnel: the station beyond it lies lower in z
    Turnaround,  // after the last station; the run ends on it
};

// A section's type as the line builder's plans and `way_builder.lastTunnel` name it.
constexpr std::string_view sectionType(Section s) {
    switch (s) {
        case Section::Straight:
            return "tunnelStr";
        case Section::Curved:
            return "tunnelTurn";
        case Section::Turnaround:
            return "oborot";
    }
    return "";
}

// One station of a line, in the order the train reaches them; the first stands ahead of the depot.
struct LineStation {
    Section next;              // the section laid beyond it
    bool passThrough = false;  // the train runs through without a stop or a passenger exchange
};

struct LineInfo {
    // The line's texts: the prefix followed by "name" is the line's name, followed by a station's
    // index in decimal that station's name. There is one name more than stations: the one the
    // information line shows after the last station.
    std::string_view textPrefix;
    engine::Color badge;  // the line panel's badge, dark enough for the white number on it
    std::span<const LineStation> stations;
    int planSlots;  // slots of the line builder's plan; those past the plan stay empty
    // The depot's key that chooses the line: its action, its default key and its text in the key list.
    std::string_view keyAction;
    std::string_view defaultKey;
    std::string_view keyHelp;

    constexpr int stationCount() const { return static_cast<int>(stations.size()); }
    constexpr int nameCount() const { return stationCount() + 1; }
    // The stops the result's percentage is shared among: every station the train does not pass through.
    constexpr int stopCount() const {
        int stops = 0;
        for (const LineStation& s : stations) stops += s.passThrough ? 0 : 1;
        return stops;
    }
    constexpr bool hasPassThroughs() const { return stopCount() < stationCount(); }
    std::string nameId() const { return std::string(textPrefix) + "name"; }
    std::string stationNameId(int index) const { return std::string(textPrefix) + std::to_string(index); }
};

namespace line_rows {
constexpr Section S = Section::Straight;
constexpr Section C = Section::Curved;
constexpr Section O = Section::Turnaround;

// clang-format off
inline constexpr LineStation kAmber[] = {
    {.next = S}, {.next = S}, {.next = C}, {.next = S}, {.next = S},
    {.next = S}, {.next = S}, {.next = C}, {.next = S}, {.next = O},
};
inline constexpr LineStation kCobalt[] = {
    {.next = S}, {.next = S}, {.next = C}, {.next = S}, {.next = C},
    {.next = S}, {.next = C}, {.next = S}, {.next = O},
};
inline constexpr LineStation kJuniper[] = {
    {.next = S}, {.next = C}, {.next = S}, {.next = C}, {.next = C},
    {.next = C}, {.next = O},
};
inline constexpr LineStation kSaffron[] = {
    {.next = S}, {.next = C}, {.next = S}, {.next = C}, {.next = S},
    {.next = C}, {.next = C}, {.next = S}, {.next = C}, {.next = O},
};
inline constexpr LineStation kHeather[] = {
    {.next = S}, {.next = S}, {.next = C}, {.next = S, .passThrough = true}, {.next = S},
    {.next = S, .passThrough = true}, {.next = S}, {.next = S}, {.next = C, .passThrough = true}, {.next = S},
    {.next = S, .passThrough = true}, {.next = C}, {.next = S}, {.next = S, .passThrough = true}, {.next = S},
    {.next = C, .passThrough = true}, {.next = O},
};
// clang-format on
}  // namespace line_rows

// clang-format off
inline constexpr std::array<LineInfo, 5> kLines = {{
    {.textPrefix = "@line_1_", .badge = {0.66f, 0.30f, 0.00f, 1}, .stations = line_rows::kAmber, .planSlots = 11,
     .keyAction = "depot.line_1", .defaultKey = "1", .keyHelp = "@keys_line 1"},
    {.textPrefix = "@line_2_", .badge = {0.00f, 0.28f, 0.67f, 1}, .stations = line_rows::kCobalt, .planSlots = 11,
     .keyAction = "depot.line_2", .defaultKey = "2", .keyHelp = "@keys_line 2"},
    {.textPrefix = "@line_3_", .badge = {0.10f, 0.48f, 0.20f, 1}, .stations = line_rows::kJuniper, .planSlots = 11,
     .keyAction = "depot.line_3", .defaultKey = "3", .keyHelp = "@keys_line 3"},
    {.textPrefix = "@line_4_", .badge = {0.54f, 0.37f, 0.00f, 1}, .stations = line_rows::kSaffron, .planSlots = 11,
     .keyAction = "depot.line_4", .defaultKey = "4", .keyHelp = "@keys_line 4"},
    {.textPrefix = "@line_5_", .badge = {0.50f, 0.28f, 0.56f, 1}, .stations = line_rows::kHeather, .planSlots = 18,
     .keyAction = "depot.line_5", .defaultKey = "5", .keyHelp = "@keys_line 5"},
}};
// clang-format on

inline constexpr int kLineCount = static_cast<int>(kLines.size());

// The row of a line 1 to kLineCount, or nullptr for any other number (0: no line chosen).
constexpr const LineInfo* lineInfo(int line) {
    return line >= 1 && line <= kLineCount ? &kLines[static_cast<size_t>(line - 1)] : nullptr;
}

// Every line ends with the turnaround and has it nowhere else, and its plan fits the builder's slots,
// with one to spare where laying the turnaround steps past the last station (see way_builder).
constexpr bool wellFormed(const LineInfo& line) {
    if (line.stations.empty() || line.stations.back().next != Section::Turnaround) return false;
    for (size_t i = 0; i + 1 < line.stations.size(); ++i)
        if (line.stations[i].next == Section::Turnaround) return false;
    return line.planSlots >= line.stationCount() + (line.hasPassThroughs() ? 1 : 0);
}
static_assert([] {
    for (const LineInfo& line : kLines)
        if (!wellFormed(line)) return false;
    return true;
}());

}  // namespace game
