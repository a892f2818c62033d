// Drawing the depot's pictograms.
#include "content/general/depot/depot_icons.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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

TexturePtr turnHint() {
    // A ring of two arrows turning the same way: the view turns where the hand drags it.
    auto t = blank("icon_turn_hint");
    constexpr Color kArrow{0.95f, 0.62f, 0.12f, 1};
    constexpr Color kClear{1, 1, 1, 0};
    circle(*t, {0.5f, 0.5f}, 0.36f, kInk, 0.1f);
    // Gaps at the top right and the bottom left, an arrowhead at the end of each arc.
    polygon(*t, {{0.5f, 0.0f}, {0.8f, 0.0f}, {0.8f, 0.4f}, {0.5f, 0.4f}}, kClear);
    polygon(*t, {{0.2f, 0.6f}, {0.5f, 0.6f}, {0.5f, 1.0f}, {0.2f, 1.0f}}, kClear);
    polygon(*t, {{0.48f, 0.02f}, {0.72f, 0.19f}, {0.48f, 0.36f}}, kArrow);
    polygon(*t, {{0.52f, 0.64f}, {0.52f, 0.98f}, {0.28f, 0.81f}}, kArrow);
    t->flipRows();
    return t;
}

namespace {

// Where a drawing of its own (0..1 across, y down) lands in a picture.
struct Frame {
    float x0 = 0, y0 = 0, w = 1, h = 1;
    Vec2 at(Vec2 p) const { return {x0 + p.x * w, y0 + p.y * h}; }
};

// One underground car from the side, cab to the right, on its rail: a long body with four doors
// reaching the floor, windows between them, a stripe, two bogies of small wheels. At the size it is
// shown beside the train's name the doors and the bogies are what tell it from a road vehicle. Its
// frame should be three times as wide as it is high.
void drawTrain(Texture& t, const Frame& f) {
    constexpr Color kGlass{0.10f, 0.11f, 0.14f, 1};
    constexpr Color kStripe{0.25f, 0.52f, 0.95f, 1};
    constexpr Color kRunningGear{0.62f, 0.65f, 0.70f, 1};
    auto poly = [&](std::vector<Vec2> points, Color c) {
        for (Vec2& p : points) p = f.at(p);
        polygon(t, points, c);
    };
    auto box = [&](float x0, float y0, float x1, float y1, Color c) {
        poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c);
    };
    auto round = [&](Vec2 centre, float r, Color c) { circle(t, f.at(centre), r * f.w, c); };
    // The rail, and the gangway to the next car at the rear.
    box(0.0f, 0.93f, 1.0f, 0.98f, kInk);
    box(0.0f, 0.30f, 0.035f, 0.64f, kRunningGear);
    // The body with the cab's sloped nose.
    poly({{0.03f, 0.12f}, {0.87f, 0.12f}, {0.94f, 0.20f}, {0.975f, 0.40f}, {0.975f, 0.76f}, {0.03f, 0.76f}}, kInk);
    box(0.03f, 0.58f, 0.975f, 0.65f, kStripe);
    // Doors, and the windows between them.
    constexpr float kDoorWidth = 0.07f;
    const float doors[] = {0.09f, 0.29f, 0.49f, 0.69f};
    for (float x : doors) {
        box(x, 0.24f, x + kDoorWidth, 0.76f, kGlass);
        box(x + kDoorWidth * 0.5f - 0.004f, 0.24f, x + kDoorWidth * 0.5f + 0.004f, 0.76f, kInk);
    }
    for (size_t i = 0; i + 1 < std::size(doors); ++i)
        box(doors[i] + kDoorWidth + 0.025f, 0.24f, doors[i + 1] - 0.025f, 0.47f, kGlass);
    // The cab: the driver's side window, the windscreen and the headlight.
    box(0.785f, 0.24f, 0.835f, 0.47f, kGlass);
    poly({{0.865f, 0.24f}, {0.91f, 0.24f}, {0.95f, 0.32f}, {0.958f, 0.47f}, {0.865f, 0.47f}}, kGlass);
    round({0.945f, 0.70f}, 0.016f, {1.0f, 0.86f, 0.35f, 1});
    // Two bogies, each two small wheels under a frame, standing on the rail.
    for (float centre : {0.17f, 0.81f}) {
        box(centre - 0.085f, 0.76f, centre + 0.085f, 0.82f, kRunningGear);
        for (float wheel : {centre - 0.045f, centre + 0.045f}) round({wheel, 0.85f}, 0.026f, kRunningGear);
    }
}

}  // namespace

TexturePtr train() {
    auto t = blank("icon_train", 240, 80);
    drawTrain(*t, {});
    t->flipRows();
    return t;
}

TexturePtr go() {
    // The train, and the arrow it leaves by.
    auto t = blank("icon_go", 192, 96);
    const float w = 0.68f, h = w * 192.0f / 96.0f / 3.0f;
    drawTrain(*t, {0.03f, 0.5f - h * 0.5f, w, h});
    polygon(*t, {{0.76f, 0.28f}, {0.76f, 0.72f}, {0.97f, 0.5f}});
    t->flipRows();
    return t;
}

TexturePtr disc(Color color) {
    auto t = blank("icon_disc");
    // The light rim sets the badge off from whatever it lies on: the chosen line's highlight is as dark
    // as the badges, and near some of them in hue.
    circle(*t, {0.5f, 0.5f}, 0.46f, kInk);
    circle(*t, {0.5f, 0.5f}, 0.40f, color);
    t->flipRows();
    return t;
}

}  // namespace content::general::icons
