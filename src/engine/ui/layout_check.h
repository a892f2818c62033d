// Measures the UI as the window would draw it, headless: every shown text laid out
// with the real font, every shown image, in drawing order. Finds texts whose ink
// leaves their rectangle or the screen, images shown together that overlap, and text
// whose contrast against what lies behind it is too low to read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Engine;

struct LayoutRules {
    // Pairs of path patterns ('*' stands for any run of characters) whose images may overlap:
    // one is meant to lie over the other.
    std::vector<std::pair<std::string, std::string>> allowedOverlaps;
    // Images whose path matches may leave the screen (backdrops larger than any window).
    std::vector<std::string> mayLeaveScreen;
    float minContrast = 4.5f;
    // For a text of symbols alone (a lamp, an arrow): a graphic's contrast.
    float minGraphicContrast = 3.0f;
    // The smallest font size in window pixels that still reads (a text's smallest stretch).
    float minTextPixels = 10.0f;
    // Canvas units by which ink may pass its rectangle (antialiased edges, accents, a J's overhang).
    float tolerance = 4.0f;
};

struct LayoutElement {
    std::string path;
    Rect rect;    // canvas units of the element's own canvas
    Rect screen;  // the same on the reference canvas's screen area, for comparing canvases
    bool text = false;
    bool onScreen = false;  // some of it lies within the window
};

struct LayoutReport {
    std::vector<std::string> problems;
    std::vector<LayoutElement> shown;  // every drawn image and text, in drawing order
};

// WCAG contrast ratio of two opaque colours (1 to 21).
float contrastRatio(const Color& a, const Color& b);
bool matchesPattern(const std::string& path, const std::string& pattern);

LayoutReport checkLayout(Engine& engine, Font& font, const LayoutRules& rules);

}  // namespace engine
