// The cab's key actions (engine().input()), which the cab's keys, its key list and the controls
// screen share.
#pragma once

namespace game::cab_actions {

inline constexpr const char* kUp = "cab.controller_up";
inline constexpr const char* kDown = "cab.controller_down";
inline constexpr const char* kStart = "cab.start";
inline constexpr const char* kDoors = "cab.doors";
inline constexpr const char* kCabLight = "cab.cab_light";
inline constexpr const char* kHeadLight = "cab.head_light";
inline constexpr const char* kCabView = "cab.view_cab";
inline constexpr const char* kSalonView = "cab.view_salon";
inline constexpr const char* kStationView = "cab.view_station";
inline constexpr const char* kCameraSetup = "cab.camera_setup";
inline constexpr const char* kHorn = "cab.horn";
inline constexpr const char* kHelp = "cab.help";
inline constexpr const char* kPause = "cab.pause";
inline constexpr const char* kAutopilot = "autopilot";
// Answers the vigilance device (the expert level's).
inline constexpr const char* kVigilance = "cab.vigilance";
// The way back everywhere: the exit menu of the depot and of a run, and out of the menus' dialogs.
inline constexpr const char* kBack = "back";

}  // namespace game::cab_actions
