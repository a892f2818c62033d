// Text drawn in the 3D world on its object's x-y plane, facing -z.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    // Height of a line in scene units.
    float characterSize = 0.1f;
    bool bold = false;
    enum class Anchor { Left, Center, Right } anchor = Anchor::Center;

    // The font size its glyphs are laid out and drawn at, scaled to the line height.
    static constexpr int kGlyphPixels = 64;
};

}  // namespace engine
