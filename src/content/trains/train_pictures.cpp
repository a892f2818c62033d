// Drawing the carousel's pictures.
#include "content/trains/train_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/trains/train_looks.h"

namespace content::trains {

using engine::Color;
using engine::Texture;
using engine::TexturePtr;

namespace {

// Pixel rows run from the top of the picture down.
void rect(Texture& t, float x0, float y0, float x1, float y1, Color c) {
    // Coordinates are fractions of the picture's width and height. Each edge is rounded on its own
    // instead of rounding a width, so two rectangles given the same edge meet without a gap or
    // overlap.
    const int w = t.width(), h = t.height();
    const int px0 = static_cast<int>(std::lround(x0 * static_cast<float>(w)));
    const int py0 = static_cast<int>(std::lround(y0 * static_cast<float>(h)));
    const int px1 = static_cast<int>(std::lround(x1 * static_cast<float>(w)));
    const int py1 = static_cast<int>(std::lround(y1 * static_cast<float>(h)));
    // The floor of 1 keeps a thin or even inverted span visible as one pixel. A strip from 0.44 to
    // 0.455 on 128 columns rounds to 56 and 58, so it is two pixels wide.
    t.fillRect(px0, py0, std::max(1, px1 - px0), std::max(1, py1 - py0), c);
}

// Scans the whole picture and tests pixel centres, so a disc reaching over the border is simply
// cut off there. The radius is a fraction of the width: 0.045 on 128 columns is 5.76 pixels.
void disc(Texture& t, float cx, float cy, float r, Color c) {
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Both offsets are brought to fractions of the width; without the h / w factor on dy
            // (0.75 for 128 by 96) the disc would come out as an ellipse.
            const float dx = (static_cast<float>(x) + 0.5f) / w - cx,
                        dy = ((static_cast<float>(y) + 0.5f) / h - cy) * h / w;
            if (dx * dx + dy * dy <= r * r) t.setPixel(x, y, c);
        }
}

// Works in pixels, unlike the fractional helpers above. Rows grow downwards, so dy is taken as cy
// - y to make the star point up.
bool insideStar(float x, float y, float cx, float cy, float r) {
    // A five-pointed star as the union of its inner pentagon and five point triangles, tested by angle.
    const float dx = x - cx, dy = cy - y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    // The star's edge is never farther out than r, so this changes no result and only spares the
    // angle work.
    if (dist > r) return false;
    float a = std::atan2(dx, dy);  // 0 at the top point
    const float sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
    // Folds the angle into one sector, -36 to 36 degrees around the nearest point. The added full
    // turn keeps fmod's argument positive, as fmod would otherwise return a negative remainder. At
    // 72 degrees: 72 + 360 + 36 = 468, remainder 36, less 36 gives 0, a point; at 36 degrees the
    // result is -36, a notch.
    a = std::fmod(a + 2.0f * std::numbers::pi_v<float> + sector * 0.5f, sector) - sector * 0.5f;
    const float inner = r * 0.42f;
    // Boundary radius along a line from the point (angle 0, radius r) to the inner corner (half sector, inner).
    const float t = std::fabs(a) / (sector * 0.5f);
    // At t = 0 this gives r and at t = 1 it gives inner. With r = 14, inner is 5.88, and halfway
    // between, at t = 0.5, the edge lies at about 8.28.
    const float edge = r * inner / (inner + (r - inner) * t * 1.0f);
    return dist <= edge;
}

}  // namespace

// Paints back to front, each shape covering what was drawn before it, so the order of the calls is
// part of the picture. An unknown id gets the first train's front, though the texture name still
// carries the id asked for.
TexturePtr cabPicture(std::string_view id) {
    const TrainLook& look = lookOf(id);
    auto t = std::make_shared<Texture>("cab_picture_" + std::string(id), 128, 96);
    t->fill({0.10f, 0.12f, 0.16f, 1});
    // The train's front, as the depot shows it.
    rect(*t, 0.18f, 0.12f, 0.82f, 0.86f, look.mask);
    // Starts above the mask and overlaps its top from 0.12 to 0.14, so it has to come after the
    // mask.
    rect(*t, 0.18f, 0.08f, 0.82f, 0.14f, look.roof);
    // Only a flat front without the one-windscreen flag gets two panes; other front shapes have a
    // single pane whatever the flag says.
    const bool single = look.front != FrontShape::Flat || look.oneWindscreen;
    const float gTop = look.front == FrontShape::Flat ? 0.22f : 0.18f;
    // A front door shortens the glass even when there is only one pane.
    const float gBottom = look.frontDoor ? 0.42f : 0.5f;
    // Glass reads dark on a light front and light on a black one.
    const float maskLight = 0.3f * look.mask.r + 0.6f * look.mask.g + 0.1f * look.mask.b;
    // A mask of 0.1 in all three channels weighs 0.1 and gets the light glass; one of 0.2 weighs
    // 0.2 and gets the dark glass.
    const Color glass = maskLight < 0.15f ? Color{0.30f, 0.38f, 0.50f, 1} : Color{0.05f, 0.06f, 0.09f, 1};
    if (single) {
        rect(*t, 0.24f, gTop, 0.76f, gBottom, glass);
    } else {
        // This is half the gap between the panes: with a front door the gap runs from 0.43 to
        // 0.57, without one from 0.48 to 0.52.
        const float pillar = look.frontDoor ? 0.07f : 0.02f;
        rect(*t, 0.24f, gTop, 0.5f - pillar, gBottom, glass);
        rect(*t, 0.5f + pillar, gTop, 0.76f, gBottom, glass);
    }
    // Placed relative to the glass, ending 0.02 above it: 0.15 to 0.20 on a flat front, 0.11 to
    // 0.16 on the others, where it covers part of the roof band.
    if (look.routeBoard) rect(*t, 0.4f, gTop - 0.07f, 0.6f, gTop - 0.02f, {1, 0.7f, 0.2f, 1});
    rect(*t, 0.18f, 0.58f, 0.82f, 0.62f, look.stripe);
    const Color lamp{1, 1, 0.85f, 1}, tail{0.95f, 0.15f, 0.1f, 1};
    // There is no default, so a new lamp layout draws no lamps until it has a case here. Positions
    // come in pairs whose x values add up to 1, which keeps the front symmetrical.
    switch (look.lamps) {
        case LampLayout::LowPair:
            disc(*t, 0.32f, 0.72f, 0.045f, lamp), disc(*t, 0.68f, 0.72f, 0.045f, lamp);
            disc(*t, 0.24f, 0.72f, 0.025f, tail), disc(*t, 0.76f, 0.72f, 0.025f, tail);
            break;
        case LampLayout::HighPair:
            // On fronts whose glass starts at 0.18 these lamps reach down over it, so they must be
            // drawn after the glass. Their inner edge at 0.395 just clears the route board, which
            // starts at 0.4.
            disc(*t, 0.36f, 0.16f, 0.035f, lamp), disc(*t, 0.64f, 0.16f, 0.035f, lamp);
            disc(*t, 0.25f, 0.74f, 0.03f, tail), disc(*t, 0.75f, 0.74f, 0.03f, tail);
            break;
        case LampLayout::LowStrips:
            rect(*t, 0.24f, 0.68f, 0.42f, 0.71f, lamp), rect(*t, 0.58f, 0.68f, 0.76f, 0.71f, lamp);
            rect(*t, 0.24f, 0.73f, 0.42f, 0.75f, tail), rect(*t, 0.58f, 0.73f, 0.76f, 0.75f, tail);
            break;
        case LampLayout::Cluster:
            // The dark housings go first, since the lamps and tail lights below are drawn inside
            // them.
            rect(*t, 0.2f, 0.64f, 0.33f, 0.72f, {0.05f, 0.05f, 0.06f, 1});
            rect(*t, 0.67f, 0.64f, 0.8f, 0.72f, {0.05f, 0.05f, 0.06f, 1});
            disc(*t, 0.24f, 0.68f, 0.022f, lamp), disc(*t, 0.76f, 0.68f, 0.022f, lamp);
            disc(*t, 0.3f, 0.68f, 0.016f, tail), disc(*t, 0.7f, 0.68f, 0.016f, tail);
            break;
    }
    rect(*t, 0.16f, 0.86f, 0.84f, 0.92f, {0.12f, 0.12f, 0.13f, 1});
    // The drawing counts rows from the top, and this reverses them for the finished texture. It
    // must stay last: anything drawn after it would land upside down.
    t->flipRows();
    return t;
}

// Like the cab picture, this relies on painting order: ceiling and floor, then windows, benches,
// the far door and finally the poles in front of it.
TexturePtr salonPicture(std::string_view id) {
    const TrainLook& look = lookOf(id);
    auto t = std::make_shared<Texture>("salon_picture_" + std::string(id), 128, 96);
    // The saloon seen down its length: walls, windows, benches and the lamp strips.
    t->fill(look.interior);
    rect(*t, 0.0f, 0.0f, 1.0f, 0.12f, {0.93f, 0.93f, 0.9f, 1});
    rect(*t, 0.3f, 0.04f, 0.42f, 0.07f, {1, 1, 0.92f, 1});
    rect(*t, 0.58f, 0.04f, 0.7f, 0.07f, {1, 1, 0.92f, 1});
    rect(*t, 0.0f, 0.82f, 1.0f, 1.0f, {0.22f, 0.22f, 0.24f, 1});
    // Each step moves a pane 0.09 towards the middle and makes it 0.06 shorter, which gives the
    // depth: w = 0 spans 0.20 to 0.45 in height, w = 1 spans 0.24 to 0.43, w = 2 spans 0.28 to
    // 0.41. From w = 4 on, panes start at x = 0.38 and fall behind the door painted later.
    for (int w = 0; w < look.windowsPerBay + 1; ++w) {
        const float y0 = 0.2f + 0.04f * static_cast<float>(w), y1 = 0.45f - 0.02f * static_cast<float>(w);
        const float x = 0.02f + 0.09f * static_cast<float>(w);
        rect(*t, x, y0, x + 0.06f, y1, {0.06f, 0.07f, 0.1f, 1});
        rect(*t, 0.98f - x - 0.06f, y0, 0.98f - x, y1, {0.06f, 0.07f, 0.1f, 1});
    }
    // The benches end at 0.82, exactly where the floor band begins; a change to one needs the same
    // change to the other.
    rect(*t, 0.0f, 0.55f, 0.3f, 0.82f, look.seats);
    rect(*t, 0.7f, 0.55f, 1.0f, 0.82f, look.seats);
    rect(*t, 0.38f, 0.3f, 0.62f, 0.82f, look.door);
    rect(*t, 0.44f, 0.12f, 0.455f, 0.82f, {0.8f, 0.8f, 0.82f, 1});
    rect(*t, 0.545f, 0.12f, 0.56f, 0.82f, {0.8f, 0.8f, 0.82f, 1});
    t->flipRows();
    return t;
}

// The count is not clamped but needs no check: zero or less leaves all five stars dim, and five or
// more lights them all.
TexturePtr ratingPicture(int stars) {
    auto t = std::make_shared<Texture>("rating_" + std::to_string(stars), 160, 32);
    // Alpha 0 leaves everything around the stars transparent.
    t->fill({0, 0, 0, 0});
    const Color lit{1.0f, 0.78f, 0.15f, 1}, dim{0.35f, 0.37f, 0.42f, 1};
    for (int s = 0; s < 5; ++s) {
        // Each star has its own cell of 32 by 32 pixels, so five fill the 160 columns. For s = 2
        // the cell covers columns 64 to 95 and the centre is at 80.
        const float cx = 16.0f + 32.0f * static_cast<float>(s);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const float px = static_cast<float>(s * 32 + x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // The centre is at 17, not 16, because a star reaches farther up than down: its
                // top point is 14 above the centre, its lower points only about 11.3 below.
                if (insideStar(px, py, cx, 17.0f, 14.0f)) t->setPixel(s * 32 + x, y, s < stars ? lit : dim);
            }
    }
    t->flipRows();
    return t;
}

}  // namespace content::trains
