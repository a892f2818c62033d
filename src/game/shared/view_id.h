// The three views of the cab panel, and the kinds of in-game messages.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kViewCab = "cabCam";
inline constexpr std::string_view kViewSalon = "salonCam";
inline constexpr std::string_view kViewStation = "stationCam";

inline constexpr std::string_view kMessageAlert = "allert";
inline constexpr std::string_view kMessageInfo = "info";
inline constexpr std::string_view kMessageBonus = "bonus";
inline constexpr std::string_view kMessageFine = "fine";

}  // namespace game
