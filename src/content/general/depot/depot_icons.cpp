// Drawing the depot's pictograms.
#include "content/general/depot/depot_icons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace content::general::icons {

using engine::Color;
using engine::Texture;
using engine::TexturePtr;
using engine::Vec2;

namespace {

constexpr int kSize = 64;
constexpr Color kInk{0.95f, 0.96f, 0.98f, 1};

TexturePtr blank(const std::string& name, int w = kSize, int h = kSize) {
    auto t = std::make_shared<Texture>(name, w, h);
    t->fill({1, 1, 1, 0});
    return t;
}

bool inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Coordinates 0..1 across the picture, y down.
void polygon(Texture& t, const std::vector<Vec2>& poly, Color c = kInk) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Vec2 p((static_cast<float>(x) + 0.5f) / static_cast<float>(t.width()),
                         (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height()));
            if (inside(poly, p)) t.setPixel(x, y, c);
        }
}

void circle(Texture& t, Vec2 centre, float r, Color c = kInk, float ring = 0.0f) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Measured in widths of the picture, so circles stay round on wide pictures.
            const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
            const float dx = static_cast<float>(x) + 0.5f - centre.x * w;
            const float dy = static_cast<float>(y) + 0.5f - centre.y * h;
            const float d = std::sqrt(dx * dx + dy * dy) / w;
            if (d <= r && (ring <= 0.0f || d >= r - ring)) t.setPixel(x, y, c);
        }
}

// A thick line between two points.
void stroke(Texture& t, Vec2 a, Vec2 b, float width, Color c = kInk) {
    const Vec2 d = b - a;
    const Vec2 n = glm::normalize(Vec2(-d.y, d.x)) * (width * 0.5f);
    polygon(t, {a + n, b + n, b - n, a - n}, c);
}

}  // namespace

TexturePtr arrowLeft() {
    auto t = blank("icon_arrow_left");
    polygon(*t, {{0.7f, 0.15f}, {0.7f, 0.85f}, {0.25f, 0.5f}});
    t->flipRows();
    return t;
}

TexturePtr arrowRight() {
    auto t = blank("icon_arrow_right");
    polygon(*t, {{0.3f, 0.15f}, {0.3f, 0.85f}, {0.75f, 0.5f}});
    t->flipRows();
    return t;
}

TexturePtr back() {
    auto t = blank("icon_back");
    polygon(
        *t,
        {{0.15f, 0.5f}, {0.45f, 0.22f}, {0.45f, 0.4f}, {0.85f, 0.4f}, {0.85f, 0.6f}, {0.45f, 0.6f}, {0.45f, 0.78f}});
    t->flipRows();
    return t;
}

TexturePtr close() {
    auto t = blank("icon_close");
    stroke(*t, {0.25f, 0.25f}, {0.75f, 0.75f}, 0.12f);
    stroke(*t, {0.75f, 0.25f}, {0.25f, 0.75f}, 0.12f);
    t->flipRows();
    return t;
}

TexturePtr menu() {
    auto t = blank("icon_menu");
    for (float y : {0.3f, 0.5f, 0.7f}) stroke(*t, {0.22f, y}, {0.78f, y}, 0.1f);
    t->flipRows();
    return t;
}

TexturePtr lineChoice() {
    // Stations on a line.
    auto t = blank("icon_line_choice", 128, 64);
    stroke(*t, {0.12f, 0.5f}, {0.88f, 0.5f}, 0.1f);
    for (float x : {0.15f, 0.38f, 0.62f, 0.85f}) {
        circle(*t, {x, 0.5f}, 0.085f);
        circle(*t, {x, 0.5f}, 0.05f, {0.95f, 0.62f, 0.12f, 1});
    }
    t->flipRows();
    return t;
}

TexturePtr go() {
    auto t = blank("icon_go", 128, 64);
    // A train's front and a forward arrow.
    polygon(*t, {{0.1f, 0.25f}, {0.5f, 0.25f}, {0.58f, 0.4f}, {0.58f, 0.78f}, {0.1f, 0.78f}});
    polygon(*t, {{0.16f, 0.32f}, {0.46f, 0.32f}, {0.5f, 0.45f}, {0.16f, 0.45f}}, {0.1f, 0.5f, 0.2f, 1});
    polygon(*t, {{0.66f, 0.28f}, {0.66f, 0.72f}, {0.92f, 0.5f}});
    t->flipRows();
    return t;
}

TexturePtr turnHint() {
    auto t = blank("icon_turn_hint", 128, 64);
    circle(*t, {0.5f, 0.5f}, 0.36f, kInk, 0.06f);
    polygon(*t, {{0.08f, 0.5f}, {0.22f, 0.3f}, {0.22f, 0.7f}}, {0.95f, 0.62f, 0.12f, 1});
    polygon(*t, {{0.92f, 0.5f}, {0.78f, 0.3f}, {0.78f, 0.7f}}, {0.95f, 0.62f, 0.12f, 1});
    t->flipRows();
    return t;
}

TexturePtr train() {
    auto t = blank("icon_train", 128, 64);
    polygon(*t, {{0.05f, 0.2f}, {0.8f, 0.2f}, {0.95f, 0.45f}, {0.95f, 0.75f}, {0.05f, 0.75f}});
    for (float x : {0.12f, 0.32f, 0.52f})
        polygon(*t, {{x, 0.3f}, {x + 0.14f, 0.3f}, {x + 0.14f, 0.45f}, {x, 0.45f}}, {0.1f, 0.1f, 0.12f, 1});
    polygon(*t, {{0.74f, 0.3f}, {0.82f, 0.3f}, {0.9f, 0.45f}, {0.74f, 0.45f}}, {0.1f, 0.1f, 0.12f, 1});
    for (float x : {0.2f, 0.75f}) circle(*t, {x, 0.82f}, 0.07f);
    t->flipRows();
    return t;
}

TexturePtr disc(Color color) {
    auto t = blank("icon_disc");
    circle(*t, {0.5f, 0.5f}, 0.46f, color);
    t->flipRows();
    return t;
}

}  // namespace content::general::icons
