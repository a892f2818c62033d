// Glyph bitmaps shelf-packed into the atlas texture.
#include "engine/backend/sdl/font_atlas.h"

namespace engine::sdl {

// Packs glyph bitmaps row by row into one single-channel texture and turns laid-out text into
// textured quads. quads() asks place() for each glyph, which answers from places_ or renders,
// uploads and records the glyph on first use. A glyph without room is recorded as not drawn and
// sets full_; beginFrame() then resets texture, map and pen together, so it has to run before the
// frame's first quads(). A GL context must be current from construction to destruction.
FontAtlas::FontAtlas() {
    glGenTextures(1, &texture_);
    clear();
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void FontAtlas::clear() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> zeros(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    // Rows are one byte per pixel without padding, while GL by default expects each row to start
    // on a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    places_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    full_ = false;
}

void FontAtlas::beginFrame() {
    // Clearing waits for a frame's start because quads already handed out hold coordinates into
    // the present contents.
    if (full_) clear();
}

const FontAtlas::Place& FontAtlas::place(bool bold, int pixelSize, char32_t cp) {
    // Code point in the low 32 bits, size from bit 32, weight at bit 48: the fields stay apart
    // while pixelSize is below 65536.
    const uint64_t key = (static_cast<uint64_t>(bold) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | cp;
    if (auto it = places_.find(key); it != places_.end()) return it->second;
    Place p;
    const Font::Glyph& g = font_.glyph(bold, pixelSize, cp);
    // A glyph without pixels, such as a space, skips the upload and is recorded with drawn false.
    if (g.width > 0 && g.height > 0) {
        if (penX_ + g.width + 1 > kAtlasSize) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + g.height + 1 > kAtlasSize || g.width + 2 > kAtlasSize) {
            // No room this frame: the glyph shows next frame, once the atlas starts over.
            full_ = true;
            return places_.emplace(key, p).first->second;
        }
        const std::vector<unsigned char> rows = font_.bitmap(bold, pixelSize, cp);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, rows.data());
        const float s = 1.0f / static_cast<float>(kAtlasSize);
        // Bitmap row 0 is the glyph's top.
        p.u0 = static_cast<float>(penX_) * s;
        p.u1 = static_cast<float>(penX_ + g.width) * s;
        p.v0 = static_cast<float>(penY_) * s;
        p.v1 = static_cast<float>(penY_ + g.height) * s;
        p.drawn = true;
        // The one-pixel gap keeps linear filtering from blending in a neighbour: a 10-wide glyph
        // at 1 covers 1 to 10, and the next starts at 12.
        penX_ += g.width + 1;
        rowHeight_ = std::max(rowHeight_, g.height);
    }
    return places_.emplace(key, p).first->second;
}

std::vector<GlyphQuad> FontAtlas::quads(const std::vector<PlacedGlyph>& glyphs, bool bold) {
    std::vector<GlyphQuad> out;
    out.reserve(glyphs.size());
    for (const PlacedGlyph& g : glyphs) {
        const Place& p = place(bold, g.pixelSize, g.codepoint);
        // Atlas rows run top down: the quad's top takes v0.
        if (p.drawn) out.push_back({g.min, g.max, p.u0, p.v1, p.u1, p.v0});
    }
    return out;
}

}  // namespace engine::sdl
