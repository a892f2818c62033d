// The three views of the cab panel, and the kinds of in-game messages.
#pragma once

namespace game {

inline constexpr const char* kViewCab = "cabCam";
inline constexpr const char* kViewSalon = "salonCam";
inline constexpr const char* kViewStation = "stationCam";

inline constexpr const char* kMessageAlert = "allert";
inline constexpr const char* kMessageInfo = "info";
inline constexpr const char* kMessageBonus = "bonus";
inline constexpr const char* kMessageFine = "fine";

}  // namespace game
