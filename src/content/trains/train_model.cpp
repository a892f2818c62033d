// The procedural cars of the train table's trains.
//
// Each car is modelled in its own "model frame": +x towards the cab end, +y up, the right side at -z,
// the origin in the middle of the body, 2 units above the rail top. The car object itself carries
// the rotation and position that the depot gives it on the start position; a child transform undoes
// them, so every car shows upright and facing the train's way whatever the start position asks of it.
#include "content/trains/train_model.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/kit/scene_kit.h"
#include "content/trains/mesh_builder.h"
#include "content/trains/train_looks.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/drag_look.h"
#include "game/depot/control_angar.h"
#include "game/depot/zerkalo.h"
#include "game/driving/train_controller.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"

namespace content::trains {

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::Quat;
using engine::Vec3;

namespace {

// Heights in the model frame.
constexpr float kRail = -2.0f;
constexpr float kShellBottom = -1.0f;
constexpr float kFloor = -0.8f;
constexpr float kWindowBottom = 0.35f;
constexpr float kDoorTop = 1.25f;
constexpr float kRoofLine = 1.65f;
constexpr float kRoofTop = 1.9f;
constexpr float kHalfWidth = 1.35f;
constexpr float kWall = 0.06f;
constexpr float kCabLength = 2.3f;
constexpr float kDoorWidth = 1.3f;
constexpr float kDoorSlide = 0.62f;
// The controller handle's frames on the desk.
constexpr const char* kControllerMount = "controller_mount";
constexpr const char* kSlideFrame = "slide_frame";
constexpr float kDoorTime = 1.2f;
// Half the width of the front door on the fronts that have one.
constexpr float kDoorPost = 0.36f;
// The driver's eye in the cab, in the model frame, before it is fitted to the camera set-up's travel.
constexpr float kEyeBack = 1.35f;  // behind the front end
constexpr float kEyeHeight = 0.55f;
constexpr float kEyeSide = 0.35f;  // the driver sits left of the middle
// What a cab camera keeps between its eye and the cab's walls and glass.
constexpr float kEyeMargin = 0.12f;

struct Materials {
    MaterialPtr body, lower, stripe, stripe2, mask, roof, door, interior, seats, desk, floor, ceiling, lamp, glow, head,
        tail, metal, dark, under, wheel, board, dial, dialRed, mirror;
};

Materials materialsFor(std::string_view id, const TrainLook& look) {
    auto mat = [&](const char* part, Color c) { return kit::material(std::string(id) + "_" + part, c); };
    auto lit = [&](const char* part, Color c, Color e) {
        auto m = mat(part, c);
        m->emission = e;
        return m;
    };
    Materials m;
    m.body = mat("body", look.body);
    m.body->smoothness = 0.55f;
    m.lower = mat("lower", look.lower);
    m.lower->smoothness = 0.55f;
    m.stripe = mat("stripe", look.stripe);
    m.stripe2 = mat("stripe2", look.stripe2);
    m.mask = mat("mask", look.mask);
    m.mask->smoothness = 0.7f;
    m.roof = mat("roof", look.roof);
    m.door = mat("door", look.door);
    m.interior = mat("interior", look.interior);
    m.seats = mat("seats", look.seats);
    m.desk = mat("desk", look.cabDesk);
    m.floor = mat("floor", {0.22f, 0.22f, 0.24f, 1});
    m.ceiling = mat("ceiling", {0.93f, 0.93f, 0.90f, 1});
    m.lamp = lit("lamp", {1, 1, 0.95f, 1}, {0.9f, 0.9f, 0.85f, 1});
    m.glow = lit("glow", {1, 0.95f, 0.8f, 0.5f}, {0.8f, 0.75f, 0.55f, 1});
    m.head = lit("headlamp", {1, 1, 0.9f, 1}, {0.7f, 0.7f, 0.6f, 1});
    m.tail = lit("taillamp", {0.9f, 0.1f, 0.1f, 1}, {0.5f, 0.02f, 0.02f, 1});
    m.metal = mat("metal", {0.75f, 0.76f, 0.78f, 1});
    m.metal->smoothness = 0.8f;
    m.dark = mat("window", {0.04f, 0.05f, 0.07f, 1});
    m.under = mat("under", {0.12f, 0.12f, 0.13f, 1});
    m.wheel = mat("wheel", {0.30f, 0.29f, 0.28f, 1});
    m.board = lit("board", {1, 0.7f, 0.2f, 1}, {0.8f, 0.5f, 0.1f, 1});
    m.dial = lit("dial", {0.85f, 0.9f, 0.85f, 1}, {0.15f, 0.3f, 0.18f, 1});
    m.dialRed = lit("dial_red", {0.9f, 0.5f, 0.4f, 1}, {0.3f, 0.08f, 0.05f, 1});
    m.mirror = mat("mirror", {0.8f, 0.85f, 0.9f, 1});
    m.mirror->smoothness = 1.0f;
    return m;
}

// Door centres along the car, in the model frame.
std::vector<float> doorCentres(const TrainLook& look) {
    const float from = -look.length * 0.5f + 1.9f;
    const float to = look.length * 0.5f - kCabLength - 1.3f;
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(from + (to - from) * static_cast<float>(i) / 3.0f);
    return xs;
}

// The front end's protrusion beyond the body's end.
float noseLength(const TrainLook& look) {
    switch (look.front) {
        case FrontShape::Flat:
            return 0.0f;
        case FrontShape::Sloped:
            return 0.35f;
        case FrontShape::Pointed:
            return 0.85f;
    }
    return 0.0f;
}

void sideWalls(MeshBuilder& mb, const Materials& m, const TrainLook& look, bool cab) {
    const float half = look.length * 0.5f;
    const float saloonEnd = cab ? half - kCabLength : half;
    const auto doors = doorCentres(look);
    // Wall segments between doors along x.
    std::vector<std::pair<float, float>> segments;
    float x = -half;
    for (float d : doors) {
        segments.emplace_back(x, d - kDoorWidth * 0.5f);
        x = d + kDoorWidth * 0.5f;
    }
    segments.emplace_back(x, saloonEnd);
    for (int side = -1; side <= 1; side += 2) {
        const float zo = kHalfWidth * static_cast<float>(side);
        const float zi = (kHalfWidth - kWall) * static_cast<float>(side);
        auto wall = [&](const MaterialPtr& mat, float x0, float x1, float y0, float y1) {
            mb.box(mat, {x0, y0, zo}, {x1, y1, zi});
            // The saloon's lining, so the inside is not the livery.
            mb.box(m.interior, {x0, y0, zi}, {x1, y1, zi - 0.01f * static_cast<float>(side)});
        };
        for (auto [s0, s1] : segments) {
            wall(m.lower, s0, s1, kShellBottom, kWindowBottom);
            wall(m.body, s0, s1, look.windowTop, kRoofLine);
            // Piers between the windows.
            const int windows = std::max(1, look.windowsPerBay);
            const float pier = 0.22f;
            const float span = s1 - s0;
            if (span < 1.0f) {
                wall(m.body, s0, s1, kWindowBottom, look.windowTop);
                continue;
            }
            const float glass = (span - pier * static_cast<float>(windows + 1)) / static_cast<float>(windows);
            for (int w = 0; w <= windows; ++w) {
                const float p0 = s0 + static_cast<float>(w) * (glass + pier);
                wall(m.body, p0, p0 + pier, kWindowBottom, look.windowTop);
            }
            // The stripe, a little proud of the wall.
            const float sy0 = look.stripeY - look.stripeHeight * 0.5f, sy1 = look.stripeY + look.stripeHeight * 0.5f;
            mb.box(m.stripe, {s0, sy0, zo}, {s1, sy1, zo + 0.012f * static_cast<float>(side)});
            if (look.stripe2.a > 0.0f)
                mb.box(m.stripe2, {s0, sy0 - 0.13f, zo}, {s1, sy0 - 0.05f, zo + 0.012f * static_cast<float>(side)});
        }
        // Over and under each door.
        for (float d : doors) {
            wall(m.body, d - kDoorWidth * 0.5f, d + kDoorWidth * 0.5f, kDoorTop, kRoofLine);
            mb.box(m.under, {d - kDoorWidth * 0.5f, kShellBottom, zo}, {d + kDoorWidth * 0.5f, kFloor, zi});
        }
        if (cab) {
            // The cab's side: a small window with the livery round it.
            wall(m.lower, saloonEnd, half, kShellBottom, kWindowBottom);
            wall(m.body, saloonEnd, half, look.windowTop, kRoofLine);
            wall(m.body, saloonEnd, saloonEnd + 0.9f, kWindowBottom, look.windowTop);
            wall(m.body, half - 0.25f, half, kWindowBottom, look.windowTop);
            const float sy0 = look.stripeY - look.stripeHeight * 0.5f, sy1 = look.stripeY + look.stripeHeight * 0.5f;
            mb.box(m.stripe, {saloonEnd, sy0, zo}, {half, sy1, zo + 0.012f * static_cast<float>(side)});
        }
    }
}

void roofAndUnderframe(MeshBuilder& mb, const Materials& m, const TrainLook& look) {
    const float half = look.length * 0.5f;
    mb.box(m.roof, {-half, kRoofLine, -kHalfWidth + 0.25f}, {half, kRoofTop, kHalfWidth - 0.25f});
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        mb.boxAt(m.roof, {0, kRoofLine + 0.1f, s * (kHalfWidth - 0.16f)}, {look.length, 0.12f, 0.36f},
                 {-28.0f * s, 0, 0});
    }
    if (look.roofUnits)
        for (float x : {-half * 0.5f, half * 0.45f}) {
            mb.box(m.metal, {x - 1.2f, kRoofTop, -0.8f}, {x + 1.2f, kRoofTop + 0.3f, 0.8f});
            mb.box(m.dark, {x - 0.9f, kRoofTop + 0.3f, -0.5f}, {x + 0.9f, kRoofTop + 0.32f, 0.5f});
        }
    // The skirt; the bogies under it are objects of their own.
    mb.box(m.under, {-half + 0.4f, kShellBottom - 0.35f, -kHalfWidth + 0.15f},
           {half - 0.4f, kShellBottom, kHalfWidth - 0.15f});
    // Couplers at both ends.
    for (int end = -1; end <= 1; end += 2) {
        const float s = static_cast<float>(end);
        mb.box(m.under, {s * half, -1.45f, -0.15f}, {s * (half + 0.28f), -1.2f, 0.15f});
    }
}

// The bogie centres along the car, in the model frame, nearer the cab end first.
std::array<float, 2> bogieCentres(const TrainLook& look) {
    const float half = look.length * 0.5f;
    return {half - 2.6f, -half + 2.6f};
}

// A bogie: its frame and two wheelsets, drawn about its pivot on the rail top.
void bogie(GameObject& pivot, const Materials& m) {
    MeshBuilder mb;
    const float frameBottom = -1.68f - kRail, frameTop = -1.4f - kRail;
    mb.box(m.under, {-1.4f, frameBottom, -1.05f}, {1.4f, frameTop, 1.05f});
    for (float wx : {-0.95f, 0.95f}) {
        for (float wz : {-0.78f, 0.78f}) mb.cylinder(m.wheel, {wx, 0.42f, wz}, 0.42f, 0.12f, 2, 14);
        mb.cylinder(m.metal, {wx, 0.42f, 0}, 0.07f, 1.5f, 2, 8);
    }
    mb.attachTo(pivot);
}

void saloon(MeshBuilder& mb, const Materials& m, const TrainLook& look, bool cab) {
    const float half = look.length * 0.5f;
    const float end = cab ? half - kCabLength : half - kWall;
    const float inner = kHalfWidth - kWall - 0.01f;
    mb.box(m.floor, {-half + kWall, kShellBottom, -inner}, {half - 0.02f, kFloor, inner});
    mb.box(m.ceiling, {-half + kWall, kRoofLine - 0.1f, -inner}, {half - 0.02f, kRoofLine, inner});
    // Lamp strips along the ceiling.
    for (float z : {-0.55f, 0.55f})
        mb.box(m.lamp, {-half + 0.6f, kRoofLine - 0.13f, z - 0.08f}, {end - 0.4f, kRoofLine - 0.1f, z + 0.08f});
    // Benches between the doors, along both walls.
    const auto doors = doorCentres(look);
    std::vector<std::pair<float, float>> bays;
    float x = -half + 0.5f;
    for (float d : doors) {
        bays.emplace_back(x, d - kDoorWidth * 0.5f - 0.15f);
        x = d + kDoorWidth * 0.5f + 0.15f;
    }
    bays.emplace_back(x, end - 0.3f);
    for (auto [b0, b1] : bays) {
        if (b1 - b0 < 0.8f) continue;
        for (int side = -1; side <= 1; side += 2) {
            const float s = static_cast<float>(side);
            mb.box(m.seats, {b0, kFloor, s * inner}, {b1, -0.35f, s * (inner - 0.5f)});
            mb.box(m.seats, {b0, -0.35f, s * inner}, {b1, 0.25f, s * (inner - 0.1f)});
            mb.box(m.under, {b0, kFloor, s * (inner - 0.48f)}, {b1, -0.5f, s * (inner - 0.52f)});
        }
    }
    // Poles at the doors and hand rails along the ceiling.
    for (float d : doors)
        for (float z : {-0.45f, 0.45f})
            mb.cylinder(m.metal, {d, (kFloor + kRoofLine) * 0.5f, z}, 0.025f, kRoofLine - kFloor, 1, 8);
    for (float z : {-0.6f, 0.6f}) mb.cylinder(m.metal, {(-half + end) * 0.5f, 1.3f, z}, 0.02f, end + half - 0.6f, 0, 8);
    // The end wall without a cab, with its gangway door.
    if (!cab) {
        mb.box(m.body, {half - kWall, kShellBottom, -kHalfWidth}, {half, kRoofLine, kHalfWidth});
        mb.box(m.dark, {half, -0.7f, -0.4f}, {half + 0.01f, 1.2f, 0.4f});
    }
    mb.box(m.body, {-half, kShellBottom, -kHalfWidth}, {-half + kWall, kRoofLine, kHalfWidth});
    mb.box(m.interior, {-half + kWall, kShellBottom, -inner}, {-half + kWall + 0.01f, kRoofLine, inner});
    mb.box(m.dark, {-half - 0.01f, -0.7f, -0.4f}, {-half, 1.2f, 0.4f});
}

void cabInterior(MeshBuilder& mb, const Materials& m, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float back = half - kCabLength;
    const float inner = kHalfWidth - kWall - 0.01f;
    // Partition to the saloon, with its door opening.
    mb.box(m.interior, {back - kWall, kShellBottom, -inner}, {back, kRoofLine, -0.45f});
    mb.box(m.interior, {back - kWall, kShellBottom, 0.45f}, {back, kRoofLine, inner});
    mb.box(m.interior, {back - kWall, 1.2f, -0.45f}, {back, kRoofLine, 0.45f});
    // Desk across the cab, a sloping panel with dials, and the driver's seat.
    mb.box(m.desk, {half - 0.95f, kFloor, -inner}, {half - 0.15f, 0.1f, inner});
    mb.boxAt(m.desk, {half - 0.62f, 0.2f, 0.0f}, {0.6f, 0.06f, 2.4f}, {0, 0, -18.0f});
    // Gauges on the far edge of the panel, and a small screen.
    for (int i = 0; i < 5; ++i) {
        const float z = 0.8f - 0.32f * static_cast<float>(i);
        mb.cylinder(i == 2 ? m.dialRed : m.dial, {half - 0.38f, 0.31f, z}, 0.045f, 0.015f, 1, 12);
    }
    mb.box(m.dark, {half - 0.36f, 0.22f, -0.95f}, {half - 0.24f, 0.38f, -0.6f});
    mb.box(m.seats, {half - 1.7f, kFloor + 0.25f, 0.05f}, {half - 1.2f, -0.3f, 0.65f});
    mb.box(m.seats, {half - 1.75f, -0.3f, 0.05f}, {half - 1.65f, 0.45f, 0.65f});
    mb.box(m.under, {half - 1.5f, kFloor, 0.25f}, {half - 1.4f, kFloor + 0.25f, 0.45f});
    // A lamp over the cab.
    mb.box(m.lamp, {half - 1.3f, kRoofLine - 0.13f, -0.25f}, {half - 0.9f, kRoofLine - 0.1f, 0.25f});
}

// The front: its frame round the windscreens, the nose, the lamps.
void front(MeshBuilder& mb, const Materials& m, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float f0 = half - 0.08f;
    const float nose = noseLength(look);
    float glassBottom = 0.3f, glassTop = 1.35f;
    if (look.front == FrontShape::Sloped) glassBottom = 0.2f, glassTop = 1.45f;
    if (look.front == FrontShape::Pointed) glassBottom = 0.1f, glassTop = 1.5f;
    // The front door between the windscreens has a window of its own, as low as theirs, so the driver
    // sees the track close ahead through both.
    if (look.frontDoor) glassBottom = 0.2f, glassTop = 1.3f;
    const float side = 1.12f;
    mb.box(m.mask, {f0, kShellBottom, -kHalfWidth}, {half, glassBottom, kHalfWidth});
    mb.box(m.mask, {f0, glassTop, -kHalfWidth}, {half, kRoofLine, kHalfWidth});
    mb.box(m.mask, {f0, glassBottom, -kHalfWidth}, {half, glassTop, -side});
    mb.box(m.mask, {f0, glassBottom, side}, {half, glassTop, kHalfWidth});
    if (look.front == FrontShape::Flat && !look.oneWindscreen && !look.frontDoor)
        mb.box(m.mask, {f0, glassBottom, -0.09f}, {half, glassTop, 0.09f});
    if (look.frontDoor) {
        // The door's two narrow posts and a rail across it at the driver's knee height, under his eye line.
        for (float z : {-kDoorPost, kDoorPost})
            mb.box(m.mask, {f0, glassBottom, z - 0.04f}, {half, glassTop, z + 0.04f});
        mb.box(m.mask, {f0, glassBottom, -kDoorPost}, {half, glassBottom + 0.05f, kDoorPost});
    }
    mb.box(m.roof, {half - 0.3f, kRoofLine, -kHalfWidth + 0.25f}, {half, kRoofTop - 0.05f, kHalfWidth - 0.25f});

    // The nose ahead of the body.
    if (look.front == FrontShape::Sloped) {
        mb.box(m.mask, {half, kShellBottom, -kHalfWidth + 0.1f}, {half + nose, glassBottom, kHalfWidth - 0.1f});
        mb.boxAt(m.mask, {half + nose * 0.45f, glassTop + 0.05f, 0}, {0.45f, 0.1f, 2.6f}, {0, 0, -35.0f});
    } else if (look.front == FrontShape::Pointed) {
        mb.box(m.mask, {half, kShellBottom, -kHalfWidth + 0.15f}, {half + nose, -0.45f, kHalfWidth - 0.15f});
        mb.box(m.mask, {half, -0.45f, -kHalfWidth + 0.25f}, {half + nose * 0.6f, glassBottom, kHalfWidth - 0.25f});
        // A raked visor over the windscreen, clear of the driver's view.
        mb.boxAt(m.mask, {half + nose * 0.25f, glassTop + 0.08f, 0}, {0.5f, 0.08f, 2.5f}, {0, 0, -30.0f});
        // A red band round the nose.
        mb.box(m.stripe, {half + nose * 0.6f, -0.5f, -kHalfWidth + 0.24f},
               {half + nose + 0.01f, -0.38f, kHalfWidth - 0.24f});
    }
    const float face = half + (look.front == FrontShape::Pointed  ? nose
                               : look.front == FrontShape::Sloped ? nose
                                                                  : 0.0f);
    if (look.front == FrontShape::Flat) {
        // Buffer beam and a front door outline on the older fronts.
        mb.box(m.under, {half, -1.15f, -kHalfWidth + 0.1f}, {half + 0.12f, -0.95f, kHalfWidth - 0.1f});
        if (look.frontDoor)
            mb.box(m.dark, {half, glassBottom - 0.9f, -kDoorPost + 0.06f},
                   {half + 0.01f, glassBottom - 0.05f, kDoorPost - 0.06f});
    }
    if (look.routeBoard) mb.box(m.board, {half, glassTop + 0.05f, -0.5f}, {half + 0.02f, glassTop + 0.22f, 0.5f});

    switch (look.lamps) {
        case LampLayout::LowPair:
            for (float z : {-0.85f, 0.85f}) {
                mb.cylinder(m.head, {face + 0.03f, -0.5f, z}, 0.12f, 0.06f, 0, 14);
                mb.cylinder(m.tail, {face + 0.03f, -0.5f, z * 1.28f}, 0.07f, 0.06f, 0, 10);
            }
            break;
        case LampLayout::HighPair:
            for (float z : {-0.72f, 0.72f})
                mb.cylinder(m.head, {face + 0.03f, glassTop + 0.17f, z}, 0.1f, 0.06f, 0, 14);
            for (float z : {-1.05f, 1.05f}) mb.cylinder(m.tail, {face + 0.03f, -0.55f, z}, 0.08f, 0.06f, 0, 10);
            break;
        case LampLayout::LowStrips:
            for (float z : {-0.78f, 0.78f}) {
                mb.box(m.head, {face, -0.58f, z - 0.3f}, {face + 0.03f, -0.48f, z + 0.3f});
                mb.box(m.tail, {face, -0.72f, z - 0.3f}, {face + 0.03f, -0.66f, z + 0.3f});
            }
            break;
        case LampLayout::Cluster:
            for (float z : {-0.95f, 0.95f}) {
                mb.box(m.dark, {face, -0.42f, z - 0.2f}, {face + 0.02f, -0.18f, z + 0.2f});
                mb.cylinder(m.head, {face + 0.04f, -0.3f, z - 0.08f}, 0.07f, 0.04f, 0, 10);
                mb.cylinder(m.tail, {face + 0.04f, -0.3f, z + 0.1f}, 0.05f, 0.04f, 0, 10);
            }
            break;
    }
}

// One car's transform on the start position, and the model frame inside it.
struct CarFrames {
    Vec3 startPosition;  // of the car object, in the train root's frame
    Quat startRotation;
    Vec3 modelPosition;  // of the model frame, in the car object's frame
    Quat modelRotation;
};

CarFrames framesOf(std::string_view id, bool head) {
    const auto* p = game::Control_angar::placementOf(id);
    const float b = p ? p->b : 0.21f;
    const float c = p ? p->c : lookOf(id).length + 0.6f;
    const Vec3 parent = head ? Vec3(0, -b, 0) : Vec3(-c, -b, 0);
    Vec3 own(0.0f);
    Quat rot = engine::eulerDegrees(0, 180, 0);
    if (p) {
        const Quat tableRotation = engine::eulerDegrees(p->rotation);
        own = head ? p->headPosition : p->secondPosition;
        const auto& r = head ? p->headRotation : p->secondRotation;
        rot = r ? engine::eulerDegrees(*r) : tableRotation;
    }
    // Where the model should be in the root's frame: centred on its place, rail at the common height,
    // the second car turned round so that its cab closes the train at the back.
    const Vec3 modelInRoot = head ? Vec3(0, -0.21f, 0) : Vec3(-c, -0.21f, 0);
    const Quat modelRotInRoot = head ? Quat(1, 0, 0, 0) : engine::eulerDegrees(0, 180, 0);
    CarFrames f;
    f.startPosition = parent + own;
    f.startRotation = rot;
    const Quat inv = glm::inverse(rot);
    f.modelPosition = inv * (modelInRoot - f.startPosition);
    f.modelRotation = glm::normalize(inv * modelRotInRoot);
    return f;
}

GameObject& modelFrame(GameObject& car, const CarFrames& f, std::string name) {
    GameObject& o = car.createChild(std::move(name));
    o.setLocalPosition(f.modelPosition);
    o.setLocalRotation(f.modelRotation);
    return o;
}

// A named direct child of the car placed by model-frame coordinates.
GameObject& partAt(GameObject& car, const CarFrames& f, std::string name, Vec3 modelPos, Quat modelRot) {
    GameObject& o = car.createChild(std::move(name));
    o.setLocalPosition(f.modelPosition + f.modelRotation * modelPos);
    o.setLocalRotation(glm::normalize(f.modelRotation * modelRot));
    return o;
}

// Two door leaves per door along one side; the animator opens them by sliding them apart.
engine::Animator* doorSide(GameObject& car, const CarFrames& f, const Materials& m, const TrainLook& look,
                           std::string name, int side, bool animated) {
    GameObject& doors = modelFrame(car, f, std::move(name));
    const float s = static_cast<float>(side);
    const float z = s * (kHalfWidth + 0.03f);
    engine::AnimationState open, close;
    int n = 0;
    for (float d : doorCentres(look)) {
        for (int leaf = -1; leaf <= 1; leaf += 2) {
            const float l = static_cast<float>(leaf);
            const std::string leafName = "leaf_" + std::to_string(n++);
            const Vec3 shut(d + l * kDoorWidth * 0.25f, (kFloor + kDoorTop) * 0.5f, z);
            const Vec3 wide = shut + Vec3(l * kDoorSlide, 0, 0);
            GameObject& leafObject =
                kit::box(doors, leafName, {kDoorWidth * 0.5f - 0.01f, kDoorTop - kFloor, 0.05f}, m.door, shut);
            kit::box(leafObject, "glass", {0.36f, 0.85f, 0.01f}, m.dark, {0, 0.45f, s * 0.03f});
            const float sy = look.stripeY - (kFloor + kDoorTop) * 0.5f;
            if (look.stripeY > kFloor && look.stripeY < kDoorTop)
                kit::box(leafObject, "stripe", {kDoorWidth * 0.5f - 0.01f, look.stripeHeight, 0.01f}, m.stripe,
                         {0, sy, s * 0.03f});
            open.tracks.push_back({leafName, {{0.0f, shut, {}}, {kDoorTime, wide, {}}}});
            close.tracks.push_back({leafName, {{0.0f, wide, {}}, {kDoorTime, shut, {}}}});
        }
    }
    if (!animated) return nullptr;
    auto& animator = doors.addComponent<engine::Animator>();
    animator.addState(std::string(game::kDoorsOpenState), std::move(open));
    animator.addState(std::string(game::kDoorsCloseState), std::move(close));
    return &animator;
}

// The driver's eye, moved from its usual place just as far as the camera set-up's two ends need to stay
// in the cab: the set-up moves the camera by the train's offsets along the car object's own axes.
Vec3 eyeIn(std::string_view id, const CarFrames& f, float half) {
    Vec3 eye(half - kEyeBack, kEyeHeight, kEyeSide);
    const game::TrainInfo* t = game::trainInfo(id);
    if (!t) return eye;
    const CabSpace room = cabSpaceOf(id);
    const Quat toModel = glm::inverse(f.modelRotation);
    const Vec3 a = toModel * t->cameraToRight;
    const Vec3 b = toModel * t->cameraToLeft;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min({a[i], b[i], 0.0f});
        const float hi = std::max({a[i], b[i], 0.0f});
        if (eye[i] + hi > room.max[i]) eye[i] = room.max[i] - hi;
        if (eye[i] + lo < room.min[i]) eye[i] = room.min[i] - lo;
    }
    return eye;
}

engine::Camera& trainCamera(GameObject& o) {
    auto& cam = o.addComponent<engine::Camera>();
    cam.depth = kTrainCameraDepth;
    cam.fieldOfView = 70.0f;
    cam.nearClip = 0.05f;
    cam.background = {0.02f, 0.02f, 0.03f, 1};
    auto& look = o.addComponent<engine::DragLook>();
    look.minPitch = -35.0f;
    look.maxPitch = 35.0f;
    look.minYaw = -110.0f;
    look.maxYaw = 110.0f;
    look.setEnabled(false);
    o.setActive(false);
    return cam;
}

// The controller handle on the desk. Its parent frame is chosen so that the handle's poses of the
// motion component (rotations and positions along the car's x) land on the desk.
GameObject* controllerHandle(GameObject& car, const CarFrames& f, const Materials& m, const TrainLook& look,
                             std::string_view name, game::HandleKind kind) {
    if (kind == game::HandleKind::None) return nullptr;
    const float half = look.length * 0.5f;
    const Vec3 desk(half - 0.6f, 0.3f, 0.75f);
    // The car object's own axes, with the origin on the desk.
    GameObject& mount = car.createChild(kControllerMount);
    mount.setLocalPosition(f.modelPosition + f.modelRotation * desk);
    GameObject* handle = nullptr;
    auto lever = [&](GameObject& h, Vec3 stem) {
        kit::box(h, "lever", {0.05f, 0.05f, 0.05f}, m.metal, stem * 0.5f);
        auto& knob = kit::box(h, "knob", {0.09f, 0.09f, 0.09f}, m.under, stem);
        (void)knob;
    };
    if (kind == game::HandleKind::TurnAboutZ) {
        handle = &mount.createChild(std::string(name));
        lever(*handle, {0, 0.22f, 0});
    } else if (kind == game::HandleKind::EulerAngles) {
        handle = &mount.createChild(std::string(name));
        handle->setLocalEulerAngles({-180, 32.3f, -14.691f});
        // Turned over by its pose, so the arm is built below the pivot.
        lever(*handle, {0.2f, -0.06f, 0});
    } else {
        // Sliding handles: the pose sets local x (and y) around -9.5; the model rests where neutral puts it.
        const engine::Vec2 neutral = game::train_controller::neutralSlide(kind);
        GameObject& slide = mount.createChild(kSlideFrame);
        slide.setLocalPosition({-neutral.x, -neutral.y, 0.0f});
        handle = &slide.createChild(std::string(name));
        handle->setLocalPosition({neutral.x, neutral.y, 0.0f});
        lever(*handle, {0, 0.18f, 0});
    }
    kit::box(mount, "controller_base", {0.25f, 0.06f, 0.25f}, m.under, {0, -0.02f, 0});
    return handle;
}

void lightsAndGlow(GameObject& car, const CarFrames& f, const Materials& m, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float face = half + noseLength(look);
    GameObject& cabLight = partAt(car, f, std::string(game::kCabLightName), {half - 1.1f, 1.4f, 0}, Quat(1, 0, 0, 0));
    auto& cl = cabLight.addComponent<engine::Light>();
    cl.type = engine::Light::Type::Point;
    cl.color = {1, 0.95f, 0.85f, 1};
    cl.intensity = 1.2f;
    cl.range = 3.0f;
    cl.setEnabled(false);
    // The head light shines ahead along the model's +x.
    GameObject& headLight =
        partAt(car, f, std::string(game::kHeadLightName), {face + 0.1f, -0.4f, 0}, engine::eulerDegrees(8, 90, 0));
    auto& hl = headLight.addComponent<engine::Light>();
    hl.type = engine::Light::Type::Spot;
    hl.color = {1, 0.96f, 0.85f, 1};
    hl.intensity = 2.0f;
    hl.range = 60.0f;
    hl.spotAngle = 50.0f;
    hl.setEnabled(false);
    // The pool of light on the track ahead.
    GameObject& glow =
        partAt(car, f, std::string(game::kHeadLightGlowName), {face + 5.0f, kRail + 0.03f, 0}, Quat(1, 0, 0, 0));
    glow.addComponent<engine::MeshRenderer>(engine::shapes::plane(8.0f, 2.6f), std::vector<MaterialPtr>{m.glow});
    glow.setActive(false);
}

// A side mirror by the cab: a small reflecting pane and the camera it reflects.
void sideMirror(GameObject& car, const CarFrames& f, const Materials& m, std::string_view id, const TrainLook& look) {
    const float half = look.length * 0.5f;
    GameObject& mirror = partAt(car, f, "cab_mirror", {half - 0.4f, 1.0f, kHalfWidth + 0.25f}, Quat(1, 0, 0, 0));
    kit::box(mirror, "arm", {0.05f, 0.05f, 0.25f}, m.under, {0, 0, -0.12f});
    auto cube = std::make_shared<engine::Cubemap>(64);
    auto pane = kit::material(std::string(id) + "_mirror_pane", {0.85f, 0.9f, 0.95f, 1});
    pane->smoothness = 1.0f;
    pane->reflection = cube;
    kit::box(mirror, "pane", {0.03f, 0.35f, 0.22f}, pane, {0, 0, 0});
    GameObject& eye = mirror.createChild("mirror_camera");
    eye.setLocalEulerAngles({0, -90, 0});
    auto& cam = eye.addComponent<engine::Camera>();
    cam.setEnabled(false);  // renders into the mirror only, never to the screen
    auto& z = mirror.addComponent<game::zerkalo>();
    z.main_camera = &cam;
    z.c_map = cube;
    (void)m;
}

GameObject& buildCar(GameObject& parent, std::string_view id, bool head, Vec3 rootPosition, Quat rootRotation,
                     const Materials& m, const TrainLook& look, BuiltTrain& out) {
    const game::TrainInfo* names = game::trainInfo(id);
    const std::string carName =
        head ? std::string(names ? names->trainObject : id) : std::string(names ? names->trainObject : id) + "_car2";
    GameObject& car = parent.createChild(carName);
    const CarFrames f = framesOf(id, head);
    car.setLocalPosition(rootPosition + rootRotation * f.startPosition);
    car.setLocalRotation(glm::normalize(rootRotation * f.startRotation));

    MeshBuilder mb;
    sideWalls(mb, m, look, true);
    roofAndUnderframe(mb, m, look);
    saloon(mb, m, look, true);
    cabInterior(mb, m, look);
    front(mb, m, look);
    GameObject& frame = modelFrame(car, f, kModelFrameName);
    mb.build(frame, "body");
    const auto centres = bogieCentres(look);
    for (size_t i = 0; i < centres.size(); ++i)
        bogie(partAt(car, f, std::string(game::kBogieNames[i]), {centres[i], kRail, 0}, Quat(1, 0, 0, 0)), m);

    // The second car's doors open and close with the head car's, which the cab panel plays.
    const std::string left = head && names ? std::string(names->leftDoors) : "doors_left";
    const std::string right = head && names ? std::string(names->rightDoors) : "doors_right";
    out.leftDoors[head ? 0 : 1] = doorSide(car, f, m, look, left, 1, true);
    out.rightDoors[head ? 0 : 1] = doorSide(car, f, m, look, right, -1, true);
    if (!head) return car;
    lightsAndGlow(car, f, m, look);

    const float half = look.length * 0.5f;
    // The driver's eye, looking ahead through the windscreen.
    GameObject& cab = partAt(car, f, std::string(names ? names->cabCamera : "cab_cam"), eyeIn(id, f, half),
                             engine::eulerDegrees(6, 90, 0));
    trainCamera(cab);
    // Standing in the saloon, looking down its length.
    GameObject& salon = partAt(car, f, std::string(names ? names->salonCamera : "salon_cam"),
                               {half - kCabLength - 0.8f, 0.85f, 0.0f}, engine::eulerDegrees(4, -90, 0));
    trainCamera(salon);
    out.cabCamera = &cab;
    out.salonCamera = &salon;
    out.handle = names ? controllerHandle(car, f, m, look, names->handle, names->handleKind) : nullptr;
    sideMirror(car, f, m, id, look);
    return car;
}

}  // namespace

CabSpace cabSpaceOf(std::string_view id) {
    const float half = lookOf(id).length * 0.5f;
    const float inner = kHalfWidth - kWall - kEyeMargin;
    // From the partition to the saloon to the windscreen's inner face, floor to ceiling.
    return {{half - kCabLength + kEyeMargin, kFloor + kEyeMargin, -inner},
            {half - 0.08f - kEyeMargin, kRoofLine - kEyeMargin, inner}};
}

BuiltTrain buildTrain(GameObject& parent, std::string_view id, Vec3 rootPosition, Quat rootRotation) {
    const TrainLook& look = lookOf(id);
    const Materials m = materialsFor(id, look);
    BuiltTrain out;
    out.head = &buildCar(parent, id, true, rootPosition, rootRotation, m, look, out);
    out.second = &buildCar(parent, id, false, rootPosition, rootRotation, m, look, out);
    out.leftDoors[0]->linked.push_back(out.leftDoors[1]);
    out.rightDoors[0]->linked.push_back(out.rightDoors[1]);
    return out;
}

GameObject* controllerHandleOf(GameObject& headCar, const game::TrainInfo& train) {
    switch (train.handleKind) {
        case game::HandleKind::None:
            return nullptr;
        case game::HandleKind::TurnAboutZ:
        case game::HandleKind::EulerAngles:
            return headCar.find(std::string(kControllerMount) + "/" + std::string(train.handle));
        case game::HandleKind::SlideXY:
        case game::HandleKind::SlideX:
            return headCar.find(std::string(kControllerMount) + "/" + kSlideFrame + "/" + std::string(train.handle));
    }
    return nullptr;
}

}  // namespace content::trains
