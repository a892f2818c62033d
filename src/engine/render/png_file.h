// RGBA pixels (rows top down) and their PNG file: screenshots, generated pictures and icons, with or without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top down
    // The pixel at (x, y) from the top left, as 0..255 values.
    const uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

// A texture's pixels as a picture: its row 0 is the bottom one, so the rows are turned over.
FramePixels picturePixels(const Texture& texture);

// Creates the folder when needed; on failure, error says why.
bool writePng(const std::filesystem::path& file, const FramePixels& frame, std::string& error);

}  // namespace engine
