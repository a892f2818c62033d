// Canvas scaling.
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

// Converts between window pixels, with y down from the top left, and canvas units, with y up from
// the centre. The smaller of the two ratios is the scale, so the reference area fits both ways.
float Canvas::scaleFactor(int w, int h) const {
    return std::min(static_cast<float>(w) / referenceResolution.x, static_cast<float>(h) / referenceResolution.y);
}

Vec2 Canvas::size(int w, int h) const {
    const float s = scaleFactor(w, h);
    // With a 1920 x 1080 reference, a 1280 x 1024 window has scale 0.667 and a canvas of 1920 x
    // 1536.
    return {static_cast<float>(w) / s, static_cast<float>(h) / s};
}

Vec2 Canvas::screenToCanvas(const Vec2& p, int w, int h) const {
    const float s = scaleFactor(w, h);
    return {(p.x - static_cast<float>(w) * 0.5f) / s, (static_cast<float>(h) * 0.5f - p.y) / s};
}

Vec2 Canvas::canvasToScreen(const Vec2& p, int w, int h) const {
    const float s = scaleFactor(w, h);
    return {p.x * s + static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f - p.y * s};
}

}  // namespace engine
