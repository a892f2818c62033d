// FreeType glyph rendering into a shelf-packed atlas.
#include "engine/backend/sdl/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::sdl {

struct FontAtlas::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
};

namespace {
uint64_t glyphKey(bool bold, int pixelSize, char32_t cp) {
    return (static_cast<uint64_t>(bold) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | cp;
}
}  // namespace

std::filesystem::path FontAtlas::findFont(const char* fileName) {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("DEEPLINE_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    dirs.emplace_back("/usr/local/share/fonts");
    for (const auto& d : dirs) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(d / fileName, ec)) return d / fileName;
    }
    return {};
}

FontAtlas::FontAtlas() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("Unable to start FreeType: reinstall libfreetype6");
    library_ = lib;
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path path = findFont(files[i]);
        faces_[i] = new Face;
        if (path.empty() || FT_New_Face(lib, path.c_str(), 0, &faces_[i]->face)) {
            faces_[i]->face = nullptr;
            release();
            throw std::runtime_error(std::string("Unable to find the font ") + files[i] +
                                     ": install fonts-dejavu-core (or set DEEPLINE_FONT_DIR to a folder holding it)");
        }
    }
    glGenTextures(1, &texture_);
    clear();
}

FontAtlas::~FontAtlas() {
    release();
}

void FontAtlas::release() {
    for (Face*& f : faces_) {
        if (f && f->face) FT_Done_Face(f->face);
        delete f;
        f = nullptr;
    }
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    library_ = nullptr;
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = 0;
}

void FontAtlas::clear() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> zeros(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    full_ = false;
}

void FontAtlas::beginFrame() {
    if (full_) clear();
}

int FontAtlas::clampSize(int pixelSize) {
    return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
}

FontAtlas::Face& FontAtlas::face(bool bold, int pixelSize) {
    Face& f = *faces_[bold ? 1 : 0];
    if (f.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
        f.pixelSize = pixelSize;
    }
    return f;
}

FontAtlas::Metrics FontAtlas::metrics(bool bold, int pixelSize) {
    const FT_Size_Metrics& m = face(bold, clampSize(pixelSize)).face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

const FontAtlas::Glyph& FontAtlas::glyph(bool bold, int pixelSize, char32_t cp) {
    pixelSize = clampSize(pixelSize);
    const uint64_t key = glyphKey(bold, pixelSize, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    FT_Face f = face(bold, pixelSize).face;
    if (FT_Load_Char(f, cp, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = f->glyph->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        g.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
        if (g.width > 0 && g.height > 0) {
            if (penX_ + g.width + 1 > kAtlasSize) {
                penX_ = 1;
                penY_ += rowHeight_ + 1;
                rowHeight_ = 0;
            }
            if (penY_ + g.height + 1 > kAtlasSize || g.width + 2 > kAtlasSize) {
                // No room this frame: the glyph keeps its advance and shows next frame.
                full_ = true;
                g.width = g.height = 0;
                return glyphs_.emplace(key, g).first->second;
            }
            std::vector<unsigned char> rows(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
            for (int y = 0; y < g.height; ++y)
                std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, g.width,
                            rows.begin() + static_cast<ptrdiff_t>(y) * g.width);
            glBindTexture(GL_TEXTURE_2D, texture_);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, rows.data());
            const float s = 1.0f / static_cast<float>(kAtlasSize);
            // Bitmap row 0 is the glyph's top.
            g.u0 = static_cast<float>(penX_) * s;
            g.u1 = static_cast<float>(penX_ + g.width) * s;
            g.v0 = static_cast<float>(penY_) * s;
            g.v1 = static_cast<float>(penY_ + g.height) * s;
            penX_ += g.width + 1;
            rowHeight_ = std::max(rowHeight_, g.height);
        }
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine::sdl
