// The train identifiers, and the two orders in which the game lists the trains, all taken from the
// train table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/train_table.h"

namespace game {

// The train selected when the process starts: the carousel's first.
inline constexpr std::string_view kDefaultTrain = kTrains[0].id;

// The carousel steps through the trains in the table's order.
inline constexpr std::array<std::string_view, kTrains.size()> kCarouselOrder = [] {
    std::array<std::string_view, kTrains.size()> order{};
    for (size_t i = 0; i < kTrains.size(); ++i) order[i] = kTrains[i].id;
    return order;
}();
// The depot model holds the trains' cars in the order of their placements' k, two per train,
// head car first.
inline constexpr std::array<std::string_view, kTrains.size()> kDepotOrder = [] {
    std::array<std::string_view, kTrains.size()> order{};
    for (const auto& t : kTrains) order[static_cast<size_t>(t.placement.k / 2)] = t.id;
    return order;
}();

bool isTrainId(std::string_view id);
// Position of the train in an order, or nothing for an identifier that is none of the table's.
std::optional<int> carouselIndexOf(std::string_view id);
std::optional<int> depotIndexOf(std::string_view id);
// The table's identifiers in carousel order, joined by the separator ("81-717, R143, ...").
std::string trainIdList(std::string_view separator);

}  // namespace game
