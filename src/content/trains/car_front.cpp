// Building the six fronts from a few solids: the slabs above and below the windscreen, a nose swept
// across the width from its side view, pillars, glass, and the lamps.
#include "content/trains/car_front.h"

#include <algorithm>
#include <cmath>

namespace content::trains::car {

using engine::Vec3;
using kit::Axis;
using kit::MeshBuilder;

namespace {

constexpr float kSlab = 0.08f;        // the depth of the front's panels
constexpr float kGlassHalf = 1.12f;   // the windscreens reach this far from the middle
constexpr float kPillarHalf = 0.09f;  // half the middle pillar between two windscreens

// The nose's side view (ahead of the body's end, height), from the bottom at the back round the
// front to the windscreen's foot, for the raked fronts.
std::vector<Vec2> noseSide(const TrainLook& look) {
    const float n = noseLength(look);
    const Windscreen ws = windscreenOf(look);
    if (look.front == FrontShape::Pointed)
        return {{0.0f, kShellBottom + 0.02f}, {n * 0.72f, kShellBottom + 0.02f}, {n, -0.78f},      {n, -0.56f},
                {n * 0.9f, -0.28f},           {ws.bottomAhead, ws.bottom},       {0.0f, ws.bottom}};
    return {{0.0f, kShellBottom + 0.02f},
            {n - 0.07f, kShellBottom + 0.02f},
            {n, kShellBottom + 0.14f},
            {n, -0.42f},
            {ws.bottomAhead + 0.03f, ws.bottom - 0.02f},
            {ws.bottomAhead, ws.bottom},
            {0.0f, ws.bottom}};
}

// How far the front stands ahead of the body's end at a height.
float frontAt(const TrainLook& look, float y) {
    if (look.front == FrontShape::Flat) return 0.0f;
    const std::vector<Vec2> side = noseSide(look);
    float best = 0.0f;
    for (size_t i = 0; i + 1 < side.size(); ++i) {
        const Vec2 a = side[i], b = side[i + 1];
        if ((y - a.y) * (y - b.y) > 0.0f || std::abs(b.y - a.y) < 1e-5f) continue;
        best = std::max(best, a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    return best;
}

// The path across the front, its ends bending back round the corners.
std::vector<Vec3> acrossFront(float x, float reach) {
    return {{x - 0.16f, 0, -reach}, {x - 0.05f, 0, -reach + 0.14f}, {x, 0, -reach + 0.4f},
            {x, 0, reach - 0.4f},   {x - 0.05f, 0, reach - 0.14f},  {x - 0.16f, 0, reach}};
}

// A round lamp facing ahead: its lens, and near by a bezel round it.
void roundLamp(MeshBuilder& mb, const Paints& p, const kit::Paint& lens, Vec3 at, float r) {
    mb.cylinder(lens, at + Vec3(0.015f, 0, 0), r, 0.03f, Axis::X, 10);
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    mb.lathe(p.metal, {{r, 0.0f}, {r * 1.32f, 0.0f}, {r * 1.32f, 0.035f}, {r * 1.05f, 0.045f}}, at, Axis::X, 10);
    mb.setDetail(MeshBuilder::Detail::Both);
}

void lamps(MeshBuilder& mb, const TrainLook& look, const Paints& p, float half) {
    const Windscreen ws = windscreenOf(look);
    switch (look.lamps) {
        case LampLayout::LowPair:
            for (float z : {-0.85f, 0.85f}) {
                roundLamp(mb, p, p.head, {half + frontAt(look, -0.5f), -0.5f, z}, 0.12f);
                roundLamp(mb, p, p.tail, {half + frontAt(look, -0.5f), -0.5f, z * 1.3f}, 0.07f);
            }
            break;
        case LampLayout::HighPair:
            for (float z : {-0.72f, 0.72f}) roundLamp(mb, p, p.head, {half, ws.top + 0.17f, z}, 0.1f);
            for (float z : {-1.05f, 1.05f}) roundLamp(mb, p, p.tail, {half, -0.55f, z}, 0.08f);
            break;
        case LampLayout::LowStrips: {
            const float face = half + frontAt(look, -0.55f);
            for (float z : {-0.78f, 0.78f}) {
                mb.bevelledBox(p.rubber, {face + 0.01f, -0.6f, z}, {0.03f, 0.3f, 0.68f}, 0.01f);
                mb.box(p.head, {face + 0.02f, -0.58f, z - 0.3f}, {face + 0.04f, -0.5f, z + 0.3f});
                mb.box(p.tail, {face + 0.02f, -0.72f, z - 0.3f}, {face + 0.04f, -0.67f, z + 0.3f});
            }
            break;
        }
        case LampLayout::Cluster: {
            const float face = half + frontAt(look, -0.3f);
            for (float z : {-0.95f, 0.95f}) {
                mb.bevelledBox(p.dark, {face + 0.01f, -0.3f, z}, {0.04f, 0.26f, 0.44f}, 0.012f);
                mb.cylinder(p.head, {face + 0.04f, -0.3f, z - 0.09f}, 0.07f, 0.03f, Axis::X, 10);
                mb.cylinder(p.tail, {face + 0.04f, -0.3f, z + 0.11f}, 0.05f, 0.03f, Axis::X, 8);
            }
            break;
        }
    }
}

// An upright windscreen band: pillars at the corners, in the middle or beside the front door, and the
// glass set in between them.
void uprightWindscreens(MeshBuilder& mb, const TrainLook& look, const Paints& p, float half) {
    const Windscreen ws = windscreenOf(look);
    const float back = half - kSlab, h = ws.top - ws.bottom, y = (ws.top + ws.bottom) * 0.5f;
    for (float s : {-1.0f, 1.0f})
        mb.bevelledBox(p.mask, {half - kSlab * 0.5f, y, s * (kGlassHalf + kHalfWidth) * 0.5f},
                       {kSlab, h, kHalfWidth - kGlassHalf}, 0.02f);
    if (look.frontDoor) {
        // The door's two narrow posts and a rail across it at the driver's knee height.
        for (auto [z0, z1] : windscreenPillars(look)) mb.box(p.mask, {back, ws.bottom, z0}, {half, ws.top, z1});
        mb.box(p.mask, {back, ws.bottom, -kDoorPost}, {half, ws.bottom + 0.05f, kDoorPost});
    } else if (!look.oneWindscreen) {
        mb.bevelledBox(p.mask, {half - kSlab * 0.5f, y, 0}, {kSlab, h, kPillarHalf * 2.0f}, 0.02f);
    }
    const float gx = half - 0.035f;
    for (auto [z0, z1] : windscreenPanes(look))
        mb.quad(p.glass, {gx, ws.bottom, z0}, {gx, ws.bottom, z1}, {gx, ws.top, z1}, {gx, ws.top, z0}, {1, 0, 0});
}

// A raked windscreen: the glass leaning back from the nose to the roof's panel, narrower at its top
// than at its foot, so that the rake reads even head on; the cheeks beside it are solid panels in the
// glass's plane.
void rakedWindscreen(MeshBuilder& mb, const TrainLook& look, const Paints& p, float half) {
    const Windscreen ws = windscreenOf(look);
    const float bottomHalf = windscreenHalfWidth(look), topHalf = windscreenHalfWidth(look, true);
    const Vec3 lean = glm::normalize(Vec3(ws.top - ws.bottom, ws.bottomAhead - ws.topAhead, 0));
    const Vec3 b0(half + ws.bottomAhead, ws.bottom, 0), t0(half + ws.topAhead, ws.top, 0);
    constexpr float kDepth = 0.06f;
    const Vec3 back = -lean * kDepth;
    for (float s : {-1.0f, 1.0f}) {
        const float edge = s * (kHalfWidth - 0.04f);
        const Vec3 bi = b0 + Vec3(0, 0, s * bottomHalf), ti = t0 + Vec3(0, 0, s * topHalf);
        const Vec3 bo = b0 + Vec3(0, 0, edge), to = t0 + Vec3(0, 0, edge);
        const Vec3 across = glm::normalize(glm::cross(ti - bi, lean)) * s;
        mb.quad(p.mask, bi, bo, to, ti, lean);
        mb.quad(p.mask, bi + back, bo + back, to + back, ti + back, -lean);
        mb.quad(p.mask, bi, ti, ti + back, bi + back, -across);
        mb.quad(p.mask, bo, to, to + back, bo + back, Vec3(0, 0, s));
    }
    const Vec3 glassIn = -lean * 0.01f;
    for (auto [w0, w1] : windscreenPillars(look))
        mb.quad(p.mask, b0 + Vec3(0, 0, w0) + lean * 0.005f, b0 + Vec3(0, 0, w1) + lean * 0.005f,
                t0 + Vec3(0, 0, w1) + lean * 0.005f, t0 + Vec3(0, 0, w0) + lean * 0.005f, lean);
    mb.quad(p.glass, b0 + Vec3(0, 0, -bottomHalf) + glassIn, b0 + Vec3(0, 0, bottomHalf) + glassIn,
            t0 + Vec3(0, 0, topHalf) + glassIn, t0 + Vec3(0, 0, -topHalf) + glassIn, lean);
    // A visor over the glass.
    mb.bevelledBox(p.mask, {half + ws.topAhead + 0.03f, ws.top + 0.03f, 0}, {0.18f, 0.07f, 2 * kHalfWidth - 0.12f},
                   0.025f, {0, 0, -12.0f});
}

void wipers(MeshBuilder& mb, const TrainLook& look, const Paints& p, float half) {
    const Windscreen ws = windscreenOf(look);
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    const float lean = look.front == FrontShape::Flat ? 0.0f : ws.bottomAhead;
    for (float z : {-0.75f, 0.35f}) {
        const Vec3 pivot(half + lean + 0.01f, ws.bottom + 0.06f, z);
        const float up = (ws.top - ws.bottom) * 0.55f;
        mb.boxAt(p.rubber, pivot + Vec3(-lean * 0.25f, up * 0.5f, 0.12f), {0.015f, up, 0.02f}, {-18.0f, 0, 0});
    }
    mb.setDetail(MeshBuilder::Detail::Both);
}

}  // namespace

std::vector<std::pair<float, float>> windscreenPanes(const TrainLook& look) {
    if (look.front == FrontShape::Flat && look.frontDoor)
        return {{-kGlassHalf, -kDoorPost - 0.04f},
                {-kDoorPost + 0.04f, kDoorPost - 0.04f},
                {kDoorPost + 0.04f, kGlassHalf}};
    if (look.oneWindscreen) return {{-kGlassHalf, kGlassHalf}};
    return {{-kGlassHalf, -kPillarHalf}, {kPillarHalf, kGlassHalf}};
}

std::vector<std::pair<float, float>> windscreenPillars(const TrainLook& look) {
    if (look.front == FrontShape::Flat && look.frontDoor)
        return {{-kDoorPost - 0.04f, -kDoorPost + 0.04f}, {kDoorPost - 0.04f, kDoorPost + 0.04f}};
    if (look.oneWindscreen) return {};
    // A raked screen's pillar is a narrow strip on the glass.
    const float w = look.front == FrontShape::Flat ? kPillarHalf : kPillarHalf * 0.6f;
    return {{-w, w}};
}

float windscreenHalfWidth(const TrainLook& look, bool top) {
    if (!top || look.front == FrontShape::Flat) return kGlassHalf;
    return kGlassHalf - (look.front == FrontShape::Pointed ? 0.3f : 0.16f);
}

float lampFace(const TrainLook& look) {
    return look.length * 0.5f + noseLength(look);
}

void addFront(MeshBuilder& mb, const TrainLook& look, const Paints& p) {
    const float half = look.length * 0.5f;
    const float back = half - kSlab;
    const Windscreen ws = windscreenOf(look);
    // The panels under and over the windscreen band, in the body's own section.
    mb.extrude(p.mask, outline(look, kShellBottom, ws.bottom), {{back, 0, 0}, {half, 0, 0}});
    mb.extrude(p.mask, outline(look, ws.top, kRoofTop), {{back, 0, 0}, {half, 0, 0}});
    if (look.front == FrontShape::Flat) {
        uprightWindscreens(mb, look, p, half);
        // The buffer beam, and the front door's outline on the panel under it.
        mb.bevelledBox(p.under, {half + 0.06f, -1.05f, 0}, {0.14f, 0.2f, 2 * kHalfWidth - 0.2f}, 0.03f);
        if (look.frontDoor) {
            const float z = kDoorPost - 0.06f, x = half + 0.003f;
            for (float s : {-1.0f, 1.0f})
                mb.box(p.rubber, {half, -0.75f, s * z - 0.01f}, {x + 0.003f, ws.bottom - 0.02f, s * z + 0.01f});
            mb.box(p.metal, {half, -0.25f, z - 0.12f}, {x + 0.03f, -0.2f, z - 0.04f});
        }
        if (look.oneWindscreen) {
            // A dark surround that ties the wide windscreen and the lamps into one mask.
            mb.bevelledBox(p.dark, {half + 0.012f, ws.bottom - 0.06f, 0}, {0.02f, 0.1f, 2 * kGlassHalf + 0.2f}, 0.008f);
            mb.bevelledBox(p.dark, {half + 0.012f, ws.top + 0.05f, 0}, {0.02f, 0.08f, 2 * kGlassHalf + 0.2f}, 0.008f);
        }
    } else {
        // The nose, swept across the width from its side view, its ends round the corners.
        mb.extrude(p.mask, noseSide(look), acrossFront(half, kHalfWidth - 0.02f));
        rakedWindscreen(mb, look, p, half);
        // A band round the nose in the stripe's colour, and the anticlimber under it.
        const float face = half + frontAt(look, -0.5f);
        mb.box(p.stripe, {face - 0.3f, -0.52f, -kHalfWidth + 0.3f}, {face + 0.006f, -0.42f, kHalfWidth - 0.3f});
        mb.bevelledBox(p.under, {half + noseLength(look) * 0.6f, kShellBottom - 0.05f, 0},
                       {noseLength(look) * 0.9f + 0.1f, 0.12f, 2 * kHalfWidth - 0.5f}, 0.03f);
    }
    lamps(mb, look, p, half);
    wipers(mb, look, p, half);
    if (look.routeBoard) {
        mb.bevelledBox(p.rubber, {half + 0.015f, ws.top + 0.135f, 0}, {0.03f, 0.22f, 1.06f}, 0.01f);
        mb.box(p.board, {half + 0.03f, ws.top + 0.05f, -0.5f}, {half + 0.034f, ws.top + 0.22f, 0.5f});
    }
    // Grab handles at the front corners.
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    for (float s : {-1.0f, 1.0f})
        mb.cylinder(p.metal, {half + 0.04f, 0.3f, s * (kHalfWidth - 0.08f)}, 0.018f, 0.7f, Axis::Y, 6);
    mb.setDetail(MeshBuilder::Detail::Both);
}

}  // namespace content::trains::car
