// The tour's contact sheet: pictures in reading order on a grid about as wide as a 16:9 screen for its
// height, each small picture the average of what it covers, and a caption under each.
#include "contact_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/ui/font.h"

namespace layout_test {
namespace {

using deepline::ContactSheet;

engine::FramePixels filled(int width, int height, std::array<uint8_t, 3> rgb) {
    engine::FramePixels p;
    p.width = width;
    p.height = height;
    p.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    for (size_t i = 0; i < p.rgba.size(); i += 4)
        std::copy(rgb.begin(), rgb.end(), p.rgba.begin() + static_cast<long>(i));
    return p;
}

std::array<uint8_t, 3> rgbAt(const engine::FramePixels& p, int x, int y) {
    const uint8_t* px = p.at(x, y);
    return {px[0], px[1], px[2]};
}

TEST(ContactSheet, PicturesGoInReadingOrderWithTheirCaptionsUnder) {
    constexpr int w = 64, h = 36;  // narrower than a small picture: kept at its size
    const std::array<std::array<uint8_t, 3>, 5> colours = {
        {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}, {0, 200, 200}}};
    ContactSheet sheet;
    for (size_t i = 0; i < colours.size(); ++i) sheet.add(filled(w, h, colours[i]), "stop " + std::to_string(i));
    // Five pictures of 16:9 with their captions: three columns make the sheet nearest to 16:9.
    ASSERT_EQ(sheet.columns(), 3);
    engine::Font font;
    const engine::FramePixels out = sheet.compose(font);
    const int cellW = w + ContactSheet::kGap, cellH = h + ContactSheet::kCaptionHeight + ContactSheet::kGap;
    EXPECT_EQ(out.width, ContactSheet::kGap + 3 * cellW);
    EXPECT_EQ(out.height, ContactSheet::kGap + 2 * cellH);
    for (size_t i = 0; i < colours.size(); ++i) {
        const int left = ContactSheet::kGap + static_cast<int>(i % 3) * cellW;
        const int top = ContactSheet::kGap + static_cast<int>(i / 3) * cellH;
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_EQ(rgbAt(out, left + 1, top + 1), colours[i]) << "its top left";
        EXPECT_EQ(rgbAt(out, left + w - 2, top + h - 2), colours[i]) << "its bottom right";
        // The caption's light ink in the band under the picture.
        int ink = 0;
        for (int y = top + h; y < top + h + ContactSheet::kCaptionHeight; ++y)
            for (int x = left; x < left + w; ++x) ink += out.at(x, y)[0] > 128;
        EXPECT_GT(ink, 20) << "no caption under it";
    }
    EXPECT_EQ(ContactSheet().compose(font).width, 0) << "a sheet of nothing is empty";
}

TEST(ContactSheet, ALargePictureIsShrunkByAveraging) {
    // The left half black, the right half white, at a window's size.
    engine::FramePixels p = filled(1920, 1080, {0, 0, 0});
    for (int y = 0; y < p.height; ++y)
        for (int x = p.width / 2; x < p.width; ++x)
            for (int c = 0; c < 3; ++c) p.rgba[(static_cast<size_t>(y) * 1920 + static_cast<size_t>(x)) * 4 + c] = 255;
    ContactSheet sheet;
    sheet.add(p, "wide");
    engine::Font font;
    const engine::FramePixels out = sheet.compose(font);
    EXPECT_EQ(out.width, ContactSheet::kThumbWidth + 2 * ContactSheet::kGap);
    const int top = ContactSheet::kGap + 90, left = ContactSheet::kGap;
    EXPECT_EQ(rgbAt(out, left + 10, top), (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(rgbAt(out, left + ContactSheet::kThumbWidth - 10, top), (std::array<uint8_t, 3>{255, 255, 255}));

    // A small picture's pixel that covers both halves is their average.
    engine::FramePixels two = filled(2, 1, {0, 0, 0});
    for (int c = 0; c < 3; ++c) two.rgba[4 + c] = 200;
    EXPECT_EQ(rgbAt(deepline::shrink(two, 1, 1), 0, 0), (std::array<uint8_t, 3>{100, 100, 100}));
}

}  // namespace
}  // namespace layout_test
