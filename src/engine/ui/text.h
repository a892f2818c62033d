// A UI text: string, colour, size, bold or normal; "<size=N>...</size>" markup changes the size of a stretch.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string s, int size = 36) : text(std::move(s)), fontSize(size) { raycastTarget = false; }

    enum class Align { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, MiddleRight, LowerCenter };

    std::string text;
    int fontSize = 36;
    bool bold = false;
    bool richText = true;
    Align alignment = Align::MiddleCenter;

    // A stretch of text at one size; lines are split at '\n'.
    struct Run {
        std::string text;
        int size;
    };
    // The text split into runs by its size markup (unknown tags are kept as text).
    std::vector<Run> runs() const;
    // The text without markup.
    std::string plainText() const;
};

}  // namespace engine
