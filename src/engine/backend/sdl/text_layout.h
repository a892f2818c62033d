// Lays out sized runs of UTF-8 text into glyph quads: lines at '\n', word
// wrapping within a width, and alignment inside a box. Used by UI texts and 3D texts.
#pragma once

#include <string>
#include <vector>

#include "engine/backend/sdl/font_atlas.h"
#include "engine/math/math.h"

namespace engine::sdl {

struct TextRun {
    std::string text;
    float size;  // line size in layout units
};

struct GlyphQuad {
    Vec2 min, max;  // layout units, y up
    float u0, v0, u1, v1;
};

struct TextLayoutBox {
    enum class Horizontal { Left, Center, Right } horizontal = Horizontal::Center;
    enum class Vertical { Upper, Middle, Lower } vertical = Vertical::Middle;
    // The box the text sits in (lower-left corner and size); width 0 means no wrapping.
    Vec2 origin{0.0f};
    Vec2 size{0.0f};
    bool wrap = true;
};

// pixelsPerUnit turns layout units into font pixels (a UI canvas's scale, or a 3D text's resolution).
std::vector<GlyphQuad> layoutText(FontAtlas& atlas, const std::vector<TextRun>& runs, bool bold, float pixelsPerUnit,
                                  const TextLayoutBox& box);

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine::sdl
