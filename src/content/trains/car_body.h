// The outside of a car's body: the sides swept from the car's cross-section, in the livery's bands, with
// the side windows set in and the door openings cut; the roof over them; skirts or the side sills; the
// gangway end. The cab's front is car_front's, the running gear car_running_gear's.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/trains/car_shape.h"

namespace content::trains::car {

void addBody(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p);

// One side (-1 the right at -z, +1 the left at +z) of a rising profile, swept from x0 to x1 along the
// car, facing out of the car or, with inward, into it.
void sideBand(kit::MeshBuilder& mb, const kit::Paint& paint, const std::vector<Vec2>& rising, float x0, float x1,
              int side, bool inward = false);

// The spans along the car between the doors, and the side windows' spans within them (the cab's
// side window included), from the gangway end to the cab.
struct SideLayout {
    std::vector<std::pair<float, float>> walls, doors, windows;
};
SideLayout sideLayout(const TrainLook& look);

// The height over which a side runs unbroken from end to end, above every window and doorway.
float unbrokenFrom(const TrainLook& look);

// The panels of a side round its windows and doorways, between the floor and unbrokenFrom: under
// and over the windows of each wall and the piers between them, and over each doorway. Calls
// panel(y0, y1, x0, x1) for each, and window(x0, x1) for each window.
template <class Panel, class Window>
void sidePanels(const TrainLook& look, const SideLayout& layout, const Panel& panel, const Window& window) {
    const float top = unbrokenFrom(look);
    for (auto [w0, w1] : layout.walls) {
        panel(kFloor, kWindowBottom, w0, w1);
        panel(look.windowTop, top, w0, w1);
        float x = w0;
        for (auto [g0, g1] : layout.windows) {
            if (g0 < w0 || g1 > w1) continue;
            panel(kWindowBottom, look.windowTop, x, g0);
            window(g0, g1);
            x = g1;
        }
        panel(kWindowBottom, look.windowTop, x, w1);
    }
    for (auto [d0, d1] : layout.doors) panel(kDoorTop, top, d0, d1);
}

}  // namespace content::trains::car
