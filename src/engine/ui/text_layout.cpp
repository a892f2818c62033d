// Text layout: runs to lines to positioned glyphs.
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_mesh.h"

namespace engine {

// Turns UTF-8 text into positioned glyph boxes, and measures text by the same rules. The text is
// decoded to code points, gathered into lines that break at '\n' or at the box width, then placed
// from the top line down. The overload for a Text only prepares runs and a box for the general
// layoutText, and textMeshWidth measures the ink of that same layout. Sizes are rounded to font
// pixels first and advances are scaled back to layout units, so results depend on the scale.
void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = c;
        if (c >= 0x80) {
            if ((c >> 5) == 6) {
                // The lead byte's high bits tell how many continuation bytes follow, and its low
                // bits start the code point. For 0xD1 0x91 the lead leaves 0x11, and the loop
                // below makes (0x11 << 6) | 0x11 = 0x451.
                extra = 1, cp = c & 0x1F;
            } else if ((c >> 4) == 14) {
                extra = 2, cp = c & 0x0F;
            } else if ((c >> 3) == 30) {
                extra = 3, cp = c & 0x07;
            } else {
                out.push_back(0xFFFD);
                ++i;
                continue;
            }
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= s.size()) {
                ok = false;
                break;
            }
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is given up, so decoding resumes at the next byte and a whole
            // character after a sequence cut short is still read.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {

struct Item {
    char32_t cp;
    int pixelSize;
    float advance;  // units
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    // The largest glyph size on the line, from which its height and baseline come.
    int maxPixelSize = 0;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

}  // namespace

std::vector<PlacedGlyph> layoutText(Font& font, const std::vector<TextRun>& runs, bool bold, float pixelsPerUnit,
                                    const TextLayoutBox& box) {
    std::vector<PlacedGlyph> quads;
    if (pixelsPerUnit <= 0.0f || runs.empty()) return quads;
    const float unitsPerPixel = 1.0f / pixelsPerUnit;
    const int basePixel = Font::clampSize(static_cast<int>(std::lround(runs.front().size * pixelsPerUnit)));

    // Split into lines at '\n', then wrap each at spaces.
    std::vector<Line> lines(1);
    // Gives the first line a height even when no glyph lands on it.
    lines.back().maxPixelSize = basePixel;
    const float maxWidth = box.wrap ? box.size.x : 0.0f;
    // Index of the latest space among the current line's items; SIZE_MAX while there is none to
    // break at.
    size_t lastSpace = SIZE_MAX;
    // Trailing spaces leave both the items and the width, so they do not shift a centred or
    // right-aligned line.
    auto finishLine = [&] {
        Line& l = lines.back();
        while (!l.items.empty() && isSpace(l.items.back().cp)) {
            l.width -= l.items.back().advance;
            l.items.pop_back();
        }
    };
    for (const auto& run : runs) {
        const int px = Font::clampSize(static_cast<int>(std::lround(run.size * pixelsPerUnit)));
        for (char32_t cp : decodeUtf8(run.text)) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                finishLine();
                lines.emplace_back();
                // An empty line still takes up height, at the size of the run that holds its '\n'.
                lines.back().maxPixelSize = px;
                lastSpace = SIZE_MAX;
                continue;
            }
            const float adv = font.glyph(bold, px, cp).advance * unitsPerPixel;
            Line* l = &lines.back();
            // A space never starts a new line: it may run past the edge and is trimmed later. The
            // check for an empty line keeps a glyph wider than the box from leaving a blank line
            // before it.
            if (maxWidth > 0.0f && !isSpace(cp) && l->width + adv > maxWidth && !l->items.empty()) {
                // Move the word being written to a new line, or break it when it fills a whole line.
                std::vector<Item> carried;
                // With a width of 5 and advances of 1, "ab cde" overflows at 'e': "cd" is carried
                // over, "ab" stays, and 'e' then joins "cd". Without a space nothing is carried,
                // and the line breaks just before the current glyph.
                if (lastSpace != SIZE_MAX) {
                    carried.assign(l->items.begin() + static_cast<ptrdiff_t>(lastSpace) + 1, l->items.end());
                    l->items.resize(lastSpace + 1);
                }
                // Must be summed again before finishLine, which subtracts the trailing spaces from
                // it.
                l->width = 0;
                for (const auto& it : l->items) l->width += it.advance;
                finishLine();
                lines.emplace_back();
                // Adding a line may move the others in memory, so the earlier pointer must not be
                // used after it.
                l = &lines.back();
                l->maxPixelSize = px;
                for (const auto& it : carried) {
                    l->items.push_back(it);
                    l->width += it.advance;
                    l->maxPixelSize = std::max(l->maxPixelSize, it.pixelSize);
                }
                // What was carried over came after the last space, so the new line has none yet.
                lastSpace = SIZE_MAX;
            }
            // Taken before the push, so it is the index the space is about to get.
            if (isSpace(cp)) lastSpace = l->items.size();
            l->items.push_back({cp, px, adv});
            l->width += adv;
            l->maxPixelSize = std::max(l->maxPixelSize, px);
        }
    }
    finishLine();

    // Vertical placement: the block of lines within the box.
    float total = 0;
    // Each line counts with its own height, so lines of mixed sizes add up correctly.
    for (const auto& l : lines) total += font.metrics(bold, l.maxPixelSize).lineHeight * unitsPerPixel;
    float top = 0;
    switch (box.vertical) {
        case TextLayoutBox::Vertical::Upper:
            top = box.origin.y + box.size.y;
            break;
        case TextLayoutBox::Vertical::Middle:
            top = box.origin.y + (box.size.y + total) * 0.5f;
            break;
        case TextLayoutBox::Vertical::Lower:
            top = box.origin.y + total;
            break;
    }

    for (const auto& l : lines) {
        const Font::Metrics m = font.metrics(bold, l.maxPixelSize);
        const float lineHeight = m.lineHeight * unitsPerPixel;
        // Centre the glyphs' ascender-to-descender band in the line.
        const float band = (m.ascender - m.descender) * unitsPerPixel;
        // With a line height of 20, ascender 14 and descender -4, the band is 18, so 1 unit is
        // left above it and the baseline lies 15 below the top.
        const float baseline = top - (lineHeight - band) * 0.5f - m.ascender * unitsPerPixel;
        float x = box.origin.x;
        // A line wider than the box gives a negative offset and sticks out equally on both sides.
        if (box.horizontal == TextLayoutBox::Horizontal::Center) x += (box.size.x - l.width) * 0.5f;
        if (box.horizontal == TextLayoutBox::Horizontal::Right) x += box.size.x - l.width;
        for (const auto& it : l.items) {
            const Font::Glyph& g = font.glyph(bold, it.pixelSize, it.cp);
            // A blank glyph gets no box but still moves the pen below.
            if (g.width > 0 && g.height > 0) {
                const Vec2 mn(x + static_cast<float>(g.left) * unitsPerPixel,
                              baseline + static_cast<float>(g.top - g.height) * unitsPerPixel);
                const Vec2 mx(mn.x + static_cast<float>(g.width) * unitsPerPixel,
                              mn.y + static_cast<float>(g.height) * unitsPerPixel);
                quads.push_back({mn, mx, it.cp, it.pixelSize});
            }
            x += it.advance;
        }
        top -= lineHeight;
    }
    return quads;
}

TextLayoutBox layoutBox(const Text& t, const Rect& r) {
    TextLayoutBox box;
    box.origin = {r.x, r.y};
    box.size = {r.width, r.height};
    using H = TextLayoutBox::Horizontal;
    using V = TextLayoutBox::Vertical;
    switch (t.alignment) {
        case Text::Align::UpperLeft:
            box.horizontal = H::Left, box.vertical = V::Upper;
            break;
        case Text::Align::UpperCenter:
            box.horizontal = H::Center, box.vertical = V::Upper;
            break;
        case Text::Align::MiddleLeft:
            box.horizontal = H::Left, box.vertical = V::Middle;
            break;
        case Text::Align::MiddleCenter:
            box.horizontal = H::Center, box.vertical = V::Middle;
            break;
        case Text::Align::MiddleRight:
            box.horizontal = H::Right, box.vertical = V::Middle;
            break;
        case Text::Align::LowerCenter:
            box.horizontal = H::Center, box.vertical = V::Lower;
            break;
    }
    return box;
}

// Spaces at a line's end count here, although layoutText trims them.
float unwrappedWidth(Font& font, const Text& text, float scale) {
    if (scale <= 0.0f) return 0.0f;
    float widest = 0.0f, width = 0.0f;
    for (const auto& run : text.runs()) {
        // The same pixel size and advances as the layout below, so that the two agree at every scale.
        const int px = Font::clampSize(static_cast<int>(std::lround(static_cast<float>(run.size) * scale)));
        for (char32_t cp : decodeUtf8(run.text)) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                widest = std::max(widest, width);
                width = 0.0f;
                continue;
            }
            width += font.glyph(text.bold, px, cp).advance / scale;
        }
    }
    // The last line has no '\n' after it to record its width, so it is compared here.
    return std::max(widest, width);
}

std::vector<PlacedGlyph> layoutText(Font& font, const Text& text, const Rect& rect, float scale) {
    std::vector<TextRun> runs;
    for (const auto& run : text.runs()) runs.push_back({run.text, static_cast<float>(run.size)});
    return layoutText(font, runs, text.bold, scale, layoutBox(text, rect));
}

Rect inkExtent(const std::vector<PlacedGlyph>& glyphs) {
    if (glyphs.empty()) return {};
    // Starts from the first glyph, since starting from zero would stretch the box to the origin.
    Vec2 lo = glyphs.front().min, hi = glyphs.front().max;
    for (const auto& g : glyphs) {
        lo = glm::min(lo, g.min);
        hi = glm::max(hi, g.max);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float textMeshWidth(Font& font, const std::string& text, float characterSize, bool bold) {
    // Keeps the division below from dividing by zero.
    const float size = std::max(characterSize, 1e-4f);
    // Chosen so that one line is characterSize units high: a line height of 80 pixels at size 2
    // gives 40 pixels per unit. The run's size is divided by the same figure, so layoutText gets
    // back to kGlyphPixels.
    const float ppu = font.metrics(bold, TextMesh::kGlyphPixels).lineHeight / size;
    TextLayoutBox box;
    box.wrap = false;
    return inkExtent(layoutText(font, {{text, TextMesh::kGlyphPixels / ppu}}, bold, ppu, box)).width;
}

}  // namespace engine
