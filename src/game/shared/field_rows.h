// A check for the tables that map the rows of the train or the line table to a component's named
// fields (`cabCam717`, `firstLineBuild`, ...). Such a table is a std::array sized by its table, so a
// row too many does not compile; a row too few compiles with nulls in the missing row, and this check
// turns that into a build failure too.
#pragma once

#include <cstddef>

namespace game {

// True when every row names a field in each of the given columns, and no column names a field twice.
template <typename Rows, typename... Columns>
constexpr bool namesEachFieldOnce(const Rows& rows, Columns... columns) {
    bool ok = true;
    const auto check = [&](auto column) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].*column == nullptr) ok = false;
            for (size_t j = 0; j < i; ++j)
                if (rows[i].*column == rows[j].*column) ok = false;
        }
    };
    (check(columns), ...);
    return ok;
}

// The same for a table whose rows are the field pointers themselves.
template <typename Rows>
constexpr bool namesEachFieldOnce(const Rows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == nullptr) return false;
        for (size_t j = 0; j < i; ++j)
            if (rows[i] == rows[j]) return false;
    }
    return true;
}

}  // namespace game
