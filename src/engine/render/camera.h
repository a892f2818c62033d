// A camera on its object, looking along the object's +z; enabled cameras draw in drawing order.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

class Camera : public Component {
public:
    enum class Clear { Skybox, SolidColor, DepthOnly, Nothing };

    // Lower draws first; a later camera draws over an earlier one.
    float depth = 0.0f;
    float fieldOfView = 60.0f;
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    Clear clear = Clear::SolidColor;
    Color background = Color::black();
    // A normalised viewport rectangle (x, y, width, height).
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    // Asks the renderer to draw this camera's view into all six faces of a cube map.
    void renderToCubemap(const CubemapPtr& target);

protected:
    void onDestroy() override;
};

}  // namespace engine
