// Lays out sized runs of UTF-8 text into placed glyphs: lines at '\n', word
// wrapping within a width, and alignment inside a box. The window draws UI texts and
// 3D texts from it; the layout check measures them with it.
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

struct TextRun {
    std::string text;
    float size;  // line size in layout units
};

// A glyph's bitmap box; blank glyphs (spaces) get none.
struct PlacedGlyph {
    Vec2 min, max;  // layout units, y up
    char32_t codepoint;
    int pixelSize;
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
std::vector<PlacedGlyph> layoutText(Font& font, const std::vector<TextRun>& runs, bool bold, float pixelsPerUnit,
                                    const TextLayoutBox& box);

// A UI text in its rectangle, at a canvas's scale (screen pixels per canvas unit).
TextLayoutBox layoutBox(const Text& text, const Rect& rect);
std::vector<PlacedGlyph> layoutText(Font& font, const Text& text, const Rect& rect, float scale);
// The advance width of the text's widest line, unwrapped, in canvas units when drawn at this scale:
// the width its box needs to hold it on one line there.
float unwrappedWidth(Font& font, const Text& text, float scale);
// The box the glyphs' ink covers; empty (zero size) when nothing is drawn.
Rect inkExtent(const std::vector<PlacedGlyph>& glyphs);

// How wide a 3D text's ink comes out, in scene units, laid out on one line as the window draws it.
float textMeshWidth(Font& font, const std::string& text, float characterSize, bool bold);

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);
// Appends a code point as UTF-8; one that UTF-8 cannot carry (a surrogate, beyond U+10FFFF) as U+FFFD.
void appendUtf8(std::string& out, char32_t c);

}  // namespace engine
