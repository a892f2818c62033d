// The check on the tables of named fields: a table one row short, a row naming no field, or a field
// named twice is refused (the game's tables use it in static_asserts, so the build stops there).
#include "game/shared/field_rows.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Part {
    int a = 0, b = 0, c = 0;
};
struct Row {
    int Part::*first;
    int Part::*second;
};

}  // namespace

TEST(FieldRows, EveryRowMustNameItsOwnFields) {
    constexpr std::array<Row, 2> whole = {{{&Part::a, &Part::b}, {&Part::c, &Part::a}}};
    constexpr std::array<Row, 2> oneShort = {{{&Part::a, &Part::b}}};
    constexpr std::array<Row, 2> twice = {{{&Part::a, &Part::b}, {&Part::a, &Part::c}}};
    static_assert(game::namesEachFieldOnce(whole, &Row::first, &Row::second));
    static_assert(!game::namesEachFieldOnce(oneShort, &Row::first, &Row::second));
    static_assert(!game::namesEachFieldOnce(twice, &Row::first, &Row::second));

    constexpr std::array<int Part::*, 3> fields = {&Part::a, &Part::b, &Part::c};
    constexpr std::array<int Part::*, 3> fieldsShort = {&Part::a, &Part::b};
    static_assert(game::namesEachFieldOnce(fields));
    static_assert(!game::namesEachFieldOnce(fieldsShort));
    SUCCEED() << "checked when compiled";
}
