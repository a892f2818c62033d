// Glyphs of DejaVu Sans and DejaVu Sans Bold rendered by FreeType into one
// shared atlas texture, on demand, per pixel size.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <unordered_map>

namespace engine::sdl {

class FontAtlas {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0;  // bitmap, pixels
        int left = 0, top = 0;      // bitmap offset from the pen: right, and up from the baseline
        float advance = 0;          // pixels
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
    };

    // Opens both faces; throws std::runtime_error naming the package when a font is missing.
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Where the fonts are looked for ($DEEPLINE_FONT_DIR first, then the system's DejaVu folders).
    static std::filesystem::path findFont(const char* fileName);

    const Glyph& glyph(bool bold, int pixelSize, char32_t codepoint);
    Metrics metrics(bool bold, int pixelSize);
    static int clampSize(int pixelSize);
    GLuint texture() const { return texture_; }
    // Starts over with an empty atlas when the last frame filled it.
    void beginFrame();

private:
    struct Face;
    Face& face(bool bold, int pixelSize);
    void clear();
    void release();

    void* library_ = nullptr;
    Face* faces_[2] = {nullptr, nullptr};
    GLuint texture_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace engine::sdl
