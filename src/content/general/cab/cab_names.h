// Names of the cab's scene objects and key actions, for the parts that wire them and for tests.
#pragma once

#include "game/shared/scene_object_names.h"

namespace content::general::cab {

// Objects.
inline constexpr const char* kSystems = "cab_systems";         // trainSystemsControl, train_prepare, the look-around
inline constexpr const char* kStationLight = "light_station";  // light_and_sound_station (off until go)
inline constexpr const char* kLineBg = game::scene_names::kPanelSound;  // the panel's click and door sound source
inline constexpr const char* kScriptContainer = game::scene_names::kConverterSound;  // the converter hum's sound source
inline constexpr const char* kScreenLight = game::scene_names::kScreenLight;
inline constexpr const char* kStationCamera = "station_camera";  // a child of the station when there is one
inline constexpr const char* kLightEffect = game::scene_names::kDepotLightEffect;
inline constexpr const char* kCanvas = "CabCanvas";
inline constexpr const char* kUi = "cab_ui";  // everything of the cab; shown at go
// Children of kUi (paths from kCanvas: "CabCanvas/cab_ui/<name>").
inline constexpr const char* kLookArea = "look_area";
inline constexpr const char* kStartButton = "start_button";
inline constexpr const char* kControllerBg =
    "controller_bg";  // children: kControllerHeading, kControllerText, up, down
inline constexpr const char* kControllerHeading = "controller_heading";
inline constexpr const char* kControllerText = "controller_text";
inline constexpr const char* kControllerUp = "controller_up";
inline constexpr const char* kControllerDown = "controller_down";
inline constexpr const char* kPressure = "pressure";  // the pressure display; child kPressureBar
inline constexpr const char* kPressureBar = "pressure_bar";
inline constexpr const char* kSystemsPanel = "systems_panel";  // lamps and compressor text
inline constexpr const char* kBatteryLamp = "akb_lamp";
inline constexpr const char* kSecondLamp = "cs_lamp";
inline constexpr const char* kCompressorText = "compressor_text";
inline constexpr const char* kDoorsButton = "doors_btn";  // also the stop logic's door button
inline constexpr const char* kCabLightButton = "cab_light_btn";
inline constexpr const char* kHeadLightButton = "head_light_btn";
inline constexpr const char* kCabViewButton = "cab_cam_btn";
inline constexpr const char* kSalonViewButton = "salon_cam_btn";
inline constexpr const char* kStationViewButton = "station_cam_btn";  // also the stop logic's station view button
inline constexpr const char* kCameraSetup = "camSetup";  // the set-up button (camera_position); shown at go
inline constexpr const char* kCameraSlider = "camera_slider";
inline constexpr const char* kHornButton = "horn_btn";
inline constexpr const char* kHelp = "cab_help";

inline constexpr const char* kPausedCanvas = "paused_canvas";  // the dimmed screen of a paused run

}  // namespace content::general::cab
