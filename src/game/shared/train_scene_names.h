// The names of the children that every train object has, beside its own named ones in the train table.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kCabLightName = "cab_light";
inline constexpr std::string_view kHeadLightName = "head_light";
inline constexpr std::string_view kHeadLightGlowName = "Plane (5)";
// The head car's desk (its instruments), and on it the place of the digital speed display.
inline constexpr std::string_view kCabDeskName = "cab_desk";
inline constexpr std::string_view kCabSpeedDisplayName = "cab_speed_display";
inline constexpr std::string_view kDoorsOpenState = "drs_opn";
inline constexpr std::string_view kDoorsCloseState = "drs_cls";
// Each car's two bogies, objects of their own that turn under the body on curves (nearer the cab
// end of the car first); the model's +x of each runs along the car.
inline constexpr std::string_view kBogieNames[2] = {"bogie_front", "bogie_rear"};

}  // namespace game
