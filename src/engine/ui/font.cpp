// FreeType faces, glyph metrics cached per size.
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

// Opens a regular and a bold face through FreeType and serves line metrics, glyph sizes and
// coverage bitmaps from them. Requests clamp the pixel size, then go through face(), which sets
// the shared FreeType face to that size before anything is read from it. Glyph sizes are cached by
// weight, size and code point; bitmaps are rendered anew on each call. The faces belong to the
// library object, so both are released together.
struct Font::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
};

namespace {
uint64_t glyphKey(bool bold, int pixelSize, char32_t cp) {
    // The code point fills the low 32 bits, the size starts at bit 32 and bold is bit 48. Sizes up
    // to kMaxPixelSize, 256, stay clear of the bold bit.
    return (static_cast<uint64_t>(bold) << 48) | (static_cast<uint64_t>(pixelSize) << 32) | cp;
}
}  // namespace

std::filesystem::path Font::findFont(const char* fileName) {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("DEEPLINE_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    dirs.emplace_back("/usr/local/share/fonts");
    for (const auto& d : dirs) {
        std::error_code ec;
        // The error_code overload makes a missing or unreadable folder count as no match instead
        // of throwing.
        if (std::filesystem::is_regular_file(d / fileName, ec)) return d / fileName;
    }
    return {};
}

Font::Font() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("Unable to start FreeType: reinstall libfreetype6");
    library_ = lib;
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path path = findFont(files[i]);
        // Stored before the font is opened, so release() can free it if opening fails.
        faces_[i] = new Face;
        if (path.empty() || FT_New_Face(lib, path.c_str(), 0, &faces_[i]->face)) {
            faces_[i]->face = nullptr;
            // A destructor does not run for an object whose constructor throws, so what was opened
            // so far is released by hand.
            release();
            throw std::runtime_error(std::string("Unable to find the font ") + files[i] +
                                     ": install fonts-dejavu-core (or set DEEPLINE_FONT_DIR to a folder holding it)");
        }
    }
}

Font::~Font() {
    release();
}

void Font::release() {
    // Faces go before the library, because FT_Done_FreeType would destroy them itself. The
    // pointers are nulled, so a second call does nothing.
    for (Face*& f : faces_) {
        if (f && f->face) FT_Done_Face(f->face);
        delete f;
        f = nullptr;
    }
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    library_ = nullptr;
}

int Font::clampSize(int pixelSize) {
    return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
}

Font::Face& Font::face(bool bold, int pixelSize) {
    Face& f = *faces_[bold ? 1 : 0];
    // A FreeType face has one active size, so it is switched only when the request differs from
    // the last one.
    if (f.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
        f.pixelSize = pixelSize;
    }
    return f;
}

Font::Metrics Font::metrics(bool bold, int pixelSize) {
    // FreeType gives these values in 64ths of a pixel: 768 means 12 pixels.
    const FT_Size_Metrics& m = face(bold, clampSize(pixelSize)).face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

const Font::Glyph& Font::glyph(bool bold, int pixelSize, char32_t cp) {
    pixelSize = clampSize(pixelSize);
    const uint64_t key = glyphKey(bold, pixelSize, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    FT_Face f = face(bold, pixelSize).face;
    // A glyph that fails to load keeps zero sizes and is cached like the others, so the failure is
    // not retried.
    if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        g.width = static_cast<int>(f->glyph->bitmap.width);
        g.height = static_cast<int>(f->glyph->bitmap.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        g.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
    }
    // References to unordered_map elements survive rehashing, so the result stays valid while more
    // glyphs are added.
    return glyphs_.emplace(key, g).first->second;
}

std::vector<unsigned char> Font::bitmap(bool bold, int pixelSize, char32_t cp) {
    pixelSize = clampSize(pixelSize);
    std::vector<unsigned char> rows;
    FT_Face f = face(bold, pixelSize).face;
    if (FT_Load_Char(f, cp, FT_LOAD_RENDER) != 0) return rows;
    const FT_Bitmap& bm = f->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    rows.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Source rows lie pitch bytes apart, which can be more than w; copying row by row leaves the
    // padding out.
    for (int y = 0; y < h; ++y)
        std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, w, rows.begin() + static_cast<ptrdiff_t>(y) * w);
    return rows;
}

}  // namespace engine
