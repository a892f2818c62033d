// A UI image: a colour, optionally over a texture.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    TexturePtr texture;
    bool preserveAspect = false;
    // The drawn share of the image from the left (progress bars).
    float fillAmount = 1.0f;
};

}  // namespace engine
