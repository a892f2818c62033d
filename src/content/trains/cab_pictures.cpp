// Drawing the dials and the displays' pages with the game's font.
#include "content/trains/cab_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/render/resource_cache.h"
#include "engine/ui/texture_text.h"

namespace content::trains::car {

using engine::Color;
using engine::Texture;
using engine::Vec2;

namespace {

constexpr int kCell = 256;  // each face's square in the picture
constexpr int kFacesAcross = 2;
constexpr float kFaceRadius = 122.0f;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Paints pixels near the segment from a to b (picture pixels, y down), their cover smoothed over a pixel.
void line(Texture& t, Vec2 a, Vec2 b, float width, Color c) {
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - width)));
    const int x1 = std::min(t.width() - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + width)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - width)));
    const int y1 = std::min(t.height() - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + width)));
    const Vec2 d = b - a;
    const float len2 = std::max(1e-6f, glm::dot(d, d));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float k = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
            const float cover = std::clamp(width * 0.5f + 0.5f - glm::length(p - (a + d * k)), 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            const Color under = t.pixel(x, y);
            t.setPixel(x, y, under + (c - under) * cover);
        }
}

// A direction in the picture (y down) for an angle counter-clockwise from up.
Vec2 pictureDirection(float degrees) {
    return {-std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

std::string figure(float v) {
    char s[16];
    std::snprintf(s, sizeof s, "%d", static_cast<int>(std::lround(v)));
    return s;
}

void drawFace(Texture& t, engine::Font& font, DialFace face, Vec2 centre) {
    const DialScale d = dialScale(face);
    const game::GaugeScale& g = d.gauge;
    const Color ink{0.08f, 0.08f, 0.09f, 1}, red{0.80f, 0.10f, 0.08f, 1};
    auto angle = [&](float v) { return game::cab_instruments::needleAngle(g, v); };
    // The red band, as short strokes along the arc.
    if (d.redFrom < g.max)
        for (float v = d.redFrom; v < g.max; v += (g.max - g.min) / 200.0f) {
            const Vec2 dir = pictureDirection(angle(v));
            line(t, centre + dir * (kFaceRadius * 0.80f), centre + dir * (kFaceRadius * 0.90f), 3.0f, red);
        }
    const int steps = static_cast<int>(std::lround((g.max - g.min) / d.step));
    const int every = static_cast<int>(std::lround(d.numbered / d.step));
    for (int i = 0; i <= steps; ++i) {
        const float v = g.min + d.step * static_cast<float>(i);
        const bool numbered = i % every == 0;
        const Vec2 dir = pictureDirection(angle(v));
        line(t, centre + dir * (kFaceRadius * (numbered ? 0.74f : 0.84f)), centre + dir * (kFaceRadius * 0.95f),
             numbered ? 5.0f : 2.5f, ink);
        if (!numbered) continue;
        const std::string s = figure(v);
        constexpr int kSize = 28;
        const float w = engine::textWidth(font, s, kSize);
        const Vec2 at = centre + dir * (kFaceRadius * 0.55f);
        engine::drawTextInto(t, font, s, at.x - w * 0.5f, static_cast<int>(at.y + kSize * 0.36f), kSize, ink);
    }
    // The arc the marks stand on.
    for (float v = g.min; v < g.max; v += (g.max - g.min) / 120.0f) {
        const Vec2 a = centre + pictureDirection(angle(v)) * (kFaceRadius * 0.95f);
        const Vec2 b = centre + pictureDirection(angle(v + (g.max - g.min) / 120.0f)) * (kFaceRadius * 0.95f);
        line(t, a, b, 2.0f, ink);
    }
}

Vec2 cellOrigin(int index) {
    return {static_cast<float>(index % kFacesAcross * kCell), static_cast<float>(index / kFacesAcross * kCell)};
}

// A display's page: a dark screen with a title bar, a framed field on the left where the digital speed
// display stands, and on the right the train's two cars with their doors over a row of readiness bars.
void drawTrainPage(Texture& t, int y0, int h) {
    const Color back{0.02f, 0.05f, 0.10f, 1}, bar{0.10f, 0.30f, 0.55f, 1}, green{0.20f, 0.85f, 0.35f, 1},
        amber{0.95f, 0.65f, 0.15f, 1}, frame{0.55f, 0.65f, 0.75f, 1};
    const int w = t.width(), split = w * 9 / 20;
    t.fillRect(0, y0, w, h, back);
    t.fillRect(0, y0, w, h / 8, bar);
    auto outline = [&](int x, int y, int ow, int oh) {
        t.fillRect(x, y, ow, 2, frame);
        t.fillRect(x, y + oh - 2, ow, 2, frame);
        t.fillRect(x, y, 2, oh, frame);
        t.fillRect(x + ow - 2, y, 2, oh, frame);
    };
    // The speed's field.
    outline(10, y0 + h / 5, split - 20, h * 3 / 5);
    // Two cars, each an outline with four doors.
    const int cw = (w - split - 30) / 2, ch = h / 5, cy = y0 + h / 4;
    for (int car = 0; car < 2; ++car) {
        const int cx = split + 10 + car * (cw + 10);
        outline(cx, cy, cw, ch);
        for (int d = 0; d < 4; ++d) t.fillRect(cx + 5 + d * (cw - 10) / 4, cy + 5, (cw - 10) / 6, ch - 10, green);
    }
    for (int i = 0; i < 5; ++i) {
        const int bw = (w - split - 20) / 5, bh = h / 6;
        t.fillRect(split + 10 + i * bw, y0 + h - bh - 16, bw - 6, bh, i == 3 ? amber : green);
    }
}

// The line ahead: stations as marks along a track, the next one lit.
void drawLinePage(Texture& t, int y0, int h) {
    const Color back{0.02f, 0.04f, 0.06f, 1}, bar{0.12f, 0.36f, 0.30f, 1}, track{0.75f, 0.80f, 0.85f, 1},
        next{0.95f, 0.75f, 0.20f, 1};
    const int w = t.width();
    t.fillRect(0, y0, w, h, back);
    t.fillRect(0, y0, w, h / 8, bar);
    const int ty = y0 + h / 2;
    t.fillRect(24, ty, w - 48, 4, track);
    for (int i = 0; i < 7; ++i) {
        const int sx = 30 + i * (w - 60) / 6;
        t.fillRect(sx - 6, ty - 14, 12, 32, i == 1 ? next : track);
    }
    t.fillRect(24, y0 + h - 40, (w - 48) / 3, 18, next);
}

}  // namespace

FaceArea faceArea(DialFace face) {
    const int index = static_cast<int>(face);
    const float size = static_cast<float>(kCell * kFacesAcross);
    const Vec2 origin = cellOrigin(index);
    const Vec2 centre = origin + Vec2(kCell * 0.5f);
    // Rows are flipped after drawing: v runs up from the picture's foot.
    return {{centre.x / size, 1.0f - centre.y / size}, kFaceRadius / size};
}

engine::Vec2 needleDirection(DialFace face, float value) {
    const float a = game::cab_instruments::needleAngle(dialScale(face).gauge, value) * kDegrees;
    return {-std::sin(a), std::cos(a)};
}

engine::TexturePtr dialFaces(engine::Engine& engine) {
    return engine.resources().get<Texture>("cab/dial_faces", [&] {
        const int size = kCell * kFacesAcross;
        auto t = std::make_shared<Texture>("cab_dial_faces", size, size);
        t->fill(Color::white());
        for (int f = 0; f < kDialFaces; ++f)
            drawFace(*t, engine.font(), static_cast<DialFace>(f), cellOrigin(f) + Vec2(kCell * 0.5f));
        t->flipRows();
        t->repeat = false;
        return t;
    });
}

engine::TexturePtr screenPages(engine::Engine& engine) {
    return engine.resources().get<Texture>("cab/screen_pages", [&] {
        constexpr int kWidth = 256, kPage = 160;
        auto t = std::make_shared<Texture>("cab_screen_pages", kWidth, kPage * kScreenPages);
        drawTrainPage(*t, 0, kPage);
        drawLinePage(*t, kPage, kPage);
        t->flipRows();
        t->repeat = false;
        return t;
    });
}

}  // namespace content::trains::car
