// A UI text: string, colour, size, bold or normal; "<size=N>...</size>" markup changes the size of a stretch,
// and "<lt>" stands for a "<" that starts no markup.
#pragma once

#include <string>
#include <string_view>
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
    // Markup sizes are held to this range around the widget's own size, so a text from outside
    // cannot blow a label up over the screen or shrink it to nothing.
    static constexpr int kMarkupGrowth = 4;
    static constexpr int kMarkupShrink = 4;

    // The text split into runs by its size markup (unknown tags are kept as text).
    std::vector<Run> runs() const;
    // A string that shows as it is inside a rich text: every "<" is written as "<lt>", so a name
    // from outside can neither open nor close the markup around it.
    static std::string escapeMarkup(std::string_view s);
    // The text without markup.
    std::string plainText() const;
};

}  // namespace engine
