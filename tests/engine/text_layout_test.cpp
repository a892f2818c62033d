// Text layout through the real font: size runs, wrapping, alignment and UTF-8.
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/text.h"

namespace engine {
namespace {

// Lays out text with the real font and checks the quads that come back, then checks the UTF-8
// decoder by itself. Text splits markup into runs with whole-number sizes, and runsOf turns those
// into the float sizes that layoutText takes. Positions and sizes are compared with tolerances,
// because exact glyph edges depend on the font.
std::vector<TextRun> runsOf(const Text& t) {
    std::vector<TextRun> out;
    for (const auto& r : t.runs()) out.push_back({r.text, static_cast<float>(r.size)});
    return out;
}

TEST(TextLayout, SizeMarkupScalesItsStretch) {
    Font font;
    const Text text("H<size=72>H</size>H", 24);
    const auto quads = layoutText(font, runsOf(text), false, 1.0f, {});
    ASSERT_EQ(quads.size(), 3u);
    const float small = quads[0].max.y - quads[0].min.y, big = quads[1].max.y - quads[1].min.y;
    // The outer letters take the base size 24 and the middle one 72, so the expected ratio is 72 /
    // 24 = 3.
    EXPECT_NEAR(big / small, 3.0f, 0.3f);
    EXPECT_NEAR(quads[2].max.y - quads[2].min.y, small, 1.0f);
    // One line: the glyphs share a baseline (their bottoms, for a flat-bottomed letter).
    EXPECT_NEAR(quads[0].min.y, quads[1].min.y, 1.0f);
}

TEST(TextLayout, WrapsAtSpacesWithinTheBoxAndAligns) {
    Font font;
    TextLayoutBox box;
    box.origin = {100, 0};
    box.size = {260, 400};
    const std::vector<TextRun> runs{{"station platform doors closing please stand clear", 32}};
    for (auto align : {TextLayoutBox::Horizontal::Left, TextLayoutBox::Horizontal::Right}) {
        SCOPED_TRACE(align == TextLayoutBox::Horizontal::Left ? "left" : "right");
        box.horizontal = align;
        const auto quads = layoutText(font, runs, false, 1.0f, box);
        std::set<int> lines;
        for (const PlacedGlyph& q : quads) {
            EXPECT_GE(q.min.x, box.origin.x - 4);
            EXPECT_LE(q.max.x, box.origin.x + box.size.x + 4);
            // Cuts the top edge to a band of 20 units, so 47 gives band 2; the set keeps each band
            // once.
            lines.insert(static_cast<int>(q.max.y / 20));
        }
        EXPECT_GE(lines.size(), 3u);
        // Just the aligned side is compared with the box, at x 100 or 100 + 260 = 360, since the
        // other side depends on where words break.
        const float leftmost =
            std::min_element(quads.begin(), quads.end(), [](auto& a, auto& b) { return a.min.x < b.min.x; })->min.x;
        const float rightmost =
            std::max_element(quads.begin(), quads.end(), [](auto& a, auto& b) { return a.max.x < b.max.x; })->max.x;
        if (align == TextLayoutBox::Horizontal::Left)
            EXPECT_NEAR(leftmost, box.origin.x, 5.0f);
        else
            EXPECT_NEAR(rightmost, box.origin.x + box.size.x, 5.0f);
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // The literal is split after \xff because a hex escape would otherwise take the following b as
    // another digit.
    const Case cases[] = {
        {"Пр", U"\u041F\u0440"},
        {"a\xff"
         "b",
         U"a\uFFFDb"},
        {"\xd0", U"\uFFFD"},  // cut off after the lead byte
        {"\xe2\x82"
         "x",
         U"\uFFFD\uFFFDx"},  // a continuation missing
        {"€", U"\u20AC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeUtf8(c.text), c.expected);
    }
}

}  // namespace
}  // namespace engine
