// Text drawn into a texture with the game's font, for pictures made in code (rows top down).
#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

// Draws UTF-8 text with its baseline at y, starting at x; returns the width drawn in pixels.
float drawTextInto(Texture& texture, Font& font, std::string_view utf8, float x, int baseline, int pixelSize,
                   const Color& color);
// The width the text would take.
float textWidth(Font& font, std::string_view utf8, int pixelSize);

}  // namespace engine
