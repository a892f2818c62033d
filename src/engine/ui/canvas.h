// The root of a UI tree: scales from its reference resolution to the window and orders canvases.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // Higher draws later, on top.
    int sortingOrder = 0;

    // Canvas units per screen pixel is 1 / scaleFactor; the whole reference area stays visible.
    float scaleFactor(int screenWidth, int screenHeight) const;
    // The canvas area in canvas units for a screen of this size.
    Vec2 size(int screenWidth, int screenHeight) const;
    Vec2 screenToCanvas(const Vec2& screenPixel, int screenWidth, int screenHeight) const;
    Vec2 canvasToScreen(const Vec2& canvasPoint, int screenWidth, int screenHeight) const;
};

}  // namespace engine
