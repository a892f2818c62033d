// The driver's cab behind the windscreen: the partition, the desk with its dials, the seat.
#include "content/trains/cab_interior.h"

namespace content::trains::car {

using engine::Vec3;
using kit::Axis;

void addCab(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p) {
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

}  // namespace content::trains::car
