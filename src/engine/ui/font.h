// DejaVu Sans and DejaVu Sans Bold through FreeType: glyph sizes and bitmaps per pixel size.
// Needs no window, so text can be laid out headless exactly as the window draws it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    struct Glyph {
        int width = 0, height = 0;  // bitmap, pixels
        int left = 0, top = 0;      // bitmap offset from the pen: right, and up from the baseline
        float advance = 0;          // pixels
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
    };

    // Opens both faces; throws std::runtime_error naming the package when a font is missing.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Where the fonts are looked for ($DEEPLINE_FONT_DIR first, then the system's DejaVu folders).
    static std::filesystem::path findFont(const char* fileName);
    static int clampSize(int pixelSize);

    const Glyph& glyph(bool bold, int pixelSize, char32_t codepoint);
    Metrics metrics(bool bold, int pixelSize);
    // The glyph's coverage, row 0 at its top, width x height bytes; empty for a blank glyph.
    std::vector<unsigned char> bitmap(bool bold, int pixelSize, char32_t codepoint);

private:
    struct Face;
    Face& face(bool bold, int pixelSize);
    void release();

    void* library_ = nullptr;
    Face* faces_[2] = {nullptr, nullptr};
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine
