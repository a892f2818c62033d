// The driver's cab behind the windscreen: the partition with its door, the desk with its panels and the
// rings of its gauges, lamps and buttons, the displays, the handle's plinth, the seat, the lining round
// the windscreen and the side windows, and the lamp overhead.
#include "content/trains/cab_interior.h"

#include <algorithm>
#include <cmath>

#include "content/trains/cab_layout.h"
#include "content/trains/cab_pictures.h"
#include "content/trains/car_body.h"
#include "content/trains/car_front.h"
#include "engine/render/modelling.h"

namespace content::trains::car {

using engine::Mat4;
using kit::Axis;
using kit::MeshBuilder;

namespace {

engine::Color darkened(engine::Color c, float by) {
    return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a};
}

// The paints of a cab in its own colours.
struct CabPaints {
    kit::Paint panel, bezel, seat, screen, frame, red;
};

CabPaints cabPaintsOf(engine::Engine& e, const TrainLook& look) {
    CabPaints c;
    c.panel = kit::paint(e, kit::Surface::Plastic, look.cab.panel);
    c.bezel = kit::paint(e, kit::Surface::PolishedMetal, look.cab.bezel);
    c.seat = kit::paint(e, kit::Surface::Fabric, look.cab.seat);
    c.frame = kit::paint(e, kit::Surface::Plastic, {0.08f, 0.08f, 0.09f, 1});
    c.red = kit::paint(e, kit::Surface::GlossPaint, {0.75f, 0.08f, 0.06f, 1});
    // The displays shine by themselves, their pages as drawn.
    auto screen = e.resources().get<engine::Material>("cab/screen", [&] {
        auto m = std::make_shared<engine::Material>("cab_screen", std::string(engine::kShaderUnlit));
        m->setMainTexture(screenPages(e));
        return m;
    });
    c.screen = {screen, engine::Color::white(), 1.0f, 0.0f, std::nullopt};
    return c;
}

// A lathe's profile turned about the frame's axis, standing out of its face towards the driver.
void ring(MeshBuilder& mb, const kit::Paint& paint, const DeskFrame& f, const std::vector<Vec2>& profile,
          int segments) {
    const Mat4 out = f.matrix() * glm::mat4_cast(engine::angleAxisDegrees(-90.0f, {1, 0, 0}));
    mb.add(paint, *engine::shapes::lathe(profile, segments, paint.smoothAngle), out);
}

void boxOn(MeshBuilder& mb, const kit::Paint& paint, const DeskFrame& f, Vec3 centre, Vec3 size, float bevel) {
    mb.add(paint, *engine::shapes::bevelledBox(size, bevel), f.matrix() * glm::translate(Mat4(1.0f), centre), true);
}

void partition(MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const float back = look.length * 0.5f - kCabLength;
    const float inner = kHalfWidth - kWall - 0.01f;
    mb.box(p.interior, {back - kWall, kFloor, -inner}, {back, kCeiling, -0.45f});
    mb.box(p.interior, {back - kWall, kFloor, 0.45f}, {back, kCeiling, inner});
    mb.box(p.interior, {back - kWall, 1.2f, -0.45f}, {back, kCeiling, 0.45f});
    // Its door, shut, with a window at eye height, and a frame round the opening on both faces.
    mb.box(p.door.tinted(look.interior), {back - kWall * 0.7f, kFloor, -0.45f}, {back - kWall * 0.3f, 1.2f, 0.45f});
    for (float x : {back - kWall - 0.004f, back + 0.004f}) {
        const float face = x < back - kWall * 0.5f ? -1.0f : 1.0f;
        mb.quad(p.glass, {x, 0.55f, 0.2f}, {x, 0.55f, -0.2f}, {x, 1.05f, -0.2f}, {x, 1.05f, 0.2f}, {face, 0, 0});
        mb.box(p.rubber, {x - 0.006f, kFloor, -0.47f}, {x + 0.006f, 1.22f, -0.43f});
        mb.box(p.rubber, {x - 0.006f, kFloor, 0.43f}, {x + 0.006f, 1.22f, 0.47f});
        mb.box(p.rubber, {x - 0.006f, 1.18f, -0.47f}, {x + 0.006f, 1.22f, 0.47f});
    }
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    mb.cylinder(p.metal, {back + 0.05f, 0.3f, 0.38f}, 0.012f, 0.16f, Axis::Y, 6);
    mb.setDetail(MeshBuilder::Detail::Both);
}

// The desk: a block across the cab with room for the driver's knees, its top, and towards the front a
// plate up to the windscreen's foot.
void desk(MeshBuilder& mb, const Paints& p, const TrainLook& look, const CabLayout& l) {
    const float inner = kHalfWidth - kWall - 0.01f;
    const float knee0 = l.eye.z - 0.27f, knee1 = l.eye.z + 0.27f, kneeTop = l.deskTop - 0.14f;
    const float mid = (l.deskFront + l.deskBack) * 0.5f, depth = l.deskBack - l.deskFront;
    auto block = [&](float x0, float x1, float y0, float y1, float z0, float z1) {
        mb.bevelledBox(p.desk, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f}, {x1 - x0, y1 - y0, z1 - z0},
                       0.015f);
    };
    block(l.deskFront, l.deskBack, kFloor, l.deskTop - 0.03f, -inner, knee0);
    block(l.deskFront, l.deskBack, kFloor, l.deskTop - 0.03f, knee1, inner);
    block(l.deskFront, l.deskBack, kneeTop, l.deskTop - 0.03f, knee0, knee1);
    block(l.deskFront + 0.4f, l.deskBack, kFloor, kneeTop, knee0, knee1);
    // The top, a little over the front edge.
    mb.bevelledBox(p.desk.tinted(darkened(look.cabDesk, 0.25f)), {mid - 0.01f, l.deskTop - 0.015f, 0},
                   {depth + 0.02f, 0.03f, 2 * inner}, 0.012f);
    // From behind the panels up to the windscreen's foot.
    const Windscreen ws = windscreenOf(look);
    const float half = look.length * 0.5f;
    if (look.front == FrontShape::Flat) {
        const float x0 = l.deskBack - 0.25f;
        const Vec3 a(x0, l.deskTop, -inner), b(x0, l.deskTop, inner), cc(l.deskBack, ws.bottom - 0.004f, inner),
            d(l.deskBack, ws.bottom - 0.004f, -inner);
        mb.quad(p.desk, a, b, cc, d, glm::cross(b - a, d - a));
    } else {
        // Over the nose up to the glass, whose foot bends back towards the corners.
        const float reach = kHalfWidth - 0.5f, side = kHalfWidth - 0.06f, foot = half + ws.bottomAhead - 0.02f;
        const float y = ws.bottom + 0.004f;
        mb.quad(p.desk, {l.deskBack - 0.25f, l.deskTop, -inner}, {l.deskBack - 0.25f, l.deskTop, inner},
                {l.deskBack, y, inner}, {l.deskBack, y, -inner}, {l.deskTop - y, 0.25f, 0});
        mb.quad(p.desk, {l.deskBack, y, -reach}, {l.deskBack, y, reach}, {foot, y, reach}, {foot, y, -reach},
                {0, 1, 0});
        for (float s : {-1.0f, 1.0f})
            mb.quad(p.desk, {l.deskBack, y, s * reach}, {l.deskBack, y, s * side}, {foot - 0.2f, y, s * side},
                    {foot, y, s * reach}, {0, 1, 0});
    }
    // The footrest and the pedal under the desk.
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    mb.bevelledBox(p.rubber, {l.deskFront + 0.3f, kFloor + 0.06f, l.eye.z}, {0.25f, 0.04f, 0.34f}, 0.01f,
                   {0, 0, 18.0f});
    mb.bevelledBox(p.metal, {l.deskFront + 0.15f, kFloor + 0.04f, l.eye.z + 0.1f}, {0.16f, 0.03f, 0.09f}, 0.008f,
                   {0, 0, 12.0f});
    mb.setDetail(MeshBuilder::Detail::Both);
    // The controller's plinth to the driver's left.
    mb.bevelledBox(p.desk, {l.handle.x, (l.deskTop + l.handle.y - 0.05f) * 0.5f, l.handle.z + 0.05f},
                   {0.44f, l.handle.y - 0.05f - l.deskTop + 0.02f, 0.34f}, 0.02f);
}

void panels(MeshBuilder& mb, const Paints& p, const CabPaints& c, const CabLayout& l) {
    for (const DeskPanel& panel : l.panels) {
        boxOn(mb, c.panel, panel.frame, {0, 0, panel.depth * 0.5f}, {panel.width, panel.height, panel.depth}, 0.012f);
        // The panel's stand down to the desk top, set back under it.
        boxOn(mb, p.desk, panel.frame, {0, -panel.height * 0.25f, panel.depth + 0.04f},
              {panel.width - 0.02f, panel.height * 0.5f, 0.08f}, 0.01f);
    }
    for (const DeskGauge& g : l.gauges) {
        const float r = g.radius;
        ring(mb, c.bezel, g.frame,
             {{r, -0.002f}, {r * 1.16f, -0.002f}, {r * 1.16f, 0.008f}, {r * 1.08f, 0.014f}, {r, 0.01f}}, 20);
        // A black rim round the face.
        ring(mb, c.frame, g.frame,
             {{r * 1.18f, -0.003f}, {r * 1.26f, -0.003f}, {r * 1.24f, 0.004f}, {r * 1.17f, 0.004f}}, 20);
    }
    for (const DeskLamp& lamp : l.lamps) {
        const float r = lamp.radius;
        if (lamp.button)
            boxOn(mb, c.frame, lamp.frame, {0, 0, -0.002f}, {r * 2.5f, r * 2.5f, 0.008f}, 0.003f);
        else
            ring(mb, c.bezel, lamp.frame, {{r, -0.002f}, {r * 1.45f, -0.002f}, {r * 1.45f, 0.004f}, {r * 1.1f, 0.009f}},
                 12);
    }
    for (size_t i = 0; i < l.screens.size(); ++i) {
        const DeskScreen& s = l.screens[i];
        boxOn(mb, c.frame, s.frame, {0, 0, -0.004f}, {s.width + 0.03f, s.height + 0.03f, 0.012f}, 0.005f);
        // Its page, a little out of the bezel.
        // Page i stands i pages down the picture, whose rows run up from its foot.
        const float top = 1.0f - static_cast<float>(i % kScreenPages) / kScreenPages, foot = top - 1.0f / kScreenPages;
        const float w = s.width * 0.5f, h = s.height * 0.5f, out = 0.0105f;
        mb.quad(c.screen, s.frame.at(-w, -h, out), s.frame.at(w, -h, out), s.frame.at(w, h, out),
                s.frame.at(-w, h, out), s.frame.facing * Vec3(0, 0, -1), {0.0f, foot}, {1.0f, top});
    }
}

// The driver's seat on its pedestal: cushion, back, headrest and armrests.
void seat(MeshBuilder& mb, const Paints& p, const CabPaints& c, const CabLayout& l) {
    const Vec3 s = l.seat;
    mb.cylinder(p.under, {s.x, (kFloor + s.y - 0.1f) * 0.5f, s.z}, 0.05f, s.y - 0.1f - kFloor, Axis::Y, 10);
    mb.lathe(p.under, {{0.0f, 0.0f}, {0.24f, 0.0f}, {0.22f, 0.03f}, {0.0f, 0.03f}}, {s.x, kFloor, s.z}, Axis::Y, 10);
    mb.roundedBox(c.seat, {s.x, s.y - 0.05f, s.z}, {0.48f, 0.1f, 0.48f}, 0.04f, 2);
    mb.roundedBox(c.seat, {s.x - 0.27f, s.y + 0.27f, s.z}, {0.09f, 0.52f, 0.46f}, 0.04f, 2, {0, 0, -10.0f});
    mb.roundedBox(c.seat, {s.x - 0.33f, s.y + 0.64f, s.z}, {0.08f, 0.16f, 0.28f}, 0.035f, 2, {0, 0, -10.0f});
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    for (float side : {-1.0f, 1.0f})
        mb.roundedBox(p.rubber, {s.x - 0.05f, s.y + 0.17f, s.z + side * 0.27f}, {0.32f, 0.05f, 0.06f}, 0.02f, 1);
    mb.setDetail(MeshBuilder::Detail::Both);
}

// The lining over the front's back: round an upright windscreen's panes, above and below them.
void frontLining(MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const Windscreen ws = windscreenOf(look);
    const float half = look.length * 0.5f, inner = kHalfWidth - kWall - 0.01f;
    const float x = half - 0.082f;
    auto panel = [&](float y0, float y1, float z0, float z1) {
        mb.quad(p.interior, {x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}, {-1, 0, 0});
    };
    if (look.front == FrontShape::Flat) {
        const float glass = windscreenHalfWidth(look);
        for (float s : {-1.0f, 1.0f}) panel(ws.bottom, ws.top, s * glass, s * inner);
        for (auto [z0, z1] : windscreenPillars(look)) panel(ws.bottom, ws.top, z0, z1);
        panel(ws.top, kCeiling, -inner, inner);
        // Seals round the panes.
        for (auto [z0, z1] : windscreenPanes(look)) {
            mb.box(p.rubber, {x - 0.012f, ws.bottom, z0}, {x, ws.bottom + 0.018f, z1});
            mb.box(p.rubber, {x - 0.012f, ws.top - 0.018f, z0}, {x, ws.top, z1});
            mb.box(p.rubber, {x - 0.012f, ws.bottom, z0}, {x, ws.top, z0 + 0.018f});
            mb.box(p.rubber, {x - 0.012f, ws.bottom, z1 - 0.018f}, {x, ws.top, z1});
        }
    } else {
        // A raked screen: the band over the glass's top, the cheeks beside it and its middle pillar,
        // each just inside the front's own.
        panel(ws.top, kCeiling, -inner, inner);
        const Vec3 lean = glm::normalize(Vec3(ws.top - ws.bottom, ws.bottomAhead - ws.topAhead, 0));
        const Vec3 in = -lean * 0.065f;
        const Vec3 b0(half + ws.bottomAhead, ws.bottom, 0), t0(half + ws.topAhead, ws.top, 0);
        const float bottom = windscreenHalfWidth(look), top = windscreenHalfWidth(look, true);
        for (float s : {-1.0f, 1.0f}) {
            const float edge = s * (kHalfWidth - 0.04f);
            mb.quad(p.interior, b0 + Vec3(0, 0, s * bottom) + in, b0 + Vec3(0, 0, edge) + in,
                    t0 + Vec3(0, 0, edge) + in, t0 + Vec3(0, 0, s * top) + in, -lean);
        }
        for (auto [z0, z1] : windscreenPillars(look))
            mb.quad(p.interior, b0 + Vec3(0, 0, z0) - lean * 0.01f, b0 + Vec3(0, 0, z1) - lean * 0.01f,
                    t0 + Vec3(0, 0, z1) - lean * 0.01f, t0 + Vec3(0, 0, z0) - lean * 0.01f, -lean);
    }
}

// Frames round the cab's side windows, inside.
void sideWindows(MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const SideLayout layout = sideLayout(look);
    if (layout.windows.empty()) return;
    const auto [x0, x1] = layout.windows.back();
    const float y0 = kWindowBottom, y1 = look.windowTop;
    for (float s : {-1.0f, 1.0f}) {
        const float z0 = s * (kHalfWidth - kWall - 0.006f), z1 = s * (kHalfWidth - kWall - 0.02f);
        mb.box(p.rubber, {x0 - 0.03f, y0 - 0.03f, z0}, {x1 + 0.03f, y0, z1});
        mb.box(p.rubber, {x0 - 0.03f, y1, z0}, {x1 + 0.03f, y1 + 0.03f, z1});
        mb.box(p.rubber, {x0 - 0.03f, y0, z0}, {x0, y1, z1});
        mb.box(p.rubber, {x1, y0, z0}, {x1 + 0.03f, y1, z1});
        // A sill to lean on.
        mb.bevelledBox(p.interior, {(x0 + x1) * 0.5f, y0 - 0.04f, s * (kHalfWidth - kWall - 0.05f)},
                       {x1 - x0 + 0.1f, 0.03f, 0.08f}, 0.01f);
    }
}

}  // namespace

void addCab(MeshBuilder& mb, engine::Engine& engine, const TrainLook& look, const Paints& p, Vec3 eye) {
    const CabLayout l = cabLayoutOf(look, eye);
    const CabPaints c = cabPaintsOf(engine, look);
    const float half = look.length * 0.5f;
    partition(mb, p, look);
    desk(mb, p, look, l);
    panels(mb, p, c, l);
    seat(mb, p, c, l);
    frontLining(mb, p, look);
    sideWindows(mb, p, look);
    // The lamp over the cab, and a fire extinguisher on the partition.
    mb.lathe(p.interior, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.18f, -0.04f}, {0.0f, -0.045f}}, {half - 1.1f, kCeiling, 0},
             Axis::Y, 14);
    mb.lathe(p.lamp, {{0.0f, -0.04f}, {0.16f, -0.04f}, {0.0f, -0.06f}}, {half - 1.1f, kCeiling, 0}, Axis::Y, 14);
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    const float back = half - kCabLength;
    mb.cylinder(c.red, {back + 0.1f, -0.45f, -0.95f}, 0.07f, 0.42f, Axis::Y, 10);
    mb.cylinder(p.rubber, {back + 0.1f, -0.2f, -0.95f}, 0.03f, 0.08f, Axis::Y, 8);
    mb.setDetail(MeshBuilder::Detail::Both);
}

}  // namespace content::trains::car
