// The font's glyphs in one shared atlas texture, rendered on demand per pixel size.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine::sdl {

struct GlyphQuad {
    Vec2 min, max;  // layout units, y up
    float u0, v0, u1, v1;
};

class FontAtlas {
public:
    static constexpr int kAtlasSize = 2048;

    // Opens the font; throws std::runtime_error naming the package when it is missing.
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    Font& font() { return font_; }
    // Textured quads of laid-out glyphs; a glyph without room this frame is left out.
    std::vector<GlyphQuad> quads(const std::vector<PlacedGlyph>& glyphs, bool bold);
    GLuint texture() const { return texture_; }
    // Starts over with an empty atlas when the last frame filled it.
    void beginFrame();

private:
    struct Place {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        bool drawn = false;
    };
    const Place& place(bool bold, int pixelSize, char32_t codepoint);
    void clear();

    Font font_;
    GLuint texture_ = 0;
    std::unordered_map<uint64_t, Place> places_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace engine::sdl
