// Generated textures: pixels, fills and the row flip that pictures drawn top-down need.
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
