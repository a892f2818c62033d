// The six train types, and the two orders in which the game lists them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::string_view kTrain717 = "81-717";
inline constexpr std::string_view kTrainR143 = "R143";
inline constexpr std::string_view kTrain760 = "81-760";
inline constexpr std::string_view kTrain720 = "81-720";
inline constexpr std::string_view kTrain707 = "81-707";
inline constexpr std::string_view kTrain8p6 = "81-717.6";

// The train selected when the process starts.
inline constexpr std::string_view kDefaultTrain = kTrain717;

// The carousel steps through the trains in this order.
inline constexpr std::array<std::string_view, 6> kCarouselOrder = {"81-717", "81-760", "R143",
                                                                   "81-720", "81-707", "81-717.6"};
// The depot model holds the trains' cars in this order, two per train, head car first.
inline constexpr std::array<std::string_view, 6> kDepotOrder = {"R143",   "81-717", "81-760",
                                                                "81-720", "81-707", "81-717.6"};

bool isTrainId(std::string_view id);
// Position of the train in an order, or nothing for an identifier that is none of the six.
std::optional<int> carouselIndexOf(std::string_view id);
std::optional<int> depotIndexOf(std::string_view id);

}  // namespace game
