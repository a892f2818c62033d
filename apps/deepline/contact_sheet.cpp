// The contact sheet of a tour.
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/texture_text.h"

namespace deepline {

namespace {
// Builds one captioned overview picture out of many. Each added picture is shrunk at once and kept
// with its caption, so the full-size pixels need not stay in memory. Composing then measures the
// largest thumbnail, lays out a grid of equal cells, copies the thumbnails in row by row and draws
// the captions beneath them. The thumbnail list is the shared state: its order is the reading
// order, and its first entry sets the shape from which the column count is worked out.
constexpr engine::Color kGround{0.09f, 0.10f, 0.12f, 1.0f};
constexpr engine::Color kCaption{0.92f, 0.93f, 0.95f, 1.0f};
constexpr int kCaptionSize = 15;

// The caption cut with an ellipsis where it would pass the picture's width.
std::string fitted(engine::Font& font, const std::string& caption, float width) {
    // A caption that fits is returned untouched. Otherwise the width is measured with the ellipsis
    // already attached, so the result fits as a whole; if no part of the caption fits, the
    // ellipsis alone remains.
    if (engine::textWidth(font, caption, kCaptionSize) <= width) return caption;
    std::string cut = caption;
    while (!cut.empty() && engine::textWidth(font, cut + "\u2026", kCaptionSize) > width) cut.pop_back();
    return cut + "\u2026";
}
}  // namespace

engine::FramePixels shrink(const engine::FramePixels& picture, int width, int height) {
    engine::FramePixels out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Integer bounds make the source bands meet without gaps or overlap when shrinking: from
        // 1000 to 320 columns, output column 7 covers 21 to 24 and column 8 starts at 25. The max
        // keeps at least one source pixel when the output is larger than the source, which also
        // keeps the divisor below from being zero.
        const int y0 = y * picture.height / height, y1 = std::max(y0 + 1, (y + 1) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * picture.width / width, x1 = std::max(x0 + 1, (x + 1) * picture.width / width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += picture.at(sx, sy)[c];
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            uint8_t* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            // Adding half the divisor rounds to nearest instead of down: a sum of 10 over 4 pixels
            // gives 3, a sum of 9 gives 2.
            for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

void ContactSheet::add(const engine::FramePixels& picture, std::string caption) {
    // An empty picture is dropped with its caption, so size() does not grow; a zero width would
    // also divide by zero below.
    if (picture.width <= 0 || picture.height <= 0) return;
    const int width = std::min(kThumbWidth, picture.width);
    // Keeps the proportions: 1280x720 becomes 320x180. A very wide, flat picture could round to
    // height 0, hence the minimum of 1.
    const int height = std::max(1, picture.height * width / picture.width);
    thumbs_.push_back({shrink(picture, width, height), std::move(caption)});
}

int ContactSheet::columns() const {
    if (thumbs_.empty()) return 0;
    const auto& first = thumbs_.front().pixels;
    const float cellWidth = static_cast<float>(first.width + kGap);
    const float cellHeight = static_cast<float>(first.height + kCaptionHeight + kGap);
    // Solves columns * cellWidth / (count / columns * cellHeight) = 16/9 for the columns. Twenty
    // 320x180 thumbnails have cells of 326x210 with the gap, giving about 4.8, so 5 columns.
    const float wanted = std::sqrt(static_cast<float>(thumbs_.size()) * 16.0f / 9.0f * cellHeight / cellWidth);
    return std::clamp(static_cast<int>(std::lround(wanted)), 1, static_cast<int>(thumbs_.size()));
}

engine::FramePixels ContactSheet::compose(engine::Font& font) const {
    // Must come first: columns() is 0 without thumbnails, and the row count divides by it.
    if (thumbs_.empty()) return {};
    // Every cell as large as the largest picture, so that pictures of one window line up.
    int cellWidth = 0, pictureHeight = 0;
    for (const Thumb& t : thumbs_) {
        cellWidth = std::max(cellWidth, t.pixels.width);
        pictureHeight = std::max(pictureHeight, t.pixels.height);
    }
    const int cellHeight = pictureHeight + kCaptionHeight;
    const int cols = columns();
    // Rounds up so that a partly filled last row gets its space: 20 thumbnails in 5 columns take 4
    // rows, 21 take 5.
    const int rows = (static_cast<int>(thumbs_.size()) + cols - 1) / cols;
    engine::Texture sheet("contact_sheet", kGap + cols * (cellWidth + kGap), kGap + rows * (cellHeight + kGap));
    sheet.fill(kGround);
    for (size_t i = 0; i < thumbs_.size(); ++i) {
        const Thumb& t = thumbs_[i];
        // Each step is a cell plus one gap, after an outer gap. With 320x180 cells in 5 columns,
        // thumbnail 7 sits in column 2, row 1, at left 658 and top 216.
        const int left = kGap + static_cast<int>(i % static_cast<size_t>(cols)) * (cellWidth + kGap);
        const int top = kGap + static_cast<int>(i / static_cast<size_t>(cols)) * (cellHeight + kGap);
        for (int y = 0; y < t.pixels.height; ++y) {
            const uint8_t* from = t.pixels.at(0, y);
            const size_t to =
                (static_cast<size_t>(top + y) * static_cast<size_t>(sheet.width()) + static_cast<size_t>(left)) * 4;
            std::copy_n(from, static_cast<size_t>(t.pixels.width) * 4,
                        sheet.rgba().begin() + static_cast<std::ptrdiff_t>(to));
        }
        // Leaves two pixels free on either side of the caption, matching the offset of 2 at which
        // it is drawn.
        const float room = static_cast<float>(cellWidth - 4);
        engine::drawTextInto(sheet, font, fitted(font, t.caption, room), static_cast<float>(left + 2),
                             top + pictureHeight + kCaptionHeight - 7, kCaptionSize, kCaption);
    }
    // The texture was drawn top down, as a picture's rows run.
    engine::FramePixels out;
    out.width = sheet.width();
    out.height = sheet.height();
    out.rgba = sheet.rgba();
    return out;
}

}  // namespace deepline
