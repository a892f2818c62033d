// The saloon and the cab inside the body.
#include "content/trains/car_interior.h"

#include <algorithm>

#include "content/trains/car_body.h"

namespace content::trains::car {

using engine::Vec3;
using kit::Axis;

namespace {

// The lining between two heights from x0 to x1 on one side, facing into the car, up to the ceiling.
constexpr float kCeiling = kRoofLine - 0.1f;
void lining(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look, float y0, float y1, float x0, float x1,
            int side) {
    sideBand(mb, p.interior, between(insideProfile(look), y0, std::min(y1, kCeiling)), x0, x1, side, true);
}

void walls(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const SideLayout layout = sideLayout(look);
    for (int side : {-1, 1}) {
        lining(mb, p, look, unbrokenFrom(look), kCeiling, -half, half, side);
        sidePanels(
            look, layout, [&](float y0, float y1, float x0, float x1) { lining(mb, p, look, y0, y1, x0, x1, side); },
            [](float, float) {});
    }
}

void saloon(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float end = half - kCabLength;
    const float inner = kHalfWidth - kWall - 0.01f;
    mb.gridBox(p.floor, {-half + kWall, kShellBottom, -inner}, {half - 0.02f, kFloor, inner}, 0.7f);
    mb.gridBox(p.ceiling, {-half + kWall, kCeiling, -inner}, {half - 0.08f, kRoofLine, inner}, 0.7f);
    // The end wall's inside, with the gangway door's window.
    mb.extrude(p.interior, outline(look, kFloor, kCeiling), {{-half + kWall, 0, 0}, {-half + kWall + 0.01f, 0, 0}});
    mb.quad(p.glass, {-half + kWall + 0.012f, -0.1f, 0.3f}, {-half + kWall + 0.012f, -0.1f, -0.3f},
            {-half + kWall + 0.012f, 1.15f, -0.3f}, {-half + kWall + 0.012f, 1.15f, 0.3f}, {1, 0, 0});
    // Lamp strips along the ceiling.
    for (float z : {-0.55f, 0.55f})
        mb.box(p.lamp, {-half + 0.6f, kCeiling - 0.03f, z - 0.08f}, {end - 0.4f, kCeiling, z + 0.08f});
    // Benches between the doors, along both walls: a cushion, a back and the frame under them.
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
        for (float s : {-1.0f, 1.0f}) {
            const float wall = s * (inner - 0.02f);
            mb.roundedBox(p.seats, {(b0 + b1) * 0.5f, -0.4f, wall - s * 0.26f}, {b1 - b0, 0.12f, 0.48f}, 0.05f, 1);
            mb.roundedBox(p.seats, {(b0 + b1) * 0.5f, -0.05f, wall - s * 0.06f}, {b1 - b0, 0.6f, 0.1f}, 0.04f, 1);
            mb.box(p.under, {b0 + 0.05f, kFloor, wall - s * 0.46f}, {b1 - 0.05f, -0.46f, wall - s * 0.42f});
        }
    }
    // Poles at the doors and hand rails along the ceiling.
    for (float d : doors)
        for (float z : {-0.45f, 0.45f})
            mb.cylinder(p.metal, {d, (kFloor + kCeiling) * 0.5f, z}, 0.025f, kCeiling - kFloor, Axis::Y, 8);
    for (float z : {-0.6f, 0.6f})
        mb.cylinder(p.metal, {(-half + end) * 0.5f, 1.3f, z}, 0.02f, end + half - 0.6f, Axis::X, 8);
}

void cab(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float back = half - kCabLength;
    const float inner = kHalfWidth - kWall - 0.01f;
    // The partition to the saloon, with its door opening.
    mb.box(p.interior, {back - kWall, kFloor, -inner}, {back, kCeiling, -0.45f});
    mb.box(p.interior, {back - kWall, kFloor, 0.45f}, {back, kCeiling, inner});
    mb.box(p.interior, {back - kWall, 1.2f, -0.45f}, {back, kCeiling, 0.45f});
    // The desk across the cab, its sloping panel with dials and a small screen, and the driver's seat.
    mb.bevelledBox(p.desk, {half - 0.55f, (kFloor + 0.1f) * 0.5f, 0}, {0.8f, 0.1f - kFloor, 2 * inner}, 0.03f);
    mb.bevelledBox(p.desk, {half - 0.62f, 0.2f, 0.0f}, {0.6f, 0.06f, 2.4f}, 0.02f, {0, 0, -18.0f});
    for (int i = 0; i < 5; ++i) {
        const float z = 0.8f - 0.32f * static_cast<float>(i);
        mb.cylinder(i == 2 ? p.dialRed : p.dial, {half - 0.38f, 0.31f, z}, 0.045f, 0.015f, Axis::Y, 12);
        mb.lathe(p.metal, {{0.045f, 0.0f}, {0.058f, 0.0f}, {0.058f, 0.02f}, {0.045f, 0.022f}}, {half - 0.38f, 0.3f, z},
                 Axis::Y, 12);
    }
    mb.box(p.dark, {half - 0.36f, 0.22f, -0.95f}, {half - 0.24f, 0.38f, -0.6f});
    mb.roundedBox(p.seats, {half - 1.45f, kFloor + 0.4f, 0.35f}, {0.5f, 0.12f, 0.6f}, 0.04f, 1);
    mb.roundedBox(p.seats, {half - 1.7f, 0.08f, 0.35f}, {0.1f, 0.75f, 0.6f}, 0.04f, 1);
    mb.cylinder(p.metal, {half - 1.45f, kFloor + 0.17f, 0.35f}, 0.04f, 0.34f, Axis::Y, 8);
    // A lamp over the cab.
    mb.box(p.lamp, {half - 1.3f, kCeiling - 0.03f, -0.25f}, {half - 0.9f, kCeiling, 0.25f});
}

}  // namespace

void addInterior(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    walls(mb, p, look);
    saloon(mb, p, look);
    cab(mb, p, look);
}

}  // namespace content::trains::car
