// Generated textures: pixels, fills, the row flip that pictures drawn top-down need, and opacity.
#include "engine/render/texture.h"

#include <gtest/gtest.h>

TEST(Texture, FlipRowsSwapsTopAndBottomAndMarksTheChange) {
    engine::Texture t("picture", 2, 3);
    t.fillRect(0, 0, 2, 1, {1, 0, 0, 1});
    t.fillRect(0, 1, 2, 1, {0, 1, 0, 1});
    t.fillRect(0, 2, 2, 1, {0, 0, 1, 1});
    const auto before = t.revision();
    t.flipRows();
    EXPECT_EQ(t.pixel(1, 0), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(t.pixel(1, 1), engine::Color(0, 1, 0, 1)) << "the middle row of an odd height stays";
    EXPECT_EQ(t.pixel(0, 2), engine::Color(1, 0, 0, 1));
    EXPECT_GT(t.revision(), before);
}

// The UI draws opaque pictures without blending, so the answer must follow every change of pixels.
TEST(Texture, OpaqueFollowsTheAlphaOfEveryPixel) {
    engine::Texture t("picture", 4, 4);
    EXPECT_TRUE(t.opaque()) << "a new texture is white and opaque";
    t.setPixel(3, 3, {1, 1, 1, 0.99f});
    EXPECT_FALSE(t.opaque()) << "one translucent pixel is enough";
    t.fill({0.2f, 0.3f, 0.4f, 1});
    EXPECT_TRUE(t.opaque());
    t.rgba()[1] = 0;  // a change to the colour alone
    t.rgba()[3] = 128;
    t.touch();
    EXPECT_FALSE(t.opaque()) << "pixels written directly count once touched";
}
