// The body's section, its doors and its paints.
#include "content/trains/car_shape.h"

#include <algorithm>
#include <cmath>

namespace content::trains::car {

using engine::Color;
using kit::Surface;

std::vector<float> doorCentres(const TrainLook& look) {
    const float from = -look.length * 0.5f + 1.9f;
    const float to = look.length * 0.5f - kCabLength - 1.3f;
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(from + (to - from) * static_cast<float>(i) / 3.0f);
    return xs;
}

float noseLength(const TrainLook& look) {
    switch (look.front) {
        case FrontShape::Flat:
            return 0.0f;
        case FrontShape::Sloped:
            return 0.35f;
        case FrontShape::Pointed:
            return 0.85f;
    }
    return 0.0f;
}

Windscreen windscreenOf(const TrainLook& look) {
    // The front door between the windscreens has a window of its own, as low as theirs, so the driver
    // sees the track close ahead through both.
    if (look.frontDoor) return {0.2f, 1.3f, 0.0f, 0.0f};
    switch (look.front) {
        case FrontShape::Flat:
            return {0.3f, 1.35f, 0.0f, 0.0f};
        case FrontShape::Sloped:
            return {0.2f, 1.45f, 0.26f, 0.04f};
        case FrontShape::Pointed:
            return {0.1f, 1.5f, 0.55f, 0.06f};
    }
    return {0.3f, 1.35f, 0.0f, 0.0f};
}

std::vector<Vec2> sideProfile(const TrainLook& look) {
    // The skirt tucks in at the bottom; the side stands upright to the roof's shoulder, where a
    // superellipse of the look's roundness carries it over to the middle.
    std::vector<Vec2> p = {{kHalfWidth - 0.05f, kShellBottom},
                           {kHalfWidth - 0.015f, kShellBottom + 0.18f},
                           {kHalfWidth, kShellBottom + 0.4f}};
    const float shoulder = kRoofLine - 0.25f, rise = kRoofTop - shoulder;
    const float n = std::clamp(look.roofRound, 1.5f, 8.0f);
    constexpr int kSteps = 8;
    for (int k = 0; k <= kSteps; ++k) {
        const float t = 1.5707963f * static_cast<float>(k) / static_cast<float>(kSteps);
        const float c = std::max(0.0f, std::cos(t)), s = std::max(0.0f, std::sin(t));
        p.emplace_back(k == kSteps ? 0.0f : kHalfWidth * std::pow(c, 2.0f / n),
                       shoulder + rise * std::pow(s, 2.0f / n));
    }
    return p;
}

std::vector<Vec2> between(const std::vector<Vec2>& rising, float y0, float y1) {
    std::vector<Vec2> out;
    if (rising.empty() || y1 <= y0) return out;
    auto at = [](const Vec2& a, const Vec2& b, float y) {
        const float t = (b.y - a.y) > 1e-6f ? (y - a.y) / (b.y - a.y) : 0.0f;
        return a + (b - a) * t;
    };
    // A cut that falls on a corner of the profile meets it from both its segments: the corner is kept
    // once, for a segment of no length has no side to face.
    auto add = [&](const Vec2& p) {
        if (out.empty() || glm::length(p - out.back()) > 1e-6f) out.push_back(p);
    };
    for (size_t i = 0; i + 1 < rising.size(); ++i) {
        const Vec2 a = rising[i], b = rising[i + 1];
        if (b.y < y0 || a.y > y1) continue;
        add(a.y < y0 ? at(a, b, y0) : a);
        if (b.y > y1) {
            add(at(a, b, y1));
            break;
        }
        add(b);
    }
    return out;
}

std::vector<Vec2> outline(const TrainLook& look, float y0, float y1) {
    std::vector<Vec2> right = between(sideProfile(look), y0, y1);
    std::vector<Vec2> all = right;
    // Down the left side, leaving out the middle of the roof that both halves share.
    for (size_t i = right.size(); i-- > 0;)
        if (std::abs(right[i].x) > 1e-5f || i + 1 != right.size()) all.emplace_back(-right[i].x, right[i].y);
    return all;
}

std::vector<Vec2> insideProfile(const TrainLook& look) {
    const std::vector<Vec2> outer = sideProfile(look);
    std::vector<Vec2> in;
    for (size_t i = 0; i < outer.size(); ++i) {
        const Vec2 a = outer[i > 0 ? i - 1 : i], b = outer[i + 1 < outer.size() ? i + 1 : i];
        const Vec2 along = glm::normalize(b - a);
        // The outward side of a rising right half is to the right of its direction.
        in.push_back(outer[i] - Vec2(along.y, -along.x) * kWall);
    }
    in.back().x = 0.0f;
    return between(in, kFloor, kRoofTop);
}

Paints paintsOf(engine::Engine& e, const TrainLook& look) {
    auto p = [&](Surface s, Color c) { return kit::paint(e, s, c); };
    Paints m;
    m.body = p(Surface::PaintedMetal, look.body);
    m.lower = p(Surface::PaintedMetal, look.lower);
    m.stripe = p(Surface::PaintedMetal, look.stripe);
    m.stripe2 = p(Surface::PaintedMetal, look.stripe2);
    m.mask = p(Surface::GlossPaint, look.mask);
    m.roof = p(Surface::PaintedMetal, look.roof);
    m.door = p(Surface::PaintedMetal, look.door);
    // Glass darker at its foot and catching the light overhead at its top.
    m.glass = p(Surface::Glass, {0.07f, 0.09f, 0.12f, 1});
    m.glass.tintTop = Color{0.30f, 0.36f, 0.43f, 1};
    m.rubber = p(Surface::Rubber, {0.07f, 0.07f, 0.08f, 1});
    m.metal = p(Surface::PolishedMetal, {0.75f, 0.76f, 0.78f, 1});
    m.dark = p(Surface::DarkMetal, {0.04f, 0.05f, 0.07f, 1});
    m.under = p(Surface::DarkMetal, {0.13f, 0.13f, 0.14f, 1});
    m.wheel = p(Surface::DarkMetal, {0.33f, 0.31f, 0.29f, 1});
    m.head = kit::lamp(e, {0.95f, 0.93f, 0.80f, 1});
    m.tail = kit::lamp(e, {0.75f, 0.03f, 0.03f, 1});
    m.board = kit::lamp(e, {0.85f, 0.55f, 0.12f, 1});
    m.interior = p(Surface::Plastic, look.interior);
    m.seats = p(Surface::Fabric, look.seats);
    m.desk = p(Surface::Plastic, look.cabDesk);
    m.floor = p(Surface::Rubber, {0.22f, 0.22f, 0.24f, 1});
    // The saloon's lamps light its ceiling: it glows a little of its own.
    m.ceiling = kit::lamp(e, {0.34f, 0.34f, 0.32f, 1});
    m.lamp = kit::lamp(e, {0.9f, 0.9f, 0.85f, 1});
    m.dial = kit::lamp(e, {0.15f, 0.3f, 0.18f, 1});
    m.dialRed = kit::lamp(e, {0.3f, 0.08f, 0.05f, 1});
    return m;
}

namespace {
struct Band {
    float y0, y1;
};
Band stripeOf(const TrainLook& look) {
    return {look.stripeY - look.stripeHeight * 0.5f, look.stripeY + look.stripeHeight * 0.5f};
}
Band stripe2Of(const TrainLook& look) {
    const Band s = stripeOf(look);
    return {s.y0 - 0.13f, s.y0 - 0.05f};
}
}  // namespace

Color sideColour(const TrainLook& look, float y) {
    const Band s = stripeOf(look), s2 = stripe2Of(look);
    if (y >= s.y0 && y <= s.y1) return look.stripe;
    if (look.stripe2.a > 0.0f && y >= s2.y0 && y <= s2.y1) return look.stripe2;
    return y < kWindowBottom ? look.lower : look.body;
}

std::vector<float> colourEdges(const TrainLook& look) {
    const Band s = stripeOf(look), s2 = stripe2Of(look);
    std::vector<float> edges = {kWindowBottom, s.y0, s.y1};
    if (look.stripe2.a > 0.0f) edges.insert(edges.end(), {s2.y0, s2.y1});
    std::sort(edges.begin(), edges.end());
    return edges;
}

}  // namespace content::trains::car
