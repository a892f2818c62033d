// The saloon's furniture: the floor and ceiling, the benches, poles, hand rails and lamps.
#include "content/trains/saloon_interior.h"

#include "content/trains/car_body.h"

namespace content::trains::car {

using engine::Vec3;
using kit::Axis;

void addSaloon(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p) {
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

}  // namespace content::trains::car
