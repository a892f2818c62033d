// The names of the children that every train object has, beside its own named ones in the train table.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kCabLightName = "cab_light";
inline constexpr std::string_view kHeadLightName = "head_light";
inline constexpr std::string_view kHeadLightGlowName = "Plane (5)";
inline constexpr std::string_view kDoorsOpenState = "drs_opn";
inline constexpr std::string_view kDoorsCloseState = "drs_cls";

}  // namespace game
