// The scene's ambient light and other lighting that belongs to no object.
#pragma once

#include "engine/math/math.h"

namespace engine {

// The ambient light is a hemisphere: ambientColor from above, ambientColor times ambientGroundTint
// from below, blended by which way a surface faces, so that undersides read darker without a light.
// The ground follows the sky when a component changes the ambient colour.
struct Environment {
    Color ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color ambientGroundTint{1.0f, 1.0f, 1.0f, 1.0f};
    float ambientIntensity = 1.0f;
    Color fogColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool fog = false;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
