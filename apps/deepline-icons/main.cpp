// Draws the game's emblem as the desktop icons an install needs: one PNG per size into a folder.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/scenes/front_end_art.h"
#include "engine/render/png_file.h"

// Takes the sizes in the order given and finishes one before it looks at the next: read the
// number, draw the emblem at that size, write the PNG. A bad size ends the run with 2 and a failed
// write with 1, and the icons made before it stay on disk.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: deepline-icons DIR SIZE...\n"
                     "  writes DIR/SIZExSIZE/deepline.png for each size (16 to 1024 pixels)\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string text = argv[i];
        char* end = nullptr;
        const long size = std::strtol(text.c_str(), &end, 10);
        // strtol leaves end at the first character it can't use, so "64px" stops at the p and is
        // refused.
        if (text.empty() || *end != '\0' || size < 16 || size > 1024) {
            std::cerr << "deepline-icons: a size is a whole number of pixels from 16 to 1024, not \"" << text << "\"\n";
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path file = dir / (side + "x" + side) / "deepline.png";
        std::string error;
        if (!engine::writePng(file, engine::picturePixels(*content::front::logoTexture(static_cast<int>(size))),
                              error)) {
            std::cerr << "deepline-icons: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
