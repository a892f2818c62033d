// Furnishing the saloon from its benches and doorways.
#include "content/trains/saloon_interior.h"

#include <algorithm>
#include <cmath>

#include "content/kit/person.h"
#include "content/trains/car_body.h"
#include "content/trains/saloon_places.h"
#include "game/cab/saloon_line_map.h"

namespace content::trains::car {

using engine::Color;
using engine::Vec3;
using kit::Axis;
using kit::MeshBuilder;

namespace {

// Builds the inside of the saloon as mesh parts in the car's model frame. addSaloon is the way in:
// it derives the furniture's paints once, lays the floor, ceiling and end wall, then passes the
// same look, paints and builders to one helper after another. The helpers keep no state and agree
// through shared numbers: the offsets below and the benches from saloonBenches, which also decide
// where people sit and stand. Pieces along the walls are mirrored by multiplying z by a side of -1
// or +1, so a change to one wall changes the other too.
constexpr float kInner = kHalfWidth - kWall - 0.01f;
constexpr float kSeatTop = kFloor + kit::kSeatHeight;
// The grab rails run over the benches' front edges; the straps hang from them.
constexpr float kRailHeight = 1.36f;
// Comes to 1.28 - 0.46 - 0.06 = 0.76 from the middle, the same z that bench() works out for the
// aisle edge of its end screens. Change both together, or the rails and screens no longer line up.
constexpr float kRailZ = kInner - kSeatDepth - 0.06f;
constexpr float kPoleRadius = 0.022f;
// The covers over the doorways, whose faces hold the map's frames.
constexpr float kCoverDepth = 0.07f;
// The map's frames, as wide for their height as the picture.
constexpr float kMapHeight = 0.25f;

// Takes a share off each colour channel and leaves alpha alone: 0.35 off a red of 0.8 gives 0.52.
Color darker(Color c, float by) {
    return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a};
}

struct SaloonPaints {
    kit::Paint base, screen, rail, strap, loop, housing, vent, grille;
};

// Tints paints that paintsOf has already made, so it needs no engine. The base, vent and grille
// follow the livery's interior colour; the screens, loops and housings have the same pale tints in
// every livery.
SaloonPaints saloonPaintsOf(const Paints& p, const TrainLook& look) {
    SaloonPaints s;
    s.base = p.interior.tinted(darker(look.interior, 0.35f));
    s.screen = p.interior.tinted({0.82f, 0.86f, 0.88f, 1});
    s.rail = p.metal;
    s.strap = p.rubber.tinted({0.12f, 0.12f, 0.13f, 1});
    s.loop = p.interior.tinted({0.92f, 0.92f, 0.90f, 1});
    s.housing = p.interior.tinted({0.88f, 0.88f, 0.86f, 1});
    s.vent = p.interior.tinted(darker(look.interior, 0.12f));
    s.grille = p.interior.tinted(darker(look.interior, 0.45f));
    return s;
}

// A bench: its base down to the floor, a cushion and a back for each seat (or one long one), and the
// screen at each end with its pole.
void bench(MeshBuilder& mb, const Paints& p, const SaloonPaints& s, const Bench& b, const SaloonDetail& detail) {
    const float side = static_cast<float>(b.side);
    // On the left wall these are 1.28 and 0.82, on the right wall the same with a minus. Adding
    // side * d moves a point towards the wall, subtracting it moves it into the aisle.
    const float wall = side * kInner, front = side * (kInner - kSeatDepth);
    const float length = b.x1 - b.x0;
    mb.box(s.base, {b.x0, kFloor, wall}, {b.x1, kSeatTop - 0.1f, front + side * 0.05f});
    // The dark strip at the foot starts 1 mm in front of the base's face (0.869 against 0.87), so
    // the two faces don't lie in one plane and flicker.
    mb.box(p.under, {b.x0 + 0.02f, kFloor, front + side * 0.049f},
           {b.x1 - 0.02f, kFloor + 0.06f, front + side * 0.06f});
    // A bench has at least one seat, since saloonBenches drops bays shorter than 0.8 and a seat
    // takes 0.46, so the division below never meets a zero.
    const int pieces = detail.seams ? b.seats : 1;
    const float piece = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        // With seams each 0.46 seat gets a 0.44 cushion, leaving a 2 cm gap to the next; without
        // them one cushion fills the whole length.
        const float x = b.x0 + piece * (static_cast<float>(i) + 0.5f), w = piece - (detail.seams ? 0.02f : 0.0f);
        mb.roundedBox(p.seats, {x, kSeatTop - 0.05f, (wall + front) * 0.5f}, {w, 0.1f, kSeatDepth - 0.02f}, 0.04f, 1);
        // The tilt takes the sign of the side, so the backs on both walls lean the same way
        // relative to their own wall.
        mb.roundedBox(p.seats, {x, kSeatTop + 0.3f, wall - side * 0.08f}, {w, 0.5f, 0.08f}, 0.035f, 1,
                      {side * 9.0f, 0, 0});
    }
    // The end screens, a panel in a rail frame, and the pole at their aisle end.
    for (float end : {b.x0 - 0.04f, b.x1 + 0.04f}) {
        // The screen reaches 6 cm past the seats' front, to 0.76, directly under the grab rail.
        const float reach = front - side * 0.06f;
        mb.box(p.glass, {end - 0.006f, kSeatTop + 0.05f, wall}, {end + 0.006f, 0.74f, reach});
        mb.box(s.screen, {end - 0.01f, kFloor, wall}, {end + 0.01f, kSeatTop + 0.05f, reach});
        mb.beam(s.rail, {end, 0.78f, wall}, {end, 0.78f, reach}, 0.03f);
        mb.beam(s.rail, {end, kSeatTop - 0.08f, reach}, {end, 0.78f, reach}, 0.03f);
        mb.cylinder(s.rail, {end, (kFloor + kCeiling) * 0.5f, reach - side * 0.02f}, kPoleRadius, kCeiling - kFloor,
                    Axis::Y, 10);
    }
}

// A strap hanging from the rail: its band and a ring to hold.
void strap(MeshBuilder& mb, const SaloonPaints& s, Vec3 top) {
    constexpr float kBand = 0.2f, kRing = 0.055f;
    mb.box(s.strap, top + Vec3(-0.012f, -kBand, -0.004f), top + Vec3(0.012f, 0.0f, 0.004f));
    // The ring's centre hangs 0.245 below the top, which puts its upper corner 1 cm inside the
    // band, so the two join without a gap.
    const Vec3 centre = top + Vec3(0, -kBand - kRing + 0.01f, 0);
    constexpr int kSides = 6;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSides,
                    a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
        // Six straight beams between neighbouring points of a circle make the ring. Angle 0 points
        // up, so a corner and not a flat side meets the band.
        mb.beam(s.loop, centre + Vec3(std::sin(a0), std::cos(a0), 0) * kRing,
                centre + Vec3(std::sin(a1), std::cos(a1), 0) * kRing, 0.014f);
    }
}

void railsAndStraps(MeshBuilder& mb, const SaloonPaints& s, const TrainLook& look, const SaloonDetail& detail) {
    const float half = look.length * 0.5f, end = half - kCabLength;
    const float x0 = -half + 0.5f, x1 = end - 0.35f;
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * kRailZ;
        mb.cylinder(s.rail, {(x0 + x1) * 0.5f, kRailHeight, z}, 0.018f, x1 - x0, Axis::X, 10);
        // Brackets up to the ceiling.
        const int brackets = std::max(2, static_cast<int>((x1 - x0) / 2.2f) + 1);
        for (int i = 0; i < brackets; ++i) {
            const float x = x0 + 0.1f + (x1 - x0 - 0.2f) * static_cast<float>(i) / static_cast<float>(brackets - 1);
            mb.beam(s.rail, {x, kRailHeight, z}, {x, kCeiling, z + side * 0.06f}, 0.016f);
        }
    }
    // The rails and brackets above are built at every quality; only the straps are left out.
    if (!detail.straps) return;
    // Straps hang over benches only, which keeps the doorways clear. A bench of four seats, 1.84
    // long, gets them at 0.2, 0.62, 1.04 and 1.46 from its start.
    for (const Bench& b : saloonBenches(look))
        for (float x = b.x0 + 0.2f; x <= b.x1 - 0.15f; x += 0.42f)
            strap(mb, s, {x, kRailHeight - 0.02f, static_cast<float>(b.side) * kRailZ});
}

// Two rows of lamp fittings along the ceiling, and the ventilation channel between them.
void ceiling(MeshBuilder& mb, const Paints& p, const SaloonPaints& s, const TrainLook& look,
             const SaloonDetail& detail) {
    const float half = look.length * 0.5f, end = half - kCabLength;
    const float x0 = -half + 0.4f, x1 = end - 0.3f;
    mb.bevelledBox(s.vent, {(x0 + x1) * 0.5f, kCeiling - 0.015f, 0}, {x1 - x0, 0.03f, 0.5f}, 0.01f);
    // Only the slats are for the near view. The setting stays on the builder, so it must go back
    // to Both before the lamps, or they would be near-only as well.
    mb.setDetail(MeshBuilder::Detail::NearOnly);
    for (float x = x0 + 0.4f; x < x1 - 0.3f; x += 1.1f)
        for (float z : {-0.15f, 0.0f, 0.15f})
            mb.box(s.grille, {x, kCeiling - 0.032f, z - 0.05f}, {x + 0.5f, kCeiling - 0.029f, z + 0.05f});
    mb.setDetail(MeshBuilder::Detail::Both);
    constexpr float kFitting = 1.2f, kPitch = 1.6f;
    const int fittings = static_cast<int>((x1 - x0) / kPitch);
    // Centres the row, sharing the leftover length between both ends. A car 20 long has 17 of
    // ceiling: 10 fittings, the first at -1.1 - 7.2 = -8.3 and the last at 6.1.
    const float first = (x0 + x1) * 0.5f - kPitch * static_cast<float>(fittings - 1) * 0.5f;
    for (int i = 0; i < fittings; ++i) {
        const float x = first + kPitch * static_cast<float>(i);
        // Below full detail every second fitting, counted from the gangway end, keeps its housing
        // but gets no lamp face. Both rows go dark at the same x.
        const bool lit = detail.everyLamp || i % 2 == 0;
        for (float z : {-0.5f, 0.5f}) {
            mb.bevelledBox(s.housing, {x, kCeiling - 0.02f, z}, {kFitting, 0.04f, 0.24f}, 0.012f);
            if (lit)
                mb.box(p.lamp, {x - kFitting * 0.5f + 0.05f, kCeiling - 0.045f, z - 0.08f},
                       {x + kFitting * 0.5f - 0.05f, kCeiling - 0.04f, z + 0.08f});
        }
    }
}

// A frame with the map in it, on a wall facing `normal` (along x or z), its middle at `at`.
void mapFrame(MeshBuilder& mb, MeshBuilder& maps, const Paints& p, const kit::Paint& picture, Vec3 at, Vec3 normal,
              float height) {
    const float width = height * static_cast<float>(game::saloon_line_map::kWidth) / game::saloon_line_map::kHeight;
    // Up crossed with the normal points to the right of someone facing the wall, so the picture
    // reads the right way round on all four walls.
    const Vec3 up(0, 1, 0), across = glm::cross(up, normal);
    const float border = 0.015f;
    // The frame, a little proud of the wall, and the picture in it.
    const Vec3 c = at + normal * 0.006f;
    // across and normal may point along a negative axis, and abs keeps the box's size positive.
    // The box isn't turned, so a slanting normal would give a wrong shape.
    const Vec3 size = glm::abs(across) * (width + 2 * border) + up * (height + 2 * border) + glm::abs(normal) * 0.012f;
    mb.bevelledBox(p.dark, c, size, 0.004f);
    // The frame's face is 0.012 off the wall; the picture lies half a millimetre ahead of it, so
    // the frame doesn't hide it.
    const Vec3 f = at + normal * 0.0125f, a = across * (width * 0.5f), u = up * (height * 0.5f);
    maps.quad(picture, f - a - u, f + a - u, f + a + u, f - a + u, normal, {0, 0}, {1, 1});
}

// The doorways inside: seals down their sides, the cover over each with the map's frame.
void doorways(MeshBuilder& mb, MeshBuilder& maps, const Paints& p, const SaloonPaints& s, const kit::Paint& picture,
              const TrainLook& look) {
    for (auto [d0, d1] : sideLayout(look).doors)
        for (float side : {-1.0f, 1.0f}) {
            const float z = side * (kInner - 0.005f);
            for (float x : {d0, d1})
                mb.box(p.rubber, {x - 0.025f, kFloor, z}, {x + 0.025f, kDoorTop + 0.02f, z - side * 0.03f});
            // The cover's aisle face, on which the map hangs. The cover is 0.3 high and the frame
            // 0.25 + 2 * 0.015 = 0.28, so a taller map needs a taller cover.
            const float cover = z - side * kCoverDepth;
            mb.bevelledBox(s.housing, {(d0 + d1) * 0.5f, kDoorTop + 0.15f, (z + cover) * 0.5f},
                           {d1 - d0 + 0.1f, 0.3f, kCoverDepth}, 0.012f);
            mapFrame(mb, maps, p, picture, {(d0 + d1) * 0.5f, kDoorTop + 0.15f, cover}, {0, 0, -side}, kMapHeight);
        }
}

// Frames round the saloon's side windows, inside, with the sliding top light's rail.
void windows(MeshBuilder& mb, const Paints& p, const TrainLook& look) {
    const SideLayout layout = sideLayout(look);
    const float cab = look.length * 0.5f - kCabLength;
    for (auto [x0, x1] : layout.windows) {
        // The side layout also holds windows ahead of the cab's wall; those aren't the saloon's to
        // frame.
        if (x0 >= cab) continue;
        for (float side : {-1.0f, 1.0f}) {
            const float z0 = side * (kHalfWidth - kWall - 0.006f), z1 = side * (kHalfWidth - kWall - 0.018f);
            mb.box(p.rubber, {x0, kWindowBottom - 0.02f, z0}, {x1, kWindowBottom, z1});
            mb.box(p.rubber, {x0, look.windowTop, z0}, {x1, look.windowTop + 0.02f, z1});
            // The uprights run 2 cm past the opening above and below, filling the corners that the
            // two level strips leave open.
            mb.box(p.rubber, {x0 - 0.02f, kWindowBottom - 0.02f, z0}, {x0, look.windowTop + 0.02f, z1});
            mb.box(p.rubber, {x1, kWindowBottom - 0.02f, z0}, {x1 + 0.02f, look.windowTop + 0.02f, z1});
            const float rail = kWindowBottom + (look.windowTop - kWindowBottom) * 0.72f;
            mb.box(p.metal, {x0, rail - 0.012f, z0}, {x1, rail + 0.012f, z1 - side * 0.006f});
        }
    }
}

}  // namespace

// Levels 0 and 1 switch everything off, 2 brings the straps and seams, 3 and above the full set of
// lamps.
SaloonDetail saloonDetailFor(int storedQuality) {
    return {.straps = storedQuality >= 2, .seams = storedQuality >= 2, .everyLamp = storedQuality >= 3};
}

void addSaloon(MeshBuilder& shell, MeshBuilder& mb, MeshBuilder& maps, const TrainLook& look, const Paints& p,
               const SaloonDetail& detail) {
    const float half = look.length * 0.5f;
    const float end = half - kCabLength;
    const SaloonPaints s = saloonPaintsOf(p, look);
    // White in place of the livery's interior colour, so that the map looks the same in every
    // train.
    const kit::Paint picture = p.interior.tinted(Color::white());
    // Both slabs run on past the saloon's end at the cab wall, almost to the front of the body, so
    // the cab shares them.
    shell.gridBox(p.floor, {-half + kWall, kShellBottom, -kInner}, {half - 0.02f, kFloor, kInner}, 0.7f);
    shell.gridBox(p.ceiling, {-half + kWall, kCeiling, -kInner}, {half - 0.08f, kRoofLine, kInner}, 0.7f);
    // The end wall's inside, with the gangway door's window in its frame and the map either side.
    const float wall = -half + kWall;
    // The lining is 1 cm thick, cut from the body's own section. The glass after it stands 2 mm
    // clear of its face, at wall + 0.012.
    shell.extrude(p.interior, outline(look, kFloor, kCeiling), {{wall, 0, 0}, {wall + 0.01f, 0, 0}});
    shell.quad(p.glass, {wall + 0.012f, -0.1f, 0.3f}, {wall + 0.012f, -0.1f, -0.3f}, {wall + 0.012f, 1.15f, -0.3f},
               {wall + 0.012f, 1.15f, 0.3f}, {1, 0, 0});
    mb.box(p.rubber, {wall + 0.01f, -0.8f, -0.42f}, {wall + 0.03f, 1.22f, -0.36f});
    mb.box(p.rubber, {wall + 0.01f, -0.8f, 0.36f}, {wall + 0.03f, 1.22f, 0.42f});
    mb.box(p.rubber, {wall + 0.01f, 1.16f, -0.42f}, {wall + 0.03f, 1.22f, 0.42f});
    for (float z : {-0.82f, 0.82f}) {
        mapFrame(mb, maps, p, picture, {wall + 0.01f, 0.95f, z}, {1, 0, 0}, kMapHeight);
        // The matching pair on the cab's wall, facing back down the car.
        mapFrame(mb, maps, p, picture, {end - kWall, 0.95f, z}, {-1, 0, 0}, kMapHeight);
    }
    for (const Bench& b : saloonBenches(look)) bench(mb, p, s, b, detail);
    railsAndStraps(mb, s, look, detail);
    ceiling(mb, p, s, look, detail);
    doorways(mb, maps, p, s, picture, look);
    windows(mb, p, look);
}

}  // namespace content::trains::car
