// The roundhouse: its floor with the pits cut into it, the tracks, the turntable, the walls, the roof
// on its trusses and the lamps. All coordinates are local to "depo", whose origin is the turntable's
// centre.
#include "content/general/depot/depot_hall_shell.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/general/depot/depot_layout.h"
#include "content/general/depot/depot_tracks.h"
#include "content/kit/mesh_kit.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "game/shared/stored_quality.h"
#include "game/shared/train_table.h"

namespace content::general::depot {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using kit::Axis;
using kit::MeshBuilder;
using kit::Paint;
using kit::Surface;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSides = 16;
constexpr float kWallHeight = 14.0f;
constexpr float kLanternRadius = 12.0f;
constexpr float kPitHalf = kPitHalfWidth;
constexpr float kPitDepth = 1.3f;
constexpr int kTrusses = 12;
constexpr float kColumnRadii[] = {30.0f, 48.0f};

// The roof's underside, rising from the walls to the lantern.
float roofY(float r) {
    const float t = std::clamp((kHallRadius + 2.0f - r) / (kHallRadius + 2.0f - kLanternRadius), 0.0f, 1.0f);
    return kFloorY + kWallHeight + 3.0f * t;
}

using Track = TrackLayout;

std::vector<Track> tracks() {
    std::vector<Track> out;
    for (int i = 0; i < game::kTrainCount; ++i) out.push_back(trackLayoutOf(i));
    return out;
}

Vec3 onTrack(const Track& t, float along, float across, float y) {
    return t.out * along + t.side * across + Vec3(0, y, 0);
}

Vec3 polar(float r, float a, float y) {
    return {r * std::cos(a), y, r * std::sin(a)};
}

// The floor as rings round the turntable, each with a vertex where every pit's edge crosses it: the
// edges of a pit lie on straight lines beside its track, which meet every ring at these angles, so
// leaving out the cells between them cuts the pits exactly.
void floorWithPits(MeshBuilder& mb, const Paint& concrete, const std::vector<Track>& ts) {
    // Rings every few metres, and at each pit's ends exactly (a ring near one of those gives way).
    std::vector<float> pitEnds;
    for (const Track& t : ts) pitEnds.insert(pitEnds.end(), {t.pitFrom, t.pitTo});
    std::vector<float> rings = pitEnds;
    for (float r = kTurntableRadius + 0.5f; r < kHallRadius + 2.0f; r += 9.0f)
        if (std::none_of(pitEnds.begin(), pitEnds.end(), [&](float e) { return std::abs(e - r) < 0.2f; }))
            rings.push_back(r);
    rings.push_back(kHallRadius + 2.0f);
    std::sort(rings.begin(), rings.end());
    rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
    // Angles clear of the pits (their widest angle is at the innermost ring), and the pits' edges.
    const float widest = std::asin(kPitHalf / rings.front()) + 0.02f;
    std::vector<float> base;
    constexpr int kAround = 36;
    for (int k = 0; k < kAround; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / kAround;
        bool clear = true;
        for (const Track& t : ts) {
            const float d = std::remainder(a - t.angle, 2.0f * kPi);
            clear = clear && std::abs(d) > widest;
        }
        if (clear) base.push_back(a);
    }
    auto anglesAt = [&](float r) {
        std::vector<std::pair<float, int>> as;  // angle, and the track whose pit starts there (or -1)
        for (float a : base) as.emplace_back(a, -1);
        for (size_t i = 0; i < ts.size(); ++i) {
            const float d = std::asin(kPitHalf / r);
            as.emplace_back(std::fmod(ts[i].angle - d + 4.0f * kPi, 2.0f * kPi), static_cast<int>(i));
            as.emplace_back(std::fmod(ts[i].angle + d + 4.0f * kPi, 2.0f * kPi), -1);
        }
        std::sort(as.begin(), as.end());
        return as;
    };
    const float y = kFloorY;
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const float r0 = rings[k], r1 = rings[k + 1];
        const auto a0 = anglesAt(r0), a1 = anglesAt(r1);
        for (size_t j = 0; j < a0.size(); ++j) {
            const size_t n = (j + 1) % a0.size();
            const int pit = a0[j].second;
            if (pit >= 0 && r0 >= ts[static_cast<size_t>(pit)].pitFrom - 1e-3f &&
                r1 <= ts[static_cast<size_t>(pit)].pitTo + 1e-3f)
                continue;
            const float wrap = n == 0 ? 2.0f * kPi : 0.0f;
            mb.quad(concrete, polar(r0, a0[j].first, y), polar(r1, a1[j].first, y), polar(r1, a1[n].first + wrap, y),
                    polar(r0, a0[n].first + wrap, y), {0, 1, 0});
        }
    }
}

// One rail's section: the head, the web and the foot, standing on the floor.
const std::vector<Vec2>& railSection() {
    // Open at the floor it stands on.
    static const std::vector<Vec2> s = {{0.07f, 0.0f},     {0.07f, 0.012f},  {0.014f, 0.03f},  {0.014f, 0.115f},
                                        {0.036f, 0.125f},  {0.036f, 0.15f},  {-0.036f, 0.15f}, {-0.036f, 0.125f},
                                        {-0.014f, 0.115f}, {-0.014f, 0.03f}, {-0.07f, 0.012f}, {-0.07f, 0.0f}};
    return s;
}
// The signs' picture: the tracks' numbers in lit digits, one square each, then a pit warning.
engine::TexturePtr trackSigns(int count) {
    constexpr int kCell = 64;
    auto t = std::make_shared<engine::Texture>("depot_signs", kCell * (count + 1), kCell);
    const Color ground{0.10f, 0.20f, 0.45f, 1}, ink{0.96f, 0.96f, 0.94f, 1};
    const Color yellow{0.96f, 0.78f, 0.10f, 1}, black{0.06f, 0.06f, 0.06f, 1};
    // Seven segments per digit, a to g, as rectangles in a 64 square (y down).
    struct Seg {
        int x, y, w, h;
    };
    constexpr Seg kSegs[7] = {{20, 10, 24, 6}, {42, 14, 6, 18}, {42, 34, 6, 18}, {20, 50, 24, 6},
                              {16, 34, 6, 18}, {16, 14, 6, 18}, {20, 30, 24, 6}};
    constexpr int kDigits[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    for (int i = 0; i < count; ++i) {
        const int x0 = i * kCell;
        t->fillRect(x0, 0, kCell, kCell, ink);
        t->fillRect(x0 + 3, 3, kCell - 6, kCell - 6, ground);
        const int bits = kDigits[(i + 1) % 10];
        for (int b = 0; b < 7; ++b)
            if (bits & (1 << b)) t->fillRect(x0 + kSegs[b].x, kSegs[b].y, kSegs[b].w, kSegs[b].h, ink);
    }
    // The warning: a yellow triangle edged in black with an exclamation mark.
    const int x0 = count * kCell;
    t->fillRect(x0, 0, kCell, kCell, {1, 1, 1, 1});
    for (int y = 6; y < 58; ++y) {
        const float half = static_cast<float>(y - 6) * 0.55f;
        for (int x = 0; x < kCell; ++x) {
            const float d = std::abs(static_cast<float>(x) + 0.5f - 32.0f);
            if (d <= half) t->setPixel(x0 + x, y, d >= half - 4.0f || y >= 53 ? black : yellow);
        }
    }
    t->fillRect(x0 + 29, 22, 6, 20, black);
    t->fillRect(x0 + 29, 45, 6, 5, black);
    t->flipRows();
    return t;
}

struct Paints {
    Paint concrete, pitWall, brick, plinth, steel, darkSteel, rail, safety, white, red, daylight, lampGlow, shade,
        hazard, sign, gate, deck;
};

Paints paintsOf(engine::Engine& e) {
    Paints p;
    p.concrete = kit::paint(e, Surface::Concrete, {0.58f, 0.58f, 0.56f, 1});
    p.pitWall = kit::paint(e, Surface::Concrete, {0.42f, 0.42f, 0.41f, 1});
    p.brick = kit::paint(e, Surface::Brick, Color::white());
    p.plinth = kit::paint(e, Surface::Concrete, {0.55f, 0.55f, 0.53f, 1});
    p.steel = kit::paint(e, Surface::PaintedMetal, {0.30f, 0.40f, 0.38f, 1});
    p.darkSteel = kit::paint(e, Surface::DarkMetal, {0.20f, 0.21f, 0.23f, 1});
    p.rail = kit::paint(e, Surface::PolishedMetal, {0.58f, 0.58f, 0.60f, 1});
    p.safety = kit::paint(e, Surface::PaintedMetal, {0.95f, 0.76f, 0.10f, 1});
    p.white = kit::paint(e, Surface::PaintedMetal, {0.92f, 0.92f, 0.90f, 1});
    p.red = kit::paint(e, Surface::PaintedMetal, {0.78f, 0.12f, 0.10f, 1});
    p.daylight = kit::lamp(e, {0.50f, 0.60f, 0.70f, 1});
    p.lampGlow = kit::lamp(e, {1.0f, 0.92f, 0.72f, 1});
    p.shade = kit::paint(e, Surface::PaintedMetal, {0.22f, 0.34f, 0.30f, 1});
    p.gate = kit::paint(e, Surface::PaintedMetal, {0.36f, 0.46f, 0.52f, 1});
    p.deck = kit::paint(e, Surface::DarkMetal, {0.32f, 0.33f, 0.34f, 1});
    // Warning stripes and the track signs: textures of their own, made once.
    auto textured = [&](const char* key, auto make) {
        auto m = e.resources().get<engine::Material>(key, [&] { return kit::material(key, Color::white(), make()); });
        return Paint{m, Color::white(), 1.0f, 0.0f, std::nullopt};
    };
    p.hazard = textured("depot_hazard", [] {
        return kit::textures::hazard("depot_hazard", {0.95f, 0.76f, 0.10f, 1}, {0.08f, 0.08f, 0.08f, 1});
    });
    p.hazard.uvScale = 1.0f / 0.6f;
    p.sign = textured("depot_signs", [] { return trackSigns(game::kTrainCount); });
    return p;
}

void turntable(MeshBuilder& mb, const Paints& p) {
    const float y = kFloorY;
    const float r = kTurntableRadius;
    // The pit's wall facing in, its floor, and the kerb round it.
    mb.lathe(p.pitWall, {{r, y}, {r, y - 0.6f}}, {0, 0, 0}, Axis::Y, 40);
    mb.lathe(p.pitWall, {{0.0f, y - 0.6f}, {r, y - 0.6f}}, {0, 0, 0}, Axis::Y, 40);
    mb.lathe(p.hazard, {{r + 0.35f, y + 0.002f}, {r, y + 0.002f}}, {0, 0, 0}, Axis::Y, 40);
    // The bridge: its deck on two girders, the rails, the pivot and the operator's cabin.
    mb.box(p.deck, {-r + 0.1f, y - 0.05f, -1.1f}, {r - 0.1f, y, 1.1f});
    for (float z : {-1.15f, 1.15f}) mb.bevelledBox(p.steel, {0, y - 0.3f, z}, {2 * r - 0.2f, 0.55f, 0.2f}, 0.04f);
    for (float z : {-kRailHalfGauge, kRailHalfGauge})
        mb.extrude(p.rail, railSection(), {{-r + 0.1f, y, z}, {r - 0.1f, y, z}}, false, false);
    mb.cylinder(p.darkSteel, {0, y - 0.45f, 0}, 0.8f, 0.3f, Axis::Y, 16);
    mb.bevelledBox(p.gate, {r - 0.9f, y + 1.1f, 1.9f}, {1.4f, 2.2f, 1.4f}, 0.05f);
    mb.quad(p.daylight, {r - 1.601f, y + 1.3f, 1.5f}, {r - 1.601f, y + 1.3f, 2.3f}, {r - 1.601f, y + 2.0f, 2.3f},
            {r - 1.601f, y + 2.0f, 1.5f}, {-1, 0, 0});
    mb.box(p.gate, {r - 1.7f, y + 2.2f, 1.1f}, {r - 0.1f, y + 2.3f, 2.7f});
}

void track(MeshBuilder& mb, const Paints& p, const Track& t, int number) {
    const float y = kFloorY;
    for (float g : {-kRailHalfGauge, kRailHalfGauge})
        mb.extrude(p.rail, railSection(), {onTrack(t, t.from, g, y), onTrack(t, t.to, g, y)}, false, false);
    // The safety lines along the track, and the warning stripes on the pit's kerbs.
    for (float g : {-2.2f, 2.2f}) {
        const float w = 0.06f;
        mb.quad(p.safety, onTrack(t, t.from, g - w, y + 0.004f), onTrack(t, t.to, g - w, y + 0.004f),
                onTrack(t, t.to, g + w, y + 0.004f), onTrack(t, t.from, g + w, y + 0.004f), {0, 1, 0});
    }
    for (float s : {-1.0f, 1.0f}) {
        const float a = s * kPitHalf, b = s * (kPitHalf + 0.1f);
        mb.quad(p.hazard, onTrack(t, t.pitFrom, a, y + 0.003f), onTrack(t, t.pitTo, a, y + 0.003f),
                onTrack(t, t.pitTo, b, y + 0.003f), onTrack(t, t.pitFrom, b, y + 0.003f), {0, 1, 0});
    }
    // The pit: its walls facing in, its floor, steps down at the far end and lamps along its walls.
    const float bottom = y - kPitDepth;
    for (float s : {-1.0f, 1.0f})
        mb.quad(p.pitWall, onTrack(t, t.pitFrom, s * kPitHalf, y), onTrack(t, t.pitTo, s * kPitHalf, y),
                onTrack(t, t.pitTo, s * kPitHalf, bottom), onTrack(t, t.pitFrom, s * kPitHalf, bottom), -s * t.side);
    for (float end : {t.pitFrom, t.pitTo})
        mb.quad(p.pitWall, onTrack(t, end, -kPitHalf, y), onTrack(t, end, kPitHalf, y),
                onTrack(t, end, kPitHalf, bottom), onTrack(t, end, -kPitHalf, bottom),
                end == t.pitFrom ? t.out : -t.out);
    mb.quad(p.pitWall, onTrack(t, t.pitFrom, -kPitHalf, bottom), onTrack(t, t.pitTo, -kPitHalf, bottom),
            onTrack(t, t.pitTo, kPitHalf, bottom), onTrack(t, t.pitFrom, kPitHalf, bottom), {0, 1, 0});
    const float yaw = -glm::degrees(t.angle);
    for (int step = 0; step < 4; ++step) {
        const float h = kPitDepth * static_cast<float>(step + 1) / 5.0f;
        const float along = t.pitTo - 0.3f - 0.3f * static_cast<float>(step);
        mb.boxAt(p.plinth, onTrack(t, along, 0, bottom + h * 0.5f), {0.6f, h, 2 * kPitHalf - 0.02f}, {0, yaw, 0});
    }
    for (float along = t.pitFrom + 2.0f; along < t.pitTo - 2.0f; along += 4.0f)
        for (float s : {-1.0f, 1.0f})
            mb.quad(p.lampGlow, onTrack(t, along - 0.3f, s * (kPitHalf - 0.005f), bottom + 0.6f),
                    onTrack(t, along + 0.3f, s * (kPitHalf - 0.005f), bottom + 0.6f),
                    onTrack(t, along + 0.3f, s * (kPitHalf - 0.005f), bottom + 0.7f),
                    onTrack(t, along - 0.3f, s * (kPitHalf - 0.005f), bottom + 0.7f), -s * t.side);
    // The buffer stop at the track's end, striped red and white.
    for (float s : {-1.0f, 1.0f})
        mb.bevelledBox(p.darkSteel, onTrack(t, t.to + 0.3f, s * 0.8f, y + 0.55f), {0.3f, 1.1f, 0.3f}, 0.04f,
                       {0, yaw, 0});
    mb.bevelledBox(p.red, onTrack(t, t.to + 0.1f, 0, y + 0.95f), {0.3f, 0.35f, 2.4f}, 0.05f, {0, yaw, 0});
    for (float s : {-0.6f, 0.0f, 0.6f})
        mb.boxAt(p.white, onTrack(t, t.to - 0.055f, s, y + 0.95f), {0.01f, 0.36f, 0.2f}, {0, yaw, 0});
    // The track's number, hanging over it before the train's front, turned to the turntable.
    const float at = t.nose - 3.0f, high = y + 6.2f;
    const float u0 = static_cast<float>(number) / static_cast<float>(game::kTrainCount + 1);
    const float u1 = static_cast<float>(number + 1) / static_cast<float>(game::kTrainCount + 1);
    mb.bevelledBox(p.darkSteel, onTrack(t, at + 0.03f, 0, high), {0.05f, 1.0f, 1.3f}, 0.015f, {0, yaw, 0});
    mb.quad(p.sign, onTrack(t, at, 0.6f, high - 0.45f), onTrack(t, at, -0.6f, high - 0.45f),
            onTrack(t, at, -0.6f, high + 0.45f), onTrack(t, at, 0.6f, high + 0.45f), -t.out, {u0, 0}, {u1, 1});
    for (float s : {-0.45f, 0.45f})
        mb.beam(p.darkSteel, onTrack(t, at + 0.03f, s, high + 0.5f), onTrack(t, at + 0.03f, s, roofY(at) - 1.4f),
                0.03f);
    // A warning sign on a post beside the pit, by the train's first door.
    const float u7 = static_cast<float>(game::kTrainCount) / static_cast<float>(game::kTrainCount + 1);
    const Vec3 post = onTrack(t, t.nose + 4.0f, 2.9f, y);
    mb.cylinder(p.darkSteel, post + Vec3(0, 0.6f, 0), 0.035f, 1.2f, Axis::Y, 6);
    mb.quad(p.sign, post + Vec3(0, 1.0f, 0) + t.side * 0.25f, post + Vec3(0, 1.0f, 0) - t.side * 0.25f,
            post + Vec3(0, 1.5f, 0) - t.side * 0.25f, post + Vec3(0, 1.5f, 0) + t.side * 0.25f, -t.out, {u7, 0},
            {1.0f, 1});
}

// The wall's face for a ray at an angle: the side it meets, and how far off it is there.
float wallAt(float angle, float inset) {
    const float sector = 2.0f * kPi / kSides;
    const float side = std::floor(angle / sector + 1000.0f) - 1000.0f;
    const float middle = (side + 0.5f) * sector;
    return (kHallRadius - inset) / std::cos(angle - middle);
}

void walls(MeshBuilder& mb, const Paints& p, const std::vector<Track>& ts) {
    const float y0 = kFloorY;
    const float side = 2.0f * kHallRadius * std::tan(kPi / kSides);
    for (int s = 0; s < kSides; ++s) {
        const float a = 2.0f * kPi * (static_cast<float>(s) + 0.5f) / kSides;
        const Vec3 in(-std::cos(a), 0, -std::sin(a));
        const Vec3 along(-in.z, 0, in.x);
        const Vec3 mid = polar(kHallRadius, a, y0);
        const float yaw = -glm::degrees(a) + 90.0f;
        mb.boxAt(p.brick, mid + Vec3(0, kWallHeight * 0.5f, 0), {side + 0.2f, kWallHeight, 0.6f}, {0, yaw, 0});
        mb.boxAt(p.plinth, mid + in * 0.32f + Vec3(0, 0.5f, 0), {side, 1.0f, 0.06f}, {0, yaw, 0});
        // A high window of daylight glass with its mullions and transom.
        const Vec3 glass = mid + in * 0.301f + Vec3(0, 8.5f, 0);
        const float w = side * 0.3f, h = 1.9f;
        mb.quad(p.daylight, glass - along * w - Vec3(0, h, 0), glass + along * w - Vec3(0, h, 0),
                glass + along * w + Vec3(0, h, 0), glass - along * w + Vec3(0, h, 0), in);
        for (float f : {-1.0f, 0.0f, 1.0f})
            mb.boxAt(p.steel, glass + along * (w * f) + in * 0.04f, {0.12f, 2 * h + 0.1f, 0.1f}, {0, yaw, 0});
        mb.boxAt(p.steel, glass + in * 0.04f, {2 * w, 0.1f, 0.1f}, {0, yaw, 0});
        mb.boxAt(p.plinth, glass - Vec3(0, h + 0.1f, 0) + in * 0.1f, {2 * w + 0.3f, 0.15f, 0.25f}, {0, yaw, 0});
        // A pilaster at the corner with the next side.
        const float corner = 2.0f * kPi * static_cast<float>(s + 1) / kSides;
        const float cr = kHallRadius / std::cos(kPi / kSides) - 0.35f;
        mb.boxAt(p.brick, polar(cr, corner, y0 + kWallHeight * 0.5f), {0.9f, kWallHeight, 0.9f},
                 {0, -glm::degrees(corner) + 90.0f, 0});
    }
    // A gate in the wall behind each track.
    for (const Track& t : ts) {
        const float r = wallAt(t.angle < 0 ? t.angle + 2 * kPi : t.angle, 0.35f);
        const Vec3 c = t.out * r + Vec3(0, y0 + 3.0f, 0);
        const float yaw = -glm::degrees(t.angle) + 90.0f;
        mb.bevelledBox(p.gate, c, {5.0f, 6.0f, 0.12f}, 0.03f, {0, yaw, 0});
        mb.boxAt(p.darkSteel, c - t.out * 0.07f, {0.06f, 6.0f, 0.02f}, {0, yaw, 0});
        for (float h : {-1.5f, 1.5f})
            mb.boxAt(p.darkSteel, c - t.out * 0.07f + Vec3(0, h, 0), {5.0f, 0.05f, 0.02f}, {0, yaw, 0});
    }
}

void roof(MeshBuilder& mb, const Paints& p, int lamps) {
    const float top = roofY(kLanternRadius);
    // The roof's underside, seen from below, the lantern's glass and its ceiling.
    std::vector<Vec2> under;
    for (float r : {kLanternRadius, 30.0f, 48.0f, kHallRadius + 2.0f}) under.emplace_back(r, roofY(r));
    mb.lathe(p.darkSteel, under, {0, 0, 0}, Axis::Y, 32);
    mb.lathe(p.daylight, {{kLanternRadius, top + 2.2f}, {kLanternRadius, top}}, {0, 0, 0}, Axis::Y, 32);
    mb.lathe(p.steel, {{0.0f, top + 2.2f}, {kLanternRadius, top + 2.2f}}, {0, 0, 0}, Axis::Y, 32);
    for (int k = 0; k < kTrusses; ++k) {
        const float a = 2.0f * kPi * (static_cast<float>(k) + 0.25f) / kTrusses;
        const Vec3 out(std::cos(a), 0, std::sin(a)), side(-out.z, 0, out.x);
        auto at = [&](float r, float y) { return out * r + Vec3(0, y, 0); };
        // A skylight between this truss and the next.
        const float b = a + kPi / kTrusses;
        const Vec3 so(std::cos(b), 0, std::sin(b)), ss(-so.z, 0, so.x);
        auto sky = [&](float r, float s) { return so * r + ss * s + Vec3(0, roofY(r) - 0.05f, 0); };
        mb.quad(p.daylight, sky(20, -1.2f), sky(56, -1.2f), sky(56, 1.2f), sky(20, 1.2f), {0, -1, 0});
        // The truss: its chords, posts and braces, from the lantern's ring to the wall.
        const float inner = kLanternRadius + 0.3f, outer = kHallRadius - 0.6f;
        const float low = kFloorY + kWallHeight - 1.6f;
        mb.beam(p.steel, at(inner, low), at(outer, low), 0.25f);
        mb.beam(p.steel, at(inner, roofY(inner) - 0.2f), at(outer, roofY(outer) - 0.2f), 0.25f);
        constexpr int kBays = 4;
        for (int i = 0; i <= kBays; ++i) {
            const float r = inner + (outer - inner) * static_cast<float>(i) / kBays;
            mb.beam(p.steel, at(r, low), at(r, roofY(r) - 0.2f), 0.16f);
            if (i < kBays) {
                const float r2 = inner + (outer - inner) * static_cast<float>(i + 1) / kBays;
                mb.beam(p.steel, at(r, low), at(r2, roofY(r2) - 0.2f), 0.12f);
            }
        }
        // The columns under it, and the ring beams between them.
        for (float r : kColumnRadii) {
            const Vec3 c = at(r, kFloorY + (low - kFloorY) * 0.5f);
            const float h = low - kFloorY;
            mb.beam(p.steel, c - Vec3(0, h * 0.5f, 0), c + Vec3(0, h * 0.5f, 0), 0.4f);
            const float next = a + 2.0f * kPi / kTrusses;
            mb.beam(p.steel, at(r, low), Vec3(std::cos(next) * r, low, std::sin(next) * r), 0.18f);
        }
        // Pendant lamps from the bottom chord.
        for (int l = 0; l < lamps; ++l) {
            const float r = 20.0f + 32.0f * (static_cast<float>(l) + 0.5f) / static_cast<float>(lamps);
            const Vec3 hang = at(r, low - 2.2f);
            mb.beam(p.darkSteel, at(r, low), hang, 0.02f);
            mb.lathe(p.shade, {{0.05f, 0.0f}, {0.6f, -0.42f}}, hang, Axis::Y, 8);
            mb.lathe(p.lampGlow, {{0.0f, -0.3f}, {0.5f, -0.36f}}, hang, Axis::Y, 8);
        }
    }
}

}  // namespace

int lampsPerTruss(int qualityLevel) {
    return qualityLevel >= 3 ? 3 : qualityLevel == 2 ? 2 : 1;
}

void buildHallShell(GameObject& depo) {
    engine::Engine& engine = depo.scene().engine();
    // As many lamps as the quality the depot will set asks for; the hall is built once for each count.
    const int lamps = lampsPerTruss(game::storedQual(engine.settings()));
    struct Hall {
        MeshBuilder::Built ground, building;
    };
    auto hall = engine.resources().get<Hall>("depot/hall/" + std::to_string(lamps), [&] {
        const Paints p = paintsOf(engine);
        const std::vector<Track> ts = tracks();
        auto out = std::make_shared<Hall>();
        // The floor, the tracks and the turntable: everything at the trains' feet, shaded where the
        // pits and the rails hide the light.
        MeshBuilder ground("depot_floor");
        floorWithPits(ground, p.concrete, ts);
        turntable(ground, p);
        for (size_t i = 0; i < ts.size(); ++i) track(ground, p, ts[i], static_cast<int>(i));
        engine::OcclusionSettings near;
        near.radius = 1.2f;
        out->ground = ground.finish(&near);
        // The walls and the roof on their trusses, high and open.
        MeshBuilder building("depot_building");
        walls(building, p, ts);
        roof(building, p, lamps);
        out->building = building.finish();
        return out;
    });
    kit::attach(depo, hall->ground);
    // Its gates shut, the hall hides the line outside from the cameras in it.
    kit::attach(depo, hall->building).closedRoom = true;
    // The lamps over the turntable light the trains' fronts, which all face it; the light sits on
    // "depo" itself, so it goes out with the hall when the train leaves.
    auto& overhead = depo.addComponent<engine::Light>();
    overhead.type = engine::Light::Type::Point;
    overhead.color = {1.0f, 0.93f, 0.82f, 1};
    overhead.intensity = 0.6f;
    overhead.range = 75.0f;
    // Light from the windows and the roof: what faces down gets less of it.
    depo.scene().environment().ambientGroundTint = {0.68f, 0.68f, 0.72f, 1};
}

}  // namespace content::general::depot
