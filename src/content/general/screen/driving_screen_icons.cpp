// The driving screen's pictures.
#include "content/general/screen/driving_screen_icons.h"

#include <cmath>

namespace content::screen {

namespace {

using engine::Color;

// Cleared first, so whatever the shapes leave untouched stays transparent round the picture.
engine::TexturePtr canvas(const char* name, int size) {
    auto t = std::make_shared<engine::Texture>(name, size, size);
    t->fill(Color::clear());
    return t;
}

// Tests each pixel's centre, hence the 0.5, and overwrites without blending, so later shapes cover
// earlier ones. Radius 15 about 16 in a 32-pixel row fills pixels 1 to 30 and leaves a clear
// margin.
void disc(engine::Texture& t, float cx, float cy, float r, const Color& c) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= r) t.setPixel(x, y, c);
        }
}

// Both radii are inclusive; pixels nearer than r0 keep what was drawn before.
void ring(engine::Texture& t, float cx, float cy, float r0, float r1, const Color& c) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d >= r0 && d <= r1) t.setPixel(x, y, c);
        }
}

}  // namespace

engine::TexturePtr limitSign() {
    auto t = canvas("limit_sign", 64);
    disc(*t, 32, 32, 30, {1, 1, 1, 1});
    // Shares the disc's outer radius, so it has to come second to recolour the rim.
    ring(*t, 32, 32, 24, 30, {0.85f, 0.1f, 0.1f, 1});
    return t;
}

engine::TexturePtr lamp() {
    auto t = canvas("lamp", 32);
    disc(*t, 16, 16, 15, {0.35f, 0.35f, 0.35f, 1});
    // White takes the image's colour in full; the grey left between 12 and 15 stays a darker rim.
    disc(*t, 16, 16, 12, {1, 1, 1, 1});
    disc(*t, 12, 20, 4, {1, 1, 1, 1});
    return t;
}

engine::TexturePtr signalWarning() {
    auto t = canvas("signal_warning", 64);
    t->fillRect(22, 4, 20, 56, {0.1f, 0.1f, 0.1f, 1});
    disc(*t, 32, 44, 8, {1, 0.1f, 0.05f, 1});
    disc(*t, 32, 22, 8, {0.15f, 0.25f, 0.15f, 1});
    // Starts at 9, past the lamp's radius of 8, so it frames the red without covering it.
    ring(*t, 32, 44, 9, 11, {0.3f, 0.3f, 0.3f, 1});
    return t;
}

engine::TexturePtr noStop() {
    auto t = canvas("no_stop", 64);
    // The stop sign, crossed out.
    disc(*t, 32, 32, 30, {1, 1, 1, 1});
    ring(*t, 32, 32, 24, 30, {0.2f, 0.4f, 0.9f, 1});
    // Overlapping squares one pixel apart make a diagonal bar, from 9 to 55 on both axes.
    for (int i = -20; i <= 20; ++i) t->fillRect(32 + i - 3, 32 + i - 3, 6, 6, {0.9f, 0.1f, 0.1f, 1});
    return t;
}

}  // namespace content::screen
