// The train table: everything the game knows about each of its trains, one row per train. The rows
// stand in the carousel's order; a new train is one more row here and its model.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "game/shared/train_look.h"

namespace game {

// How the controller handle in the cab shows the controller position.
enum class HandleKind {
    None,         // no handle in the cab
    TurnAboutZ,   // a local rotation about z; it rests where it is in the brake positions
    SlideXY,      // a local position x, y with z kept
    EulerAngles,  // local Euler angles
    SlideX,       // a local x with y and z kept
};

// Where the train's two cars go on the start position (angles are Euler angles in degrees).
struct TrainPlacement {
    int k;  // index of the head car among the children of "depo"; the second car follows it
    engine::Vec3 rotation;
    float b, c;  // drop of both start objects, and the second one's distance back
    engine::Vec3 headPosition;
    std::optional<engine::Vec3> headRotation;  // nothing: `rotation`
    engine::Vec3 secondPosition;
    std::optional<engine::Vec3> secondRotation;
    float x;  // local x of child 2 of the train root
};

struct TrainInfo {
    std::string_view id;  // the train identifier
    // The carousel's catalogue: display name, speed text, stars (1 to 5), and the depot camera's
    // viewpoint on the train (world position, yaw in degrees).
    std::string_view caption;
    std::string_view topSpeed;
    int rating;
    engine::Vec3 viewpoint;
    float viewYaw;
    // Scene objects: the head car, and its direct children that components look up by name.
    std::string_view trainObject;
    std::string_view leftDoors;  // door objects with the animator states "drs_opn" and "drs_cls"
    std::string_view rightDoors;
    std::string_view cabCamera;    // also carries the cab sway and the drag look
    std::string_view salonCamera;  // carries the drag look
    std::string_view handle;       // the controller handle; empty with HandleKind::None
    HandleKind handleKind;
    // The camera set-up slider's two ends, as offsets from the cab camera's starting place.
    engine::Vec3 cameraToRight;
    engine::Vec3 cameraToLeft;
    TrainPlacement placement;
    // Sounds: the engine hum while driving, the motor clip when starting off, the heavier cam
    // controller's step, the sliding plug doors' own clips.
    bool engineHum;
    bool motorStart;
    bool camController;
    bool plugDoors;
    // The speedometer: speed in units per second that reads 100 km/h, and the highest reading.
    float unitsPer100;
    float topShownKmh;
    bool routeDisplays;    // the line's name on a display above each windscreen
    bool cabSpeedDisplay;  // a digital speed display on the cab desk
    TrainLook look;
};

// clang-format off
inline constexpr std::array<TrainInfo, 6> kTrains = {{
    {.id = "81-717",
     .caption = "81-717(M)/L20", .topSpeed = "90 km/h", .rating = 3,
     .viewpoint = {6.69f, -1.18f, 9.18f}, .viewYaw = -53.014f,
     .trainObject = "81-717", .leftDoors = "door03", .rightDoors = "door08",
     .cabCamera = "cab_cam_717", .salonCamera = "indoor_cam_717",
     .handle = "handle_717", .handleKind = HandleKind::TurnAboutZ,
     .cameraToRight = {0, 0, 0.7f}, .cameraToLeft = {0, 0, -0.7f},
     .placement = {.k = 2, .rotation = {0, 180, 0}, .b = 0.21f, .c = 19.8f,
                   .headPosition = {0, 0, 0}, .headRotation = std::nullopt,
                   .secondPosition = {0, 0, 0}, .secondRotation = engine::Vec3{180, 180, 0}, .x = 7.773f},
     .engineHum = true, .motorStart = false, .camController = true, .plugDoors = false,
     .unitsPer100 = 16.5f, .topShownKmh = 90.0f, .routeDisplays = false, .cabSpeedDisplay = false,
     // Car lengths leave a gap of 0.6 between the two cars of the start position.
     .look = {.length = 19.2f, .front = FrontShape::Flat, .lamps = LampLayout::LowPair,
              .frontDoor = false, .oneWindscreen = false,
              .body = {0.55f, 0.78f, 0.86f, 1}, .lower = {0.12f, 0.30f, 0.58f, 1},
              .stripe = {0.95f, 0.95f, 0.92f, 1}, .stripeY = 0.05f, .stripeHeight = 0.12f,
              .stripe2 = {0, 0, 0, 0}, .mask = {0.12f, 0.30f, 0.58f, 1}, .roof = {0.62f, 0.64f, 0.66f, 1},
              .door = {0.45f, 0.70f, 0.80f, 1}, .interior = {0.85f, 0.82f, 0.70f, 1},
              .seats = {0.55f, 0.28f, 0.16f, 1}, .cabDesk = {0.20f, 0.35f, 0.42f, 1},
              .windowsPerBay = 2, .windowTop = 1.30f, .roofUnits = false, .routeBoard = true,
              .roofRound = 2.2f, .skirts = false, .roofVents = 6, .sideRibs = 0,
              .cab = {.desk = DeskShape::Board, .screens = 0, .panel = {0.55f, 0.62f, 0.60f, 1},
                      .dial = {0.95f, 0.93f, 0.85f, 1}, .bezel = {0.75f, 0.76f, 0.78f, 1}, .seat = {0.45f, 0.25f, 0.15f, 1}}}},
    {.id = "81-760",
     .caption = "81-760(M)/S95", .topSpeed = "90 km/h", .rating = 5,
     .viewpoint = {1.79f, -1.18f, 2.68f}, .viewYaw = -53.014f,
     .trainObject = "762", .leftDoors = "Box01", .rightDoors = "Box02",
     .cabCamera = "cab_cam_762", .salonCamera = "salon_cam_762",
     .handle = "", .handleKind = HandleKind::None,
     .cameraToRight = {0, 0, 0.4f}, .cameraToLeft = {0, 0, -0.7f},
     .placement = {.k = 4, .rotation = {0, 180, 0}, .b = 0.21f, .c = 23.13f,
                   .headPosition = {0, 0.203f, 0}, .headRotation = engine::Vec3{0, 0, 0},
                   .secondPosition = {0.54f, 0.203f, 0}, .secondRotation = std::nullopt, .x = 10.944f},
     .engineHum = true, .motorStart = true, .camController = false, .plugDoors = true,
     .unitsPer100 = 16.5f, .topShownKmh = 90.0f, .routeDisplays = true, .cabSpeedDisplay = true,
     .look = {.length = 22.53f, .front = FrontShape::Pointed, .lamps = LampLayout::Cluster,
              .frontDoor = false, .oneWindscreen = false,
              .body = {0.74f, 0.76f, 0.79f, 1}, .lower = {0.30f, 0.32f, 0.36f, 1},
              .stripe = {0.92f, 0.22f, 0.16f, 1}, .stripeY = 0.15f, .stripeHeight = 0.55f,
              .stripe2 = {0, 0, 0, 0}, .mask = {0.05f, 0.05f, 0.07f, 1}, .roof = {0.55f, 0.56f, 0.58f, 1},
              .door = {0.92f, 0.22f, 0.16f, 1}, .interior = {0.90f, 0.91f, 0.92f, 1},
              .seats = {0.30f, 0.33f, 0.38f, 1}, .cabDesk = {0.16f, 0.17f, 0.19f, 1},
              .windowsPerBay = 2, .windowTop = 1.45f, .roofUnits = true, .routeBoard = false,
              .roofRound = 4.0f, .skirts = true, .roofVents = 0, .sideRibs = 0,
              .cab = {.desk = DeskShape::Console, .screens = 2, .panel = {0.14f, 0.15f, 0.17f, 1},
                      .dial = {0.92f, 0.93f, 0.95f, 1}, .bezel = {0.30f, 0.30f, 0.32f, 1}, .seat = {0.15f, 0.16f, 0.20f, 1}}}},
    {.id = "R143",
     .caption = "R143(M)", .topSpeed = "89 km/h", .rating = 4,
     .viewpoint = {3.68f, -1.18f, -3.49f}, .viewYaw = -121.34f,
     .trainObject = "r143", .leftDoors = "left_doors", .rightDoors = "right_doors",
     .cabCamera = "cab_cam_r143", .salonCamera = "indoor_cam_r143",
     .handle = "", .handleKind = HandleKind::None,
     .cameraToRight = {0.15f, 0, 0}, .cameraToLeft = {-1.0f, 0, 0},
     .placement = {.k = 0, .rotation = {0, 90, 0}, .b = 0.16f, .c = 18.01f,
                   .headPosition = {0, 0, 0}, .headRotation = std::nullopt,
                   .secondPosition = {0, 0, 0}, .secondRotation = std::nullopt, .x = 6.848f},
     .engineHum = false, .motorStart = true, .camController = false, .plugDoors = true,
     .unitsPer100 = 16.5f, .topShownKmh = 89.0f, .routeDisplays = false, .cabSpeedDisplay = false,
     .look = {.length = 17.41f, .front = FrontShape::Sloped, .lamps = LampLayout::LowStrips,
              .frontDoor = false, .oneWindscreen = false,
              .body = {0.93f, 0.94f, 0.95f, 1}, .lower = {0.93f, 0.94f, 0.95f, 1},
              .stripe = {0.80f, 0.10f, 0.14f, 1}, .stripeY = -0.15f, .stripeHeight = 0.30f,
              .stripe2 = {0.10f, 0.24f, 0.62f, 1}, .mask = {0.85f, 0.12f, 0.14f, 1}, .roof = {0.80f, 0.81f, 0.83f, 1},
              .door = {0.80f, 0.10f, 0.14f, 1}, .interior = {0.92f, 0.92f, 0.90f, 1},
              .seats = {0.16f, 0.32f, 0.72f, 1}, .cabDesk = {0.25f, 0.25f, 0.28f, 1},
              .windowsPerBay = 1, .windowTop = 1.40f, .roofUnits = true, .routeBoard = false,
              .roofRound = 3.0f, .skirts = false, .roofVents = 0, .sideRibs = 0,
              .cab = {.desk = DeskShape::Console, .screens = 0, .panel = {0.62f, 0.63f, 0.66f, 1},
                      .dial = {0.97f, 0.97f, 0.97f, 1}, .bezel = {0.20f, 0.20f, 0.22f, 1}, .seat = {0.16f, 0.32f, 0.72f, 1}}}},
    {.id = "81-720",
     .caption = "81-720(M)/S80", .topSpeed = "100 km/h", .rating = 5,
     .viewpoint = {10.68f, -1.18f, -10.03f}, .viewYaw = -121.34f,
     .trainObject = "722", .leftDoors = "Plane05", .rightDoors = "Plane11",
     .cabCamera = "cab_cam_722", .salonCamera = "salon_cam_722",
     .handle = "handle_720", .handleKind = HandleKind::SlideXY,
     .cameraToRight = {0, 0, 0.7f}, .cameraToLeft = {0, 0, -0.4f},
     .placement = {.k = 6, .rotation = {0, 180, 0}, .b = 0.21f, .c = 20.39f,
                   .headPosition = {0, 0, 0}, .headRotation = std::nullopt,
                   .secondPosition = {0, 0, 0}, .secondRotation = std::nullopt, .x = 7.773f},
     .engineHum = true, .motorStart = false, .camController = false, .plugDoors = false,
     .unitsPer100 = 15.0f, .topShownKmh = 100.0f, .routeDisplays = false, .cabSpeedDisplay = true,
     .look = {.length = 19.79f, .front = FrontShape::Sloped, .lamps = LampLayout::Cluster,
              .frontDoor = false, .oneWindscreen = false,
              .body = {0.95f, 0.95f, 0.96f, 1}, .lower = {0.10f, 0.38f, 0.78f, 1},
              .stripe = {0.10f, 0.38f, 0.78f, 1}, .stripeY = -0.55f, .stripeHeight = 0.35f,
              .stripe2 = {0.40f, 0.78f, 0.95f, 1}, .mask = {0.10f, 0.20f, 0.45f, 1}, .roof = {0.70f, 0.72f, 0.76f, 1},
              .door = {0.10f, 0.38f, 0.78f, 1}, .interior = {0.88f, 0.90f, 0.93f, 1},
              .seats = {0.30f, 0.55f, 0.85f, 1}, .cabDesk = {0.20f, 0.24f, 0.32f, 1},
              .windowsPerBay = 2, .windowTop = 1.40f, .roofUnits = true, .routeBoard = false,
              .roofRound = 4.6f, .skirts = true, .roofVents = 0, .sideRibs = 0,
              .cab = {.desk = DeskShape::Console, .screens = 1, .panel = {0.26f, 0.32f, 0.42f, 1},
                      .dial = {0.93f, 0.95f, 0.97f, 1}, .bezel = {0.72f, 0.74f, 0.78f, 1}, .seat = {0.20f, 0.30f, 0.50f, 1}}}},
    {.id = "81-707",
     .caption = "81-707(M)/L1", .topSpeed = "90 km/h", .rating = 2,
     .viewpoint = {9.22f, -1.18f, -4.08f}, .viewYaw = 118.79f,
     .trainObject = "710", .leftDoors = "doors1", .rightDoors = "doors2",
     .cabCamera = "cab_cam_ez", .salonCamera = "indoor_cam_ez",
     .handle = "handle_707", .handleKind = HandleKind::EulerAngles,
     .cameraToRight = {0, 0, 0.11f}, .cameraToLeft = {0, 0, -1.4f},
     .placement = {.k = 8, .rotation = {0, 180, 0}, .b = 0.21f, .c = 20.39f,
                   .headPosition = {0, 0, 0}, .headRotation = std::nullopt,
                   .secondPosition = {0.61f, 0, 0}, .secondRotation = engine::Vec3{0, 0, 0}, .x = 7.773f},
     .engineHum = true, .motorStart = false, .camController = false, .plugDoors = false,
     .unitsPer100 = 16.5f, .topShownKmh = 90.0f, .routeDisplays = false, .cabSpeedDisplay = false,
     .look = {.length = 19.79f, .front = FrontShape::Flat, .lamps = LampLayout::HighPair,
              .frontDoor = true, .oneWindscreen = false,
              .body = {0.86f, 0.82f, 0.62f, 1}, .lower = {0.16f, 0.42f, 0.30f, 1},
              .stripe = {0.10f, 0.30f, 0.22f, 1}, .stripeY = 0.30f, .stripeHeight = 0.08f,
              .stripe2 = {0, 0, 0, 0}, .mask = {0.16f, 0.42f, 0.30f, 1}, .roof = {0.42f, 0.40f, 0.36f, 1},
              .door = {0.16f, 0.42f, 0.30f, 1}, .interior = {0.78f, 0.74f, 0.58f, 1},
              .seats = {0.50f, 0.30f, 0.18f, 1}, .cabDesk = {0.30f, 0.32f, 0.28f, 1},
              .windowsPerBay = 3, .windowTop = 1.20f, .roofUnits = false, .routeBoard = true,
              .roofRound = 2.0f, .skirts = false, .roofVents = 8, .sideRibs = 3,
              .cab = {.desk = DeskShape::Board, .screens = 0, .panel = {0.18f, 0.22f, 0.18f, 1},
                      .dial = {0.96f, 0.94f, 0.84f, 1}, .bezel = {0.12f, 0.12f, 0.12f, 1}, .seat = {0.42f, 0.22f, 0.12f, 1}}}},
    {.id = "81-717.6",
     .caption = "81-717.6(M)/S5", .topSpeed = "90 km/h", .rating = 4,
     .viewpoint = {8.5f, -1.18f, 4.3f}, .viewYaw = 61.33f,
     .trainObject = "718", .leftDoors = "door2", .rightDoors = "door1",
     .cabCamera = "cab_cam_8p6", .salonCamera = "indoor_cam_8p6",
     .handle = "handle_8p6", .handleKind = HandleKind::SlideX,
     .cameraToRight = {0, 0, 0.4f}, .cameraToLeft = {0, 0, -0.7f},
     .placement = {.k = 10, .rotation = {0, 180, 0}, .b = 0.21f, .c = 20.39f,
                   .headPosition = {0, 0, 0}, .headRotation = std::nullopt,
                   .secondPosition = {-0.3f, 0, 0}, .secondRotation = std::nullopt, .x = 7.773f},
     .engineHum = true, .motorStart = false, .camController = false, .plugDoors = false,
     .unitsPer100 = 16.5f, .topShownKmh = 90.0f, .routeDisplays = false, .cabSpeedDisplay = true,
     .look = {.length = 19.79f, .front = FrontShape::Flat, .lamps = LampLayout::LowStrips,
              .frontDoor = false, .oneWindscreen = true,
              .body = {0.78f, 0.80f, 0.83f, 1}, .lower = {0.35f, 0.37f, 0.40f, 1},
              .stripe = {0.98f, 0.55f, 0.05f, 1}, .stripeY = 0.0f, .stripeHeight = 0.22f,
              .stripe2 = {0.98f, 0.85f, 0.15f, 1}, .mask = {0.98f, 0.72f, 0.08f, 1}, .roof = {0.52f, 0.54f, 0.56f, 1},
              .door = {0.98f, 0.55f, 0.05f, 1}, .interior = {0.90f, 0.90f, 0.86f, 1},
              .seats = {0.40f, 0.42f, 0.48f, 1}, .cabDesk = {0.22f, 0.24f, 0.26f, 1},
              .windowsPerBay = 2, .windowTop = 1.35f, .roofUnits = false, .routeBoard = true,
              .roofRound = 2.6f, .skirts = false, .roofVents = 4, .sideRibs = 0,
              .cab = {.desk = DeskShape::Board, .screens = 1, .panel = {0.40f, 0.42f, 0.45f, 1},
                      .dial = {0.95f, 0.95f, 0.92f, 1}, .bezel = {0.75f, 0.76f, 0.78f, 1}, .seat = {0.28f, 0.30f, 0.36f, 1}}}},
}};
// clang-format on

inline constexpr int kTrainCount = static_cast<int>(kTrains.size());

// A train with a digital speed display in its cab shows it on a display of its desk.
static_assert(std::ranges::all_of(kTrains,
                                  [](const TrainInfo& t) { return !t.cabSpeedDisplay || t.look.cab.screens >= 1; }),
              "a train with a cab speed display has a display on its desk");

// The row of a train, or nullptr for an identifier that is none of the table's.
constexpr const TrainInfo* trainInfo(std::string_view id) {
    for (const auto& t : kTrains)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace game
