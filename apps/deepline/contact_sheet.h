// One picture of many: every picture of a tour, small, in a grid that reads left to right and top
// down, each captioned with its name, so that the whole game can be seen at once.
#pragma once

#include <string>
#include <vector>

#include "engine/render/png_file.h"

namespace engine {
class Font;
}

namespace deepline {

class ContactSheet {
public:
    // The width of each small picture, pixels; a picture narrower than this keeps its size.
    static constexpr int kThumbWidth = 320;
    static constexpr int kCaptionHeight = 24;
    static constexpr int kGap = 6;

    // Keeps a small copy of the picture (rows top down) with its caption.
    void add(const engine::FramePixels& picture, std::string caption);
    size_t size() const { return thumbs_.size(); }
    // Columns of the grid: as many as make the sheet about as wide as a 16:9 screen for its height.
    int columns() const;
    // The sheet, on a dark ground; nothing (0 x 0) when no picture was added.
    engine::FramePixels compose(engine::Font& font) const;

private:
    struct Thumb {
        engine::FramePixels pixels;
        std::string caption;
    };
    std::vector<Thumb> thumbs_;
};

// Each output pixel the average of the pixels it covers.
engine::FramePixels shrink(const engine::FramePixels& picture, int width, int height);

}  // namespace deepline
