// Each line's dress of the station hall: its columns or arches under the beams, the ribs across the
// vault, the benches and the lamps.
#include <cmath>
#include <numbers>

#include "content/general/line/art/station_art.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"
#include "engine/render/modelling.h"

namespace content::line {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using kit::Axis;
using kit::Paint;

constexpr float kPi = std::numbers::pi_v<float>;
// Measured from the platform floor to the beams' underside. Column parts that must meet the beam
// are placed as an offset from this height, so if the beams move, the shaft stretches and the
// capital keeps its shape.
constexpr float kColumnHeight = kBeamBottomY - kPlatformY;
// Half the length of a beam: it runs 4 past kColumnsEnd at either end. The light strips under the
// beams use the same value so that they end with them.
constexpr float kBeamsEnd = kColumnsEnd + 4.0f;

struct StylePaints {
    Paint column, trim, wood, iron, glass, dark;
};

// The column material comes from the caller and must be the one given to the mesh builder in
// buildStationStyle. Every other paint except the lamp glass derives from the trim.
StylePaints paintsOf(engine::Engine& e, const StationStyle& s, const engine::MaterialPtr& columns) {
    StylePaints p;
    p.column = {columns, Color::white(), 0.5f, 40.0f, {}};
    p.trim = kit::paint(e, s.trimSurface, s.trim);
    // The benches and the dark fittings share the trim's material, in their own colours: a style is
    // its columns, its trim and its lamps, three draws.
    p.wood = p.trim.tinted({0.52f, 0.33f, 0.18f, 1});
    p.iron = p.trim.tinted({0.16f, 0.16f, 0.17f, 1});
    p.glass = kit::lamp(e, {1.0f, 0.93f, 0.78f, 1});
    p.dark = p.trim.tinted({0.22f, 0.22f, 0.24f, 1});
    return p;
}

// Lathe profiles here are pairs of radius and height above the foot. Each part starts on the ring
// where the one below ends, such as {0.44, 0.5} and {0.37, h - 0.7}; change both copies together
// or a gap opens. The top block is 0.24 high and centred at h - 0.12, so it fills exactly the
// space from the capital's end to the beam.
void roundColumn(kit::MeshBuilder& mb, const StylePaints& p, Vec3 foot) {
    const float h = kColumnHeight;
    mb.boxAt(p.trim, foot + Vec3(0, 0.15f, 0), {1.2f, 0.3f, 1.2f});
    mb.lathe(p.trim, {{0.55f, 0.3f}, {0.44f, 0.5f}}, foot, Axis::Y, 8);
    mb.lathe(p.column, {{0.44f, 0.5f}, {0.42f, 2.6f}, {0.37f, h - 0.7f}}, foot, Axis::Y, 8);
    mb.lathe(p.trim, {{0.37f, h - 0.7f}, {0.45f, h - 0.5f}, {0.62f, h - 0.24f}}, foot, Axis::Y, 8);
    mb.boxAt(p.trim, foot + Vec3(0, h - 0.12f, 0), {1.35f, 0.24f, 1.35f});
}

void steppedColumn(kit::MeshBuilder& mb, const StylePaints& p, Vec3 foot) {
    const float h = kColumnHeight;
    mb.boxAt(p.trim, foot + Vec3(0, 0.18f, 0), {1.1f, 0.36f, 1.1f});
    // The 1.16 is the 0.36 plinth plus the 0.8 kept for the steps, so the shaft fills the space
    // from 0.36 up to h - 0.8.
    mb.bevelledBox(p.column, foot + Vec3(0, 0.36f + (h - 1.16f) * 0.5f, 0), {0.9f, h - 1.16f, 0.9f}, 0.13f);
    float y = h - 0.8f;
    for (float w : {1.02f, 1.18f, 1.36f}) {
        // Two steps of 0.25 and a last one of 0.3 add up to 0.8, which brings the widest step's
        // top to h, against the beam. Changing a width across 1.3 or adding a step breaks that
        // sum.
        const float t = w > 1.3f ? 0.3f : 0.25f;
        mb.boxAt(p.trim, foot + Vec3(0, y + t * 0.5f, 0), {w, t, w});
        y += t;
    }
}

// The capital is turned with 12 sides against the shaft's 8 because it spreads to a radius of
// 1.42, where coarse facets would show. The glass ring uses 12 as well, so that its facets line up
// with the capital's.
void mushroomColumn(kit::MeshBuilder& mb, const StylePaints& p, Vec3 foot, bool ring) {
    const float h = kColumnHeight;
    mb.lathe(p.trim, {{0.55f, 0.0f}, {0.55f, 0.2f}, {0.4f, 0.34f}}, foot, Axis::Y, 8);
    mb.lathe(p.column, {{0.4f, 0.34f}, {0.36f, h - 1.7f}}, foot, Axis::Y, 8);
    mb.lathe(p.trim, {{0.36f, h - 1.7f}, {0.62f, h - 0.95f}, {1.3f, h - 0.36f}, {1.42f, h - 0.2f}, {1.42f, h}}, foot,
             Axis::Y, 12);
    // A ring of light round the capital's underside, lighting the vault above.
    if (ring) mb.lathe(p.glass, {{1.0f, h - 0.62f}, {1.36f, h - 0.3f}}, foot, Axis::Y, 12);
}

void steelColumns(kit::MeshBuilder& mb, const StylePaints& p, Vec3 foot) {
    const float h = kColumnHeight;
    mb.bevelledBox(p.column, foot + Vec3(0, 0.2f, 0), {1.0f, 0.4f, 0.5f}, 0.05f);
    // A pair of posts shares one base. Each post runs from the base's top at 0.4 to h - 0.2, and
    // the dark cap flares from there to the beam.
    for (float dx : {-0.3f, 0.3f}) {
        mb.cylinder(p.trim, foot + Vec3(dx, 0.4f + (h - 0.6f) * 0.5f, 0), 0.13f, h - 0.6f, Axis::Y, 8);
        mb.lathe(p.dark, {{0.13f, h - 0.2f}, {0.24f, h - 0.08f}, {0.24f, h}}, foot + Vec3(dx, 0, 0), Axis::Y, 8);
    }
}

// What stands for a column from afar: its shaft as a plain prism.
void columnFromAfar(kit::MeshBuilder& mb, const StylePaints& p, const StationStyle& style, Vec3 foot) {
    const float w = style.columns == Columns::Steel ? 0.8f : 0.9f;
    mb.boxAt(style.columns == Columns::Steel ? p.trim : p.column, foot + Vec3(0, kColumnHeight * 0.5f, 0),
             {w, kColumnHeight, style.columns == Columns::Steel ? 0.26f : 0.9f});
}

// Square piers along a row, and round arches between them carrying the beam.
void arcade(kit::MeshBuilder& mb, const StylePaints& p, const std::vector<float>& xs, float z) {
    // Expects xs in ascending order and spaced wider than a pier. The wall over the arches is 0.8
    // thick against the pier's 1.0, so the piers stand 0.1 proud of it on both faces.
    const float pier = 1.0f, thick = 0.8f;
    const float crown = kBeamBottomY - 0.25f;
    for (float x : xs) {
        mb.bevelledBox(p.column, {x, (kPlatformY + kBeamBottomY) * 0.5f, z}, {pier, kColumnHeight, pier}, 0.06f);
        mb.boxAt(p.trim, {x, kPlatformY + 0.15f, z}, {pier + 0.16f, 0.3f, pier + 0.16f});
    }
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. A single pier
    // gets no arch.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const float x0 = xs[i] + pier * 0.5f, x1 = xs[i + 1] - pier * 0.5f;
        // The crown's height is fixed and the radius is half the clear span, so a wider bay lowers
        // the springing. Piers 5 apart leave 4 clear, giving a radius of 2 and a springing 2 below
        // the crown. The bay must stay small enough to keep the springing above the platform.
        const float r = (x1 - x0) * 0.5f, cx = (x0 + x1) * 0.5f, spring = crown - r;
        mb.boxAt(p.trim, {x0 + 0.04f, spring - 0.06f, z}, {0.2f, 0.12f, pier + 0.1f});
        mb.boxAt(p.trim, {x1 - 0.04f, spring - 0.06f, z}, {0.2f, 0.12f, pier + 0.1f});
        constexpr int kSteps = 12;
        for (int k = 0; k < kSteps; ++k) {
            // The angle goes from 0 to pi, and the minus before the cosine makes the curve run
            // from left to right: k = 0 starts at x0 on the springing, and k = 6 starts at the
            // crown.
            const float a0 = kPi * static_cast<float>(k) / kSteps, a1 = kPi * static_cast<float>(k + 1) / kSteps;
            const Vec2 c0{cx - r * std::cos(a0), spring + r * std::sin(a0)};
            const Vec2 c1{cx - r * std::cos(a1), spring + r * std::sin(a1)};
            // The spandrel above the curve, on both faces, and the arch's underside.
            for (float s : {-1.0f, 1.0f}) {
                const float fz = z + s * thick * 0.5f;
                mb.quad(p.column, {c0.x, c0.y, fz}, {c1.x, c1.y, fz}, {c1.x, kBeamBottomY, fz},
                        {c0.x, kBeamBottomY, fz}, {0, 0, s});
            }
            // Points from the middle of this chord to the arch's centre, so the underside faces
            // the opening.
            const Vec3 inward = glm::normalize(Vec3(cx - (c0.x + c1.x) * 0.5f, spring - (c0.y + c1.y) * 0.5f, 0));
            mb.quad(p.column, {c0.x, c0.y, z - thick * 0.5f}, {c1.x, c1.y, z - thick * 0.5f},
                    {c1.x, c1.y, z + thick * 0.5f}, {c0.x, c0.y, z + thick * 0.5f}, inward);
        }
        // The keystone reaches from 0.3 below the crown to 0.2 above it, and stands 0.04 proud of
        // each face.
        mb.boxAt(p.trim, {cx, crown - 0.05f, z}, {0.32f, 0.5f, thick + 0.08f});
    }
}

// A band across the vault at x, from the wall over the beams to the other wall, standing a little
// proud of it.
void vaultRib(kit::MeshBuilder& mb, const Paint& paint, float x, float width) {
    // The width is measured to each side of x, so 0.18 gives a band 0.36 across. The vault curves
    // downward on both sides, so straight chords between points lowered by depth stay below it.
    constexpr int kSteps = 10;
    const float depth = 0.1f;
    for (int k = 0; k < kSteps; ++k) {
        const float z0 = -kWallZ + 2 * kWallZ * static_cast<float>(k) / kSteps;
        const float z1 = -kWallZ + 2 * kWallZ * static_cast<float>(k + 1) / kSteps;
        const float y0 = vaultY(z0) - depth, y1 = vaultY(z1) - depth;
        // Perpendicular to the chord in the y-z plane.
        const Vec3 n = glm::normalize(Vec3(0, -(z1 - z0), y1 - y0));  // down, off the vault
        const Vec3 down = n.y < 0 ? n : -n;
        mb.quad(paint, {x - width, y0, z0}, {x - width, y1, z1}, {x + width, y1, z1}, {x + width, y0, z0}, down);
        // The side the train comes from; the other is seen only looking back.
        mb.quad(paint, {x - width, y0, z0}, {x - width, y1, z1}, {x - width, y1 + depth, z1},
                {x - width, y0 + depth, z0}, {-1, 0, 0});
    }
}

// A bench down the platform's middle: seats on both sides of a shared back, on cast frames.
void bench(kit::MeshBuilder& mb, const StylePaints& p, float x) {
    const float y = kPlatformY, len = 2.4f;
    for (float s : {-1.0f, 1.0f}) {
        mb.boxAt(p.wood, {x, y + 0.45f, s * 0.28f}, {len, 0.06f, 0.42f});
        mb.boxAt(p.wood, {x, y + 0.7f, s * 0.05f}, {len, 0.3f, 0.04f});
    }
    mb.boxAt(p.iron, {x, y + 0.2f, 0}, {len - 0.3f, 0.06f, 0.08f});
    for (float fx : {-1.0f, 1.0f}) {
        const float at = x + fx * (len * 0.5f - 0.2f);
        // The frame's top is at 0.42, just where the seats' undersides lie.
        mb.boxAt(p.iron, {at, y + 0.21f, 0}, {0.08f, 0.42f, 0.7f});
        mb.boxAt(p.trim, {at, y + 0.9f, 0}, {0.1f, 0.1f, 0.16f});
    }
}

void chandelier(kit::MeshBuilder& mb, const StylePaints& p, float x) {
    // Here y is a height in the scene, not above the platform. The rod fills whatever is left up
    // to the vault's crown, so the crown must stay higher than y.
    const float top = vaultY(0.0f), y = 3.3f;
    mb.cylinder(p.trim, {x, (top + y) * 0.5f, 0}, 0.04f, top - y, Axis::Y, 6);
    mb.lathe(p.trim, {{0.0f, -0.35f}, {0.25f, -0.25f}, {0.8f, -0.05f}, {0.8f, 0.02f}, {0.06f, 0.3f}}, {x, y, 0},
             Axis::Y, 10);
    // Six bulbs, 60 degrees apart, at a radius of 0.72 inside the bowl's 0.8 rim. Their lowest
    // points are 0.01 above that rim.
    for (int k = 0; k < 6; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / 6;
        const Vec3 at{x + 0.72f * std::cos(a), y + 0.18f, 0.72f * std::sin(a)};
        mb.lathe(p.glass, {{0.0f, -0.15f}, {0.15f, 0.0f}, {0.0f, 0.15f}}, at, Axis::Y, 6);
    }
}

void globe(kit::MeshBuilder& mb, const StylePaints& p, float x) {
    const float top = vaultY(0.0f), y = 3.6f;
    mb.cylinder(p.dark, {x, (top + y) * 0.5f, 0}, 0.03f, top - y, Axis::Y, 6);
    mb.lathe(p.trim, {{0.03f, 0.25f}, {0.2f, 0.16f}, {0.22f, 0.1f}}, {x, y, 0}, Axis::Y, 10);
    // The glass closes to a point at the bottom but stays open at the top, where the wider trim
    // cap covers the opening.
    mb.lathe(p.glass, {{0.0f, -0.5f}, {0.3f, -0.38f}, {0.38f, -0.15f}, {0.2f, 0.12f}}, {x, y, 0}, Axis::Y, 10);
}

// A lamp trough along the vault: a housing with its glowing underside.
void trough(kit::MeshBuilder& mb, const StylePaints& p, float x0, float x1, float z) {
    // The housing stays level and takes its height from the vault at its middle line, with its top
    // 0.04 below that point.
    const float y = vaultY(z) - 0.12f;
    mb.bevelledBox(p.dark, {(x0 + x1) * 0.5f, y, z}, {x1 - x0, 0.16f, 0.5f}, 0.03f);
    // Set 0.001 below the housing's underside so that the two surfaces don't flicker against each
    // other.
    mb.quad(p.glass, {x0 + 0.05f, y - 0.081f, z - 0.2f}, {x1 - 0.05f, y - 0.081f, z - 0.2f},
            {x1 - 0.05f, y - 0.081f, z + 0.2f}, {x0 + 0.05f, y - 0.081f, z + 0.2f}, {0, -1, 0});
}

void beams(kit::MeshBuilder& mb, const StylePaints& p, bool steel) {
    for (float z : {-kColumnRowZ, kColumnRowZ}) {
        const float h = kBeamTopY - kBeamBottomY;
        if (steel) {
            // An I-beam: two flanges and the web between them.
            mb.boxAt(p.trim, {0, kBeamBottomY + 0.04f, z}, {2 * kBeamsEnd, 0.08f, 0.6f});
            mb.boxAt(p.trim, {0, kBeamTopY - 0.04f, z}, {2 * kBeamsEnd, 0.08f, 0.6f});
            // The web is shorter by 0.16, the two flanges' thicknesses, and so just fits between
            // them.
            mb.boxAt(p.dark, {0, (kBeamBottomY + kBeamTopY) * 0.5f, z}, {2 * kBeamsEnd, h - 0.16f, 0.12f});
        } else {
            mb.bevelledBox(p.trim, {0, (kBeamBottomY + kBeamTopY) * 0.5f, z}, {2 * kBeamsEnd, h, 0.9f}, 0.05f);
        }
    }
}

}  // namespace

// Cuts the length between the column ends into equal shares and puts a lamp in the middle of each.
// Four lamps land at -0.75, -0.25, 0.25 and 0.75 of kColumnsEnd. Zero lamps give an empty list,
// and the division is not reached.
std::vector<float> lampXs(int lamps) {
    std::vector<float> xs;
    for (int i = 0; i < lamps; ++i)
        xs.push_back(-kColumnsEnd + 2 * kColumnsEnd * (static_cast<float>(i) + 0.5f) / static_cast<float>(lamps));
    return xs;
}

kit::MeshBuilder::Built buildStationStyle(engine::Engine& e, const StationStyle& style,
                                          const engine::MaterialPtr& columns, int lamps) {
    const StylePaints p = paintsOf(e, style, columns);
    kit::MeshBuilder mb("station_style", {columns});
    const std::vector<float> xs = columnXs(style.bay);
    beams(mb, p, style.columns == Columns::Steel);
    for (float z : {-kColumnRowZ, kColumnRowZ}) {
        if (style.columns == Columns::Arcade) {
            arcade(mb, p, xs, z);
            continue;
        }
        for (size_t i = 0; i < xs.size(); ++i) {
            const Vec3 foot{xs[i], kPlatformY, z};
            // The detail setting stays on the builder until it is changed. Each column is added
            // twice, plain for far and full for near, and Both must be restored afterwards or the
            // ribs would go missing from afar.
            mb.setDetail(kit::MeshBuilder::Detail::FarOnly);
            columnFromAfar(mb, p, style, foot);
            mb.setDetail(kit::MeshBuilder::Detail::NearOnly);
            switch (style.columns) {
                case Columns::Round:
                    roundColumn(mb, p, foot);
                    break;
                case Columns::Stepped:
                    steppedColumn(mb, p, foot);
                    break;
                // With 4 lamps, the columns at even indices keep their ring; from 5 lamps up, each
                // column has one.
                case Columns::Mushroom:
                    // Fewer rings of light where fewer lamps are asked for.
                    mushroomColumn(mb, p, foot, lamps >= 5 || i % 2 == 0);
                    break;
                case Columns::Steel:
                    steelColumns(mb, p, foot);
                    break;
                case Columns::Arcade:
                    break;
            }
            mb.setDetail(kit::MeshBuilder::Detail::Both);
        }
    }
    if (style.columns != Columns::Steel)
        for (float x : xs) vaultRib(mb, p.trim, x, 0.18f);
    // Benches and lamp fittings are left out of the far model.
    mb.setDetail(kit::MeshBuilder::Detail::NearOnly);
    for (float x : kBenchXs) bench(mb, p, x);
    const std::vector<float> at = lampXs(lamps);
    switch (style.lamps) {
        case Lamps::Chandeliers:
            for (float x : at) chandelier(mb, p, x);
            break;
        case Lamps::Globes:
            for (float x : at) globe(mb, p, x);
            break;
        case Lamps::Troughs:
            for (float z : {-kStationTrackZ, 0.0f, kStationTrackZ})
                for (float x : at) trough(mb, p, x - 5.0f, x + 5.0f, z);
            break;
        // Nothing to add here: the rings are made with the mushroom columns, whatever lamp style
        // is set.
        case Lamps::Rings:
            break;
        case Lamps::Lines:
            // Lines of light under both beams and over both tracks.
            for (float z : {-kColumnRowZ, kColumnRowZ})
                mb.quad(p.glass, {-kBeamsEnd, kBeamBottomY - 0.005f, z - 0.15f},
                        {kBeamsEnd, kBeamBottomY - 0.005f, z - 0.15f}, {kBeamsEnd, kBeamBottomY - 0.005f, z + 0.15f},
                        {-kBeamsEnd, kBeamBottomY - 0.005f, z + 0.15f}, {0, -1, 0});
            for (float z : {-kStationTrackZ, kStationTrackZ})
                for (float x : at) trough(mb, p, x - 6.0f, x + 6.0f, z);
            break;
    }
    mb.setDetail(kit::MeshBuilder::Detail::Both);
    engine::OcclusionSettings shade;
    shade.radius = 0.8f;
    // The shade's ground is the platform floor, where the columns and benches stand.
    shade.groundY = kPlatformY;
    return mb.finish(&shade);
}

kit::MeshBuilder::Built buildStationHeader(engine::Engine&, const engine::MaterialPtr& header) {
    const Paint band{header, Color::white(), 1.0f, 0.0f, {}};
    kit::MeshBuilder mb("station_header", {header});
    // The band is 0.9 high and sits 0.02 in front of the wall, so that it doesn't flicker against
    // it.
    const float y0 = kVaultSpringY - 1.3f, y1 = kVaultSpringY - 0.4f, z = kWallZ - 0.02f;
    // A band along each track wall under the cornice, facing the track; its picture runs along it.
    for (float s : {-1.0f, 1.0f}) {
        const float wz = s * z;
        // 25 pieces of 4 cover 100 in all, which must match twice kStationHalfLength for the band
        // to end at the far wall.
        for (int k = 0; k < 25; ++k) {
            const float x0 = -kStationHalfLength + 4.0f * static_cast<float>(k), x1 = x0 + 4.0f;
            // The picture repeats once per 0.9 of length, the band's own height, so a square
            // picture keeps its proportions: 4 / 0.9 is about 4.44 repeats a piece.
            mb.quad(band, {x0, y0, wz}, {x1, y0, wz}, {x1, y1, wz}, {x0, y1, wz}, {0, 0, -s}, {0, 0}, {4.0f / 0.9f, 1});
        }
    }
    return mb.finish();
}

}  // namespace content::line
