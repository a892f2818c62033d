// The line table holds the game's lines as they are driven: each line's plan of sections, the
// stations the train passes through, the stops the result counts and the texts it names; and every
// row has its own texts and key.
#include "game/shared/line_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A line's plan written as letters: S straight, C curved, O the turnaround.
std::string planOf(const game::LineInfo& line) {
    std::string plan;
    for (const game::LineStation& s : line.stations)
        plan += s.next == game::Section::Straight ? 'S' : s.next == game::Section::Curved ? 'C' : 'O';
    return plan;
}

std::vector<int> passThroughsOf(const game::LineInfo& line) {
    std::vector<int> out;
    for (int i = 0; i < line.stationCount(); ++i)
        if (line.stations[static_cast<size_t>(i)].passThrough) out.push_back(i);
    return out;
}

}  // namespace

TEST(LineTable, TheLinesAsTheyAreDriven) {
    struct Case {
        const char* plan;
        std::vector<int> passThroughs;
        int stops;
        const char* nameId;
        const char* lastStationId;  // the name on the 81-760's route displays
    };
    const Case cases[] = {
        {"SSCSSSSCSO", {}, 10, "@line_1_name", "@line_1_9"},
        {"SSCSCSCSO", {}, 9, "@line_2_name", "@line_2_8"},
        {"SCSCCCO", {}, 7, "@line_3_name", "@line_3_6"},
        {"SCSCSCCSCO", {}, 10, "@line_4_name", "@line_4_9"},
        {"SSCSSSSSCSSCSSSCO", {3, 5, 8, 10, 13, 15}, 11, "@line_5_name", "@line_5_16"},
    };
    ASSERT_LE(std::size(cases), game::kLines.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const game::LineInfo& line = *game::lineInfo(static_cast<int>(i) + 1);
        SCOPED_TRACE(c.nameId);
        EXPECT_EQ(planOf(line), c.plan);
        EXPECT_EQ(passThroughsOf(line), c.passThroughs);
        EXPECT_EQ(line.stopCount(), c.stops);
        EXPECT_EQ(line.nameId(), c.nameId);
        EXPECT_EQ(line.stationNameId(line.stationCount() - 1), c.lastStationId);
        EXPECT_EQ(line.nameCount(), line.stationCount() + 1);
    }
}

TEST(LineTable, EachRowHasItsOwnTextsAndKeyAndOnlyItsNumbersAreLines) {
    std::set<std::string_view> prefixes, actions, keys;
    for (const game::LineInfo& line : game::kLines) {
        SCOPED_TRACE(std::string(line.textPrefix));
        EXPECT_TRUE(prefixes.insert(line.textPrefix).second);
        EXPECT_TRUE(actions.insert(line.keyAction).second);
        EXPECT_TRUE(keys.insert(line.defaultKey).second);
        EXPECT_TRUE(game::wellFormed(line));
    }
    EXPECT_EQ(game::lineInfo(0), nullptr) << "no line chosen";
    EXPECT_EQ(game::lineInfo(-1), nullptr);
    EXPECT_EQ(game::lineInfo(game::kLineCount + 1), nullptr);
    EXPECT_EQ(game::lineInfo(game::kLineCount), &game::kLines.back());
}

TEST(LineTable, AMalformedLineIsRefused) {
    using game::Section;
    const auto line = [](std::span<const game::LineStation> stations, int slots) {
        game::LineInfo l = game::kLines[0];
        l.stations = stations;
        l.planSlots = slots;
        return l;
    };
    const game::LineStation noTurnaround[] = {{.next = Section::Straight}, {.next = Section::Curved}};
    const game::LineStation earlyTurnaround[] = {{.next = Section::Turnaround}, {.next = Section::Turnaround}};
    const game::LineStation passing[] = {{.next = Section::Straight, .passThrough = true},
                                         {.next = Section::Turnaround}};
    EXPECT_FALSE(game::wellFormed(line(noTurnaround, 11)));
    EXPECT_FALSE(game::wellFormed(line(earlyTurnaround, 11)));
    EXPECT_FALSE(game::wellFormed(line({}, 11)));
    // Laying the turnaround on a line with pass-throughs steps one slot past the plan.
    EXPECT_FALSE(game::wellFormed(line(passing, 2)));
    EXPECT_TRUE(game::wellFormed(line(passing, 3)));
}
