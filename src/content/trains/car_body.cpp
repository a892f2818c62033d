// Sweeping the body's sides band by band.
#include "content/trains/car_body.h"

#include <algorithm>

namespace content::trains::car {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kPier = 0.22f;
constexpr float kGlassIn = 0.025f;  // how far the side windows sit inside the skin

// The side between two heights from x0 to x1, in the livery's colour bands (the roof in its own).
void paintedBand(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look, float y0, float y1, float x0, float x1,
                 int side) {
    std::vector<float> edges = colourEdges(look);
    edges.push_back(kRoofLine);
    std::sort(edges.begin(), edges.end());
    const std::vector<Vec2> profile = sideProfile(look);
    float from = y0;
    edges.push_back(y1);
    for (float edge : edges) {
        const float to = std::min(edge, y1);
        if (to <= from + 1e-4f) continue;
        const float mid = (from + to) * 0.5f;
        const Color c = mid >= kRoofLine ? look.roof : sideColour(look, mid);
        sideBand(mb, p.body.tinted(c), between(profile, from, to), x0, x1, side);
        from = to;
    }
}

// A window's glass, set in, and the seal round it from the skin to the glass.
void sideWindow(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look, float x0, float x1, int side) {
    const float s = static_cast<float>(side);
    const float y0 = kWindowBottom, y1 = look.windowTop;
    const float skin = kHalfWidth, glass = kHalfWidth - kGlassIn;
    const Vec3 out(0, 0, s);
    mb.quad(p.glass, {x0, y0, s * glass}, {x1, y0, s * glass}, {x1, y1, s * glass}, {x0, y1, s * glass}, out);
    // The reveals face into the window: the jambs along the car, the sill up, the head down. From
    // afar nobody sees them.
    mb.setDetail(kit::MeshBuilder::Detail::NearOnly);
    mb.quad(p.rubber, {x0, y0, s * skin}, {x0, y0, s * glass}, {x0, y1, s * glass}, {x0, y1, s * skin}, {1, 0, 0});
    mb.quad(p.rubber, {x1, y0, s * skin}, {x1, y0, s * glass}, {x1, y1, s * glass}, {x1, y1, s * skin}, {-1, 0, 0});
    mb.quad(p.rubber, {x0, y0, s * skin}, {x1, y0, s * skin}, {x1, y0, s * glass}, {x0, y0, s * glass}, {0, 1, 0});
    mb.quad(p.rubber, {x0, y1, s * skin}, {x1, y1, s * skin}, {x1, y1, s * glass}, {x0, y1, s * glass}, {0, -1, 0});
    mb.setDetail(kit::MeshBuilder::Detail::Both);
}

// The frame of a door opening, from the skin to the lining, seen when the leaves stand open.
void doorFrame(kit::MeshBuilder& mb, const Paints& p, float x0, float x1, int side) {
    const float s = static_cast<float>(side);
    const float skin = kHalfWidth, lining = kHalfWidth - kWall;
    mb.quad(p.rubber, {x0, kFloor, s * skin}, {x0, kFloor, s * lining}, {x0, kDoorTop, s * lining},
            {x0, kDoorTop, s * skin}, {1, 0, 0});
    mb.quad(p.rubber, {x1, kFloor, s * skin}, {x1, kFloor, s * lining}, {x1, kDoorTop, s * lining},
            {x1, kDoorTop, s * skin}, {-1, 0, 0});
    mb.quad(p.rubber, {x0, kDoorTop, s * skin}, {x1, kDoorTop, s * skin}, {x1, kDoorTop, s * lining},
            {x0, kDoorTop, s * lining}, {0, -1, 0});
    mb.quad(p.metal, {x0, kFloor, s * skin}, {x1, kFloor, s * skin}, {x1, kFloor, s * lining}, {x0, kFloor, s * lining},
            {0, 1, 0});
}

void gangwayEnd(kit::MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const float end = -look.length * 0.5f;
    mb.extrude(p.body, outline(look, kShellBottom, kRoofTop), {{end, 0, 0}, {end + kWall, 0, 0}});
    // The gangway door's window, and the rubber bellows round the gangway.
    mb.quad(p.glass, {end - 0.004f, -0.1f, -0.3f}, {end - 0.004f, -0.1f, 0.3f}, {end - 0.004f, 1.15f, 0.3f},
            {end - 0.004f, 1.15f, -0.3f}, {-1, 0, 0});
    mb.box(p.door.tinted(look.lower), {end - 0.006f, -0.8f, -0.4f}, {end, 1.25f, 0.4f});
    for (float z : {-0.52f, 0.52f}) mb.box(p.rubber, {end - 0.1f, -0.85f, z - 0.06f}, {end, 1.35f, z + 0.06f});
    mb.box(p.rubber, {end - 0.1f, 1.28f, -0.58f}, {end, 1.4f, 0.58f});
}

}  // namespace

void sideBand(kit::MeshBuilder& mb, const kit::Paint& paint, const std::vector<Vec2>& rising, float x0, float x1,
              int side, bool inward) {
    if (rising.size() < 2 || x1 <= x0) return;
    // Swept along +x the profile's +x lies at -z: the right side as it is, the left mirrored and run
    // backwards, so that both face out.
    std::vector<Vec2> profile;
    if (side < 0) {
        profile = rising;
    } else {
        for (auto it = rising.rbegin(); it != rising.rend(); ++it) profile.emplace_back(-it->x, it->y);
    }
    if (inward) std::reverse(profile.begin(), profile.end());
    mb.extrude(paint, profile, {{x0, 0, 0}, {x1, 0, 0}}, false, false);
}

SideLayout sideLayout(const TrainLook& look) {
    const float half = look.length * 0.5f;
    const float saloonEnd = half - kCabLength;
    SideLayout l;
    float x = -half;
    for (float d : doorCentres(look)) {
        l.walls.emplace_back(x, d - kDoorWidth * 0.5f);
        l.doors.emplace_back(d - kDoorWidth * 0.5f, d + kDoorWidth * 0.5f);
        x = d + kDoorWidth * 0.5f;
    }
    l.walls.emplace_back(x, half);
    for (auto [s0, s1] : l.walls) {
        s1 = std::min(s1, saloonEnd);
        const float span = s1 - s0;
        if (span < 1.0f) continue;
        const int windows = std::max(1, look.windowsPerBay);
        const float glass = (span - kPier * static_cast<float>(windows + 1)) / static_cast<float>(windows);
        for (int w = 0; w < windows; ++w) {
            const float g0 = s0 + kPier + static_cast<float>(w) * (glass + kPier);
            l.windows.emplace_back(g0, g0 + glass);
        }
    }
    // The cab's side window, between the partition's pier and the front corner.
    l.windows.emplace_back(saloonEnd + 0.9f, half - 0.25f);
    return l;
}

float unbrokenFrom(const TrainLook& look) {
    return std::max(look.windowTop, kDoorTop);
}

void addBody(kit::MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    const float half = look.length * 0.5f;
    const SideLayout layout = sideLayout(look);
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        // Over the doors and the windows the side runs unbroken from end to end, and so does it under
        // the doors' sills.
        paintedBand(mb, p, look, unbrokenFrom(look), kRoofTop, -half, half, side);
        paintedBand(mb, p, look, kShellBottom, kFloor, -half, half, side);
        sidePanels(
            look, layout,
            [&](float y0, float y1, float x0, float x1) { paintedBand(mb, p, look, y0, y1, x0, x1, side); },
            [&](float x0, float x1) { sideWindow(mb, p, look, x0, x1, side); });
        for (auto [w0, w1] : layout.walls) {
            // Raised ribs along the band under the windows.
            for (int r = 0; r < look.sideRibs; ++r) {
                const float y = kWindowBottom - 0.14f - 0.16f * static_cast<float>(r);
                mb.box(p.body.tinted(sideColour(look, y)), {w0, y - 0.016f, s * (kHalfWidth - 0.01f)},
                       {w1, y + 0.016f, s * (kHalfWidth + 0.012f)});
            }
        }
        for (auto [d0, d1] : layout.doors) doorFrame(mb, p, d0, d1, side);
        // The cab's side door, drawn in the skin by its seams, and its handle.
        const float cab = half - kCabLength;
        mb.setDetail(kit::MeshBuilder::Detail::NearOnly);
        const float z = s * (kHalfWidth + 0.004f);
        for (float x : {cab + 0.12f, cab + 0.86f})
            mb.box(p.rubber, {x - 0.008f, kFloor + 0.02f, z - 0.004f}, {x + 0.008f, kDoorTop, z + 0.004f});
        mb.box(p.rubber, {cab + 0.12f, kDoorTop - 0.008f, z - 0.004f}, {cab + 0.86f, kDoorTop + 0.008f, z + 0.004f});
        mb.box(p.metal, {cab + 0.74f, -0.02f, z}, {cab + 0.8f, 0.02f, z + s * 0.04f});
        mb.setDetail(kit::MeshBuilder::Detail::Both);
        // Skirts down over the bogies, or the side sill under the body.
        if (look.skirts) {
            sideBand(mb, p.lower, {{kHalfWidth - 0.08f, kShellBottom - 0.42f}, {kHalfWidth - 0.05f, kShellBottom}},
                     -half + 0.3f, half - 0.3f, side);
        } else {
            mb.box(p.under, {-half + 0.4f, kShellBottom - 0.16f, s * (kHalfWidth - 0.2f)},
                   {half - 0.4f, kShellBottom, s * (kHalfWidth - 0.08f)});
        }
    }
    // The underframe between the sills.
    mb.box(p.under, {-half + 0.4f, kShellBottom - 0.3f, -kHalfWidth + 0.2f},
           {half - 0.4f, kShellBottom, kHalfWidth - 0.2f});
    gangwayEnd(mb, p, look);
}

}  // namespace content::trains::car
