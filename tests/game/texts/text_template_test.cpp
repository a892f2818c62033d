// Texts with places for values: filled in where each language wants its figures, and recognised again
// whatever the figures were.
#include "game/texts/text_template.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTemplate, FillsEachPlaceWithItsValue) {
    EXPECT_EQ(game::fillIn("Due {0}", {"06:04:30"}), "Due 06:04:30");
    EXPECT_EQ(game::fillIn("опоздание {0}", {"12 с"}), "опоздание 12 с");
    EXPECT_EQ(game::fillIn("{1} of {0}, {1}", {"10", "9"}), "9 of 10, 9");
    EXPECT_EQ(game::fillIn("no place", {"x"}), "no place");
    // A place without a value is left for the reader to see, not dropped.
    EXPECT_EQ(game::fillIn("{0} and {1}", {"one"}), "one and {1}");
    EXPECT_EQ(game::fillIn("{x} {0", {"v"}), "{x} {0");
}

TEST(TextTemplate, RecognisesATextFilledInFromIt) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"in 12 s", "in {0}", true},
        {"in 1 min 5 s", "in {0}", true},
        {"12 s late", "in {0}", false},
        {"in ", "in {0}", true},
        {"in", "in {0}", false},
        {"через 12 с", "через {0}", true},
        {"12 s early", "{0} early", true},
        {"12 s early!", "{0} early", false},
        {"Stations on time: 9 of 10", "Stations on time: {0} of {1}", true},
        {"Stations on time: 9", "Stations on time: {0} of {1}", false},
        {"on time", "on time", true},
        {"on time!", "on time", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        EXPECT_EQ(game::matchesTemplate(c.text, c.pattern), c.matches);
    }
}

}  // namespace
