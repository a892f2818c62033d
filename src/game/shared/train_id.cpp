// Looking train identifiers up in the two orders.
#include "game/shared/train_id.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
// Compares whole identifiers, case included, and turns the iterator's distance from the start into
// the index.
std::optional<int> indexIn(const std::array<std::string_view, kTrains.size()>& order, std::string_view id) {
    const auto it = std::find(order.begin(), order.end(), id);
    if (it == order.end()) return std::nullopt;
    return static_cast<int>(it - order.begin());
}
}  // namespace

bool isTrainId(std::string_view id) {
    return indexIn(kCarouselOrder, id).has_value();
}
std::optional<int> carouselIndexOf(std::string_view id) {
    return indexIn(kCarouselOrder, id);
}
// This can differ from the carousel position: R143 is third in the table, carousel index 2, but
// its placement's k of 0 puts it at depot index 0.
std::optional<int> depotIndexOf(std::string_view id) {
    return indexIn(kDepotOrder, id);
}
std::string trainIdList(std::string_view separator) {
    std::string list;
    for (std::string_view id : kCarouselOrder) {
        // Nothing precedes the first identifier, so the list has no leading or trailing separator.
        if (!list.empty()) list += separator;
        list += id;
    }
    return list;
}

}  // namespace game
