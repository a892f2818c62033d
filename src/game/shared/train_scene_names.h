// The names of each train's own scene objects, which components look up by name.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct TrainSceneNames {
    std::string_view id;           // train identifier
    std::string_view trainObject;  // the head car; the names below are its direct children
    std::string_view leftDoors;    // door objects with the animator states "drs_opn" and "drs_cls"
    std::string_view rightDoors;
    std::string_view cabCamera;    // also carries the cab sway and the drag look
    std::string_view salonCamera;  // carries the drag look
    std::string_view handle;       // the controller handle in the cab; empty for the two trains without one
};

// Children that every train object has as well.
inline constexpr std::string_view kCabLightName = "cab_light";
inline constexpr std::string_view kHeadLightName = "head_light";
inline constexpr std::string_view kHeadLightGlowName = "Plane (5)";
inline constexpr std::string_view kDoorsOpenState = "drs_opn";
inline constexpr std::string_view kDoorsCloseState = "drs_cls";

inline constexpr std::array<TrainSceneNames, 6> kTrainSceneNames = {{
    {"81-717", "81-717", "door03", "door08", "cab_cam_717", "indoor_cam_717", "handle_717"},
    {"R143", "r143", "left_doors", "right_doors", "cab_cam_r143", "indoor_cam_r143", ""},
    {"81-760", "762", "Box01", "Box02", "cab_cam_762", "salon_cam_762", ""},
    {"81-720", "722", "Plane05", "Plane11", "cab_cam_722", "salon_cam_722", "handle_720"},
    {"81-707", "710", "doors1", "doors2", "cab_cam_ez", "indoor_cam_ez", "handle_707"},
    {"81-717.6", "718", "door2", "door1", "cab_cam_8p6", "indoor_cam_8p6", "handle_8p6"},
}};

// The names of a train, or nullptr for an identifier that is none of the six.
inline const TrainSceneNames* trainSceneNames(std::string_view id) {
    for (const auto& n : kTrainSceneNames)
        if (n.id == id) return &n;
    return nullptr;
}

}  // namespace game
