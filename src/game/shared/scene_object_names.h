// Names of the driving scene's objects that game components look up by name; the scene's builders
// create them under these names.
#pragma once

namespace game::scene_names {

inline constexpr const char* kTrainRoot = "start_position_head";          // carries train_controller
inline constexpr const char* kHeadCarAnchor = "start_position_head_car";  // children of the root: where the
inline constexpr const char* kCarAnchor = "start_position_car";           // depot puts the two cars
inline constexpr const char* kFrontRadar = "front_radar";                 // the train's front
inline constexpr const char* kDepot = "depo";                             // the hall with the trains
inline constexpr const char* kDepotLightEffect = "angar_light_effect";    // runs ahead of the train out
inline constexpr const char* kPanelSound = "line_bg";                     // the cab panel's click and door sounds
inline constexpr const char* kConverterSound = "script_container";        // the converter hum
inline constexpr const char* kScreenLight = "Directional light_screen";   // the light of the cab's screens

}  // namespace game::scene_names
