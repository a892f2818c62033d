// The names and the numbers of the line's sections in the driving scene: where each piece, marker and point lies.
// Other parts of the scene find the line's objects by these names.
#pragma once

#include "game/shared/scene_object_names.h"

namespace content::line {

// Objects of the line (names other parts look up).
inline constexpr const char* kTrainRoot = game::scene_names::kTrainRoot;  // the train's root, carries train_controller
inline constexpr const char* kFrontRadar = game::scene_names::kFrontRadar;  // the train's front, child 2 of the root
inline constexpr const char* kHeadCarAnchor = game::scene_names::kHeadCarAnchor;
inline constexpr const char* kCarAnchor = game::scene_names::kCarAnchor;
inline constexpr const char* kLine = "line";  // holds the sections and the line builder
inline constexpr const char* kWayBuilder = "way_builder";
inline constexpr const char* kStation = "station";
inline constexpr const char* kStationModel = "station_model";  // its renderer's slots 6, 25, 26 are dressed
inline constexpr const char* kStationName = "station_name";    // the name sign (3D text)
inline constexpr const char* kStationClock = "station_clock";  // the clock display (3D text and `time`)
inline constexpr const char* kStationDress = "station_dress";  // each line's dress of the hall, one shown
inline constexpr const char* kStationAudio = "station_audio";  // the station's ambient sound
inline constexpr const char* kAdsLite = "ads_lite";
inline constexpr const char* kStandingPeople = "standing_ppl";  // children: the standing passengers
inline constexpr const char* kPlatformPeople = "platform_ppl";  // children: 8 passengers of the exchange
inline constexpr const char* kTunnelStraight = "tunnel_str";
inline constexpr const char* kTunnelTurn = "tunnel_turn";
inline constexpr const char* kOborot = "oborot";
inline constexpr const char* kOborotModel = "oborot_model";  // the turnaround's content, set upright
inline constexpr const char* kDepotExit = "depot_exit";

// Markers on the station (children of kStation).
inline constexpr const char* kStationEntry = "station_entry";         // the line builder's station entry
inline constexpr const char* kStationStart = "station_start";         // start of the 50 zone
inline constexpr const char* kStationEnd = "station_end";             // end of the 50 zone
inline constexpr const char* kStopWindowStart = "stop_window_start";  // start of the stop window
inline constexpr const char* kStopMarker = "stop_marker";             // the front stops 7 to 14 before it
inline constexpr const char* kPlatformIn = "platform_in";             // start of the platform's light zone
inline constexpr const char* kPlatformOut = "platform_out";           // end of the platform's light zone
// Markers on the straight tunnel.
inline constexpr const char* kStrTunnelEntry = "tunnel_str_entry";  // the line builder's tunnel entry
inline constexpr const char* kStrTunnelStart = "tunnel_str_start";  // the speed limits' tunnel entry
inline constexpr const char* kStrFirstLightIn = "tunnel_str_first_light_in";
inline constexpr const char* kStrFirstLightOut = "tunnel_str_first_light_out";
inline constexpr const char* kStrSecondLightIn = "tunnel_str_second_light_in";
inline constexpr const char* kStrSecondLightOut = "tunnel_str_second_light_out";
// Markers and points on the curved tunnel.
inline constexpr const char* kTurnTunnelEntry = "tunnel_turn_entry";
inline constexpr const char* kTurnLimitStart = "tunnel_turn_limit_start";
inline constexpr const char* kTurnLimitEnd = "tunnel_turn_limit_end";
inline constexpr const char* kTurnLightIn = "tunnel_turn_light_in";
inline constexpr const char* kTurnLightOut = "tunnel_turn_light_out";
inline constexpr const char* kTurnRightPoints = "turn_right_points";  // children 0-9
inline constexpr const char* kTurnLeftPoints = "turn_left_points";    // children 0-10
// Markers on the turnaround (children of kOborotModel).
inline constexpr const char* kOborotStart = "oborot_start";
inline constexpr const char* kOborotEnd = "oborot_end";
inline constexpr const char* kOverPoint = "over_point";  // the end point of the run
inline constexpr const char* kOborotFLightOut = "oborot_f_light_out";
inline constexpr const char* kOborotSLightIn = "oborot_s_light_in";
inline constexpr const char* kOborotSLightOut = "oborot_s_light_out";
// The depot exit's four points (children of kDepotExit / kDepotExitPoints).
inline constexpr const char* kDepotExitPoints = "depot_exit_points";

// Geometry. The line runs along +x; the main track lies at z 15.61.
inline constexpr float kMainTrackZ = 15.61f;
inline constexpr float kGauge = 1.52f;
// The train's root rides this far above the rail top.
inline constexpr float kRootAboveRail = 2.21f;

// Station frame: origin above the island platform's middle; the train's track lies beside it.
inline constexpr float kStationHalfLength = 50.0f;
inline constexpr float kStationTrackZ = -7.57f;  // the straight tunnel lies at station z − 7.57
inline constexpr float kStationRailY = -2.83f;   // rail top below the station's origin
inline constexpr float kPlatformHalfLength = 40.0f;
inline constexpr float kPlatformHalfWidth = 5.2f;
inline constexpr float kPlatformHeight = 1.1f;  // above the rail top
inline constexpr float kStopMarkerX = 44.0f;
inline constexpr float kStopWindow = 35.0f;

// Straight tunnel: its origin on the rail top at the track's middle.
inline constexpr float kStrTunnelHalfLength = 250.0f;
inline constexpr float kStrTunnelEntryIn = 30.0f;  // the entry markers lie this far into the tunnel

// Curved tunnel: entry stub, right bend, middle along −z, left bend, exit stub.
inline constexpr float kTurnEntryStub = 150.0f;
inline constexpr float kTurnRadius = 60.0f;
inline constexpr float kTurnExitStub = 90.0f;
inline constexpr float kTurnStationOffsetZ = -270.02f;  // curved tunnel z − station z
inline constexpr float kTurnNextStationZ = -254.87f;    // next station z − curved tunnel z

// Turnaround: laid at (station x + 294.88, station y − 2.08, station z − 0.25), turned (−90, 0, 180).
inline constexpr float kOborotOffsetX = 294.88f;
inline constexpr float kOborotOffsetY = -2.08f;
inline constexpr float kOborotOffsetZ = -0.25f;

// How far from a section's middle the line builder lays the next one, by the kind of section: the
// lengths the line's layout, its distances and its timetable were fitted to, whatever the sections'
// models reach (the station's counts its end walls, the curved tunnel's its lining in the bends).
inline constexpr float kStationLaidHalf = 50.95f;
inline constexpr float kStrTunnelLaidHalf = kStrTunnelHalfLength;
inline constexpr float kTurnTunnelLaidHalf = 180.075f;

// Tunnel cross-section.
inline constexpr float kTunnelHalfWidth = 2.9f;
inline constexpr float kTunnelHeight = 5.2f;

}  // namespace content::line
