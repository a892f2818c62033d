// Door leaves as a panel round a window, built face by face so that the window is open both ways.
#include "content/trains/car_doors.h"

#include <algorithm>

#include "content/trains/car_body.h"

namespace content::trains::car {

using engine::Vec3;

namespace {

constexpr float kWindowWidth = 0.36f, kWindowHeight = 0.85f, kWindowRise = 0.45f;
constexpr float kSeam = 0.015f;

struct Rect {
    float x0, y0, x1, y1;
};

// The leaf's face less its window: four rectangles round the opening.
std::vector<Rect> faceAround(const Rect& leaf, const Rect& window) {
    return {{leaf.x0, leaf.y0, leaf.x1, window.y0},
            {leaf.x0, window.y1, leaf.x1, leaf.y1},
            {leaf.x0, window.y0, window.x0, window.y1},
            {window.x1, window.y0, leaf.x1, window.y1}};
}

void face(kit::MeshBuilder& mb, const kit::Paint& p, const Rect& r, float z, float s) {
    mb.quad(p, {r.x0, r.y0, z}, {r.x1, r.y0, z}, {r.x1, r.y1, z}, {r.x0, r.y1, z}, {0, 0, s});
}

}  // namespace

kit::MeshBuilder::Built leafOf(const TrainLook& look, const Paints& p, int side) {
    const float s = static_cast<float>(side);
    const float w = kLeafWidth * 0.5f, h = kLeafHeight * 0.5f, t = kLeafThickness * 0.5f;
    const Rect leaf{-w, -h, w, h};
    const Rect window{-kWindowWidth * 0.5f, kWindowRise - kWindowHeight * 0.5f, kWindowWidth * 0.5f,
                      kWindowRise + kWindowHeight * 0.5f};
    kit::MeshBuilder mb("door_leaf");
    const kit::Paint inside = p.door.tinted(look.interior);
    // Near by, the panel round an open window, seen through both ways.
    mb.setDetail(kit::MeshBuilder::Detail::NearOnly);
    for (const Rect& r : faceAround(leaf, window)) {
        face(mb, p.door, r, s * t, s);
        face(mb, inside, r, -s * t, -s);
    }
    // The edges: seals at the sides, where the leaves meet each other and the frame.
    mb.quad(p.rubber, {-w, -h, t}, {-w, -h, -t}, {-w, h, -t}, {-w, h, t}, {-1, 0, 0});
    mb.quad(p.rubber, {w, -h, t}, {w, -h, -t}, {w, h, -t}, {w, h, t}, {1, 0, 0});
    mb.quad(p.door, {-w, h, t}, {w, h, t}, {w, h, -t}, {-w, h, -t}, {0, 1, 0});
    mb.quad(p.door, {-w, -h, t}, {w, -h, t}, {w, -h, -t}, {-w, -h, -t}, {0, -1, 0});
    // The window's reveals, and its glass in the middle of the leaf.
    const Rect& g = window;
    mb.quad(p.rubber, {g.x0, g.y0, t}, {g.x0, g.y0, -t}, {g.x0, g.y1, -t}, {g.x0, g.y1, t}, {1, 0, 0});
    mb.quad(p.rubber, {g.x1, g.y0, t}, {g.x1, g.y0, -t}, {g.x1, g.y1, -t}, {g.x1, g.y1, t}, {-1, 0, 0});
    mb.quad(p.rubber, {g.x0, g.y0, t}, {g.x1, g.y0, t}, {g.x1, g.y0, -t}, {g.x0, g.y0, -t}, {0, 1, 0});
    mb.quad(p.rubber, {g.x0, g.y1, t}, {g.x1, g.y1, t}, {g.x1, g.y1, -t}, {g.x0, g.y1, -t}, {0, -1, 0});
    face(mb, p.glass, g, 0.0f, s);
    // From afar, a plain panel with the glass on its face.
    mb.setDetail(kit::MeshBuilder::Detail::FarOnly);
    mb.box(p.door, {-w, -h, -t}, {w, h, t});
    face(mb, p.glass, g, s * (t + 0.001f), s);
    mb.setDetail(kit::MeshBuilder::Detail::Both);
    // The seals seen from outside, a little proud of the face, and the stripe where it crosses.
    const float proud = s * (t + 0.002f);
    face(mb, p.rubber, {-w, -h, -w + kSeam, h}, proud, s);
    face(mb, p.rubber, {w - kSeam, -h, w, h}, proud, s);
    const float centre = (kFloor + kDoorTop) * 0.5f;
    const float sy0 = look.stripeY - look.stripeHeight * 0.5f - centre, sy1 = sy0 + look.stripeHeight;
    if (sy1 > -h && sy0 < h)
        for (const Rect& r : faceAround({-w + kSeam, -h, w - kSeam, h}, window)) {
            const Rect band{r.x0, std::max(r.y0, sy0), r.x1, std::min(r.y1, sy1)};
            if (band.y1 > band.y0 + 1e-3f && band.x1 > band.x0 + 1e-3f) face(mb, p.stripe, band, proud, s);
        }
    return mb.finish();
}

void addClosedDoors(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    const float centre = (kFloor + kDoorTop) * 0.5f;
    const float y0 = kFloor, y1 = kDoorTop;
    for (auto [d0, d1] : sideLayout(look).doors)
        for (float s : {-1.0f, 1.0f}) {
            // Just inside the leaves' faces, which cover them while both are drawn.
            const float z = s * (kHalfWidth + kLeafOut + kLeafThickness * 0.25f);
            mb.quad(p.door, {d0, y0, z}, {d1, y0, z}, {d1, y1, z}, {d0, y1, z}, {0, 0, s});
            const float mid = (d0 + d1) * 0.5f, gz = z + s * 0.002f;
            for (float c : {mid - kDoorWidth * 0.25f, mid + kDoorWidth * 0.25f}) {
                const float wy0 = centre + kWindowRise - kWindowHeight * 0.5f, wy1 = wy0 + kWindowHeight;
                mb.quad(p.glass, {c - kWindowWidth * 0.5f, wy0, gz}, {c + kWindowWidth * 0.5f, wy0, gz},
                        {c + kWindowWidth * 0.5f, wy1, gz}, {c - kWindowWidth * 0.5f, wy1, gz}, {0, 0, s});
            }
            mb.quad(p.rubber, {mid - 0.01f, y0, gz}, {mid + 0.01f, y0, gz}, {mid + 0.01f, y1, gz},
                    {mid - 0.01f, y1, gz}, {0, 0, s});
        }
}

}  // namespace content::trains::car
