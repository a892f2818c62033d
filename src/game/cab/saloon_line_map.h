// The map of the game's lines in the saloons' frames: each line a row, its badge with its number and
// name, then its stations along a strip in the line's colour, names in the player's language, the
// stations the train runs through drawn hollow. Drawn once when the scene starts, into the picture
// every frame of every train shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
class Font;
}

namespace game {

class TextTranslationHub;

class saloon_line_map : public engine::Component {
public:
    engine::TexturePtr picture;
    engine::MaterialPtr material;  // what the frames show the picture with

    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 640;

    struct Station {
        std::string name;
        bool passThrough = false;
    };
    struct Row {
        int number;
        engine::Color colour;
        std::string name;
        std::vector<Station> stations;
    };
    // The rows of the line table, in the hub's texts.
    std::vector<Row> rowsOfLines();

    // Where a row's stations stand along the picture, left to right, in pixels: evenly from the strip's
    // start to its end.
    static std::vector<float> stationXs(int count);
    // The largest size up to `size` at which the text fits `width` pixels (not below `smallest`), and the
    // text itself cut with an ellipsis when even that is too wide.
    struct Fitted {
        std::string text;
        int size;
    };
    static Fitted fit(engine::Font& font, const std::string& text, int width, int size, int smallest);
    // How many staggered rows a line's station names take under its strip.
    static int labelRows(int stations);
    // Where a line's station names go: each in the largest size at which all of the line's fit, cut
    // with an ellipsis only when even the smallest is too wide; x and width in pixels, and which of
    // the staggered rows.
    struct Label {
        std::string text;
        int size;
        float x, width;
        int line;
    };
    static std::vector<Label> labelsOf(engine::Font& font, const Row& row);
    // The names start right of the badge; their sizes.
    static constexpr int kLabelsFrom = 70;
    static constexpr int kLargestLabel = 15;
    static constexpr int kSmallestLabel = 10;
    // Draws the rows into the picture (rows top down, then turned the way textures are shown).
    static void draw(engine::Texture& into, engine::Font& font, const std::vector<Row>& rows);

protected:
    void start() override;

private:
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
