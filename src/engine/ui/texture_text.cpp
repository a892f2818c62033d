// Text drawn into a texture: each glyph's coverage blended over what is there.
#include "engine/ui/texture_text.h"

#include <string>

#include "engine/ui/text_layout.h"

namespace engine {

// Measures and draws text at a pixel size with the font's non-bold glyphs. Both functions decode
// the UTF-8 and add up the same advances, so a measured width matches what a draw returns, up to
// float rounding.
float textWidth(Font& font, std::string_view utf8, int pixelSize) {
    float width = 0.0f;
    for (char32_t c : decodeUtf8(std::string(utf8))) width += font.glyph(false, pixelSize, c).advance;
    return width;
}

float drawTextInto(Texture& texture, Font& font, std::string_view utf8, float x, int baseline, int pixelSize,
                   const Color& color) {
    float pen = x;
    for (char32_t c : decodeUtf8(std::string(utf8))) {
        const Font::Glyph& g = font.glyph(false, pixelSize, c);
        const std::vector<unsigned char> coverage = font.bitmap(false, pixelSize, c);
        // The pen keeps its fraction and only the glyph's position is cut to whole pixels, so
        // rounding does not build up along the text.
        const int left = static_cast<int>(pen) + g.left;
        const int top = baseline - g.top;
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                const int px = left + col, py = top + row;
                // Clipped pixels are skipped singly; the pen still advances past them.
                if (px < 0 || py < 0 || px >= texture.width() || py >= texture.height()) continue;
                const float a = coverage[static_cast<size_t>(row * g.width + col)] / 255.0f * color.a;
                if (a <= 0.0f) continue;
                const Color under = texture.pixel(px, py);
                // With a = 0.5, a channel going from 0.2 towards 1.0 becomes 0.6, and an alpha of
                // 0.5 becomes 0.75.
                texture.setPixel(px, py,
                                 {under.r + (color.r - under.r) * a, under.g + (color.g - under.g) * a,
                                  under.b + (color.b - under.b) * a, under.a + (1.0f - under.a) * a});
            }
        pen += g.advance;
    }
    return pen - x;
}

}  // namespace engine
