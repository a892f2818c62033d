// The walls' lining inside a car.
#include "content/trains/car_interior.h"

#include <algorithm>

#include "content/trains/car_body.h"

namespace content::trains::car {

using engine::Vec3;
using kit::Axis;

namespace {

// The lining between two heights from x0 to x1 on one side, facing into the car, up to the ceiling.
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

}  // namespace

void addInterior(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    walls(mb, p, look);
}

}  // namespace content::trains::car
