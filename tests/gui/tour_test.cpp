// The tour in the window at a small size: a picture of every stop of the screen walk in each
// built-in language, none of them blank, and each language's contact sheet.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/temp_folder.h"
#include "screen_walk.h"
#include "tour.h"

namespace gui {
namespace {

// How many distinct colours a picture has, up to a small number.
int colours(const std::filesystem::path& file, int enough) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 3);
    if (!px) return 0;
    std::vector<unsigned> seen;
    for (int i = 0; i < w * h && static_cast<int>(seen.size()) < enough; i += 7) {
        const unsigned c = (px[i * 3] << 16) | (px[i * 3 + 1] << 8) | px[i * 3 + 2];
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    stbi_image_free(px);
    return static_cast<int>(seen.size());
}

TEST(Tour, WritesEveryScreenInEachLanguage) {
    engine::TempFolder folder("deepline-tour");
    const std::filesystem::path dir = folder.path() / "tour";
    const std::string command =
        std::string("\"") + DEEPLINE_BINARY + "\" --tour \"" + dir.string() + "\" --window 320x180 >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* language : {"en", "ru"}) {
        int index = 0;
        for (const deepline::tour::Stop& stop : deepline::tour::screenWalk(language)) {
            char number[16];
            std::snprintf(number, sizeof number, "%02d", ++index);
            const auto file = dir / (std::string(language) + "_" + number + "_" + stop.name + ".png");
            SCOPED_TRACE(file.string());
            ASSERT_TRUE(std::filesystem::exists(file));
            EXPECT_GE(colours(file, 8), 8) << "the picture is blank";
        }
        const auto sheet = dir / deepline::contactSheetName(language);
        EXPECT_GE(colours(sheet, 64), 64) << sheet.string() << " is missing or blank";
    }
}

}  // namespace
}  // namespace gui
