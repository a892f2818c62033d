// The six train types, and the two orders in which the game lists them.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 6> kCarouselOrder = {"81-717", "81-760", "R143",
                                                                   "81-720", "81-707", "81-717.6"};
inline constexpr std::array<std::string_view, 6> kDepotOrder = {"R143", "81-717", "81-760",
                                                                "81-720", "81-707", "81-717.6"};

}  // namespace game
