// The layout check: the UI renderer's walk, measuring instead of drawing.
#include "engine/ui/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine {

namespace {

// Walks the live canvases in drawing order, records where visible images and texts land in the
// window, and collects layout problems as messages. Texts are measured by their ink and checked
// for leaving their rectangle or the window, for small size and for weak contrast. Contrast looks
// back at the images recorded so far, so the walk must follow the drawing order. Overlaps are
// compared after the walk, once the elements of all canvases are known. This helper undoes the
// sRGB curve for one channel, since luminance needs linear light.
float channel(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The standard weights for linear red, green and blue add up to 1, so white gives 1 and black 0.
float luminance(const Color& c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// Weighs the two colours by the top one's alpha: white at 0.5 over opaque black gives 0.5 grey
// with alpha 1.
Color over(const Color& top, const Color& below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a),
            a + below.a * (1 - a)};
}

// What an image shows at a point of the window (its rectangle r there): its colour times its texture.
Color colorAt(const Image* img, const Color& color, const Rect& r, const Vec2& point) {
    if (!img || !img->texture || img->texture->width() <= 0 || img->texture->height() <= 0) return color;
    const Texture& t = *img->texture;
    // The upper limit keeps the texel index below the width: 0.999 of 64 columns is column 63. The
    // floor on the width avoids a division by zero.
    const float u = std::clamp((point.x - r.x) / std::max(r.width, 1e-3f), 0.0f, 0.999f);
    // Screen rows run down; texture row 0 is the bottom.
    const float v = std::clamp(1.0f - (point.y - r.y) / std::max(r.height, 1e-3f), 0.0f, 0.999f);
    return color * t.pixel(static_cast<int>(u * static_cast<float>(t.width())),
                           static_cast<int>(v * static_cast<float>(t.height())));
}

// Letters and digits make a text to read; a lone symbol (a lamp, an arrow) is a graphic.
bool hasLettersOrDigits(const std::string& s) {
    // Besides ASCII, the ranges take in accented Latin from U+00C0 to U+024F, and Greek and
    // Cyrillic from U+0370 to U+052F.
    for (char32_t c : decodeUtf8(s))
        if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
            (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x52F))
            return true;
    return false;
}

// True when the two overlap by more than margin on both axes, so rectangles that just touch do not
// count. Spans 0..10 and 9..20 overlap by 1 and pass as separate with a margin of 2.
bool intersects(const Rect& a, const Rect& b, float margin) {
    return a.x + margin < b.x + b.width && b.x + margin < a.x + a.width && a.y + margin < b.y + b.height &&
           b.y + margin < a.y + a.height;
}

// Each side of inner may stick out by up to tolerance.
bool inside(const Rect& inner, const Rect& outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.width <= outer.x + outer.width + tolerance &&
           inner.y + inner.height <= outer.y + outer.height + tolerance;
}

std::string describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

// One drawn element with what the later checks need. The object and image pointers are not owned,
// so the scene must stay unchanged while the walk runs.
struct Shown {
    LayoutElement element;
    const GameObject* object = nullptr;
    Color color;  // as drawn: tinted
    const Image* image = nullptr;
    float scale = 1;  // screen pixels per canvas unit
    // Filled for texts; for images it stays empty.
    std::string plain;
};

// Holds the state of a single check. run() moves the problems out and leaves shown_ filled, so a
// new check needs a new Walk.
class Walk {
public:
    Walk(Engine& engine, Font& font, const LayoutRules& rules) : engine_(engine), font_(font), rules_(rules) {
        width_ = engine.app().screenWidth();
        height_ = engine.app().screenHeight();
    }

    LayoutReport run() {
        std::vector<Canvas*> canvases;
        for (Scene* s : engine_.scenes().liveScenes()) s->findObjectsOfType<Canvas>(canvases);
        // Lower sorting orders come first, as they are drawn first; the stable sort keeps canvases
        // of equal order as they were found.
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        for (Canvas* c : canvases) {
            if (!c->isActiveAndEnabled()) continue;
            tints_.clear();
            // Tints are gathered for the whole canvas before the visit, because a control may tint
            // a graphic that the visit reaches before the control itself.
            collectTints(c->gameObject());
            visit(c->gameObject(), *c);
        }
        checkOverlaps();
        LayoutReport out;
        out.problems = std::move(problems_);
        for (const auto& s : shown_) out.shown.push_back(s.element);
        return out;
    }

private:
    // Maps each graphic driven by an enabled control to that control. An inactive object ends the
    // descent, and if two controls share a graphic, the one found later wins.
    void collectTints(const GameObject& o) {
        if (!o.activeSelf()) return;
        for (const auto& c : o.components())
            if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->enabled())
                if (const Graphic* g = s->graphic()) tints_[g] = s;
        for (size_t i = 0; i < o.childCount(); ++i) collectTints(*o.child(i));
    }

    // Canvas y runs up, so the window's top left corner comes from (x, y + height). At scale 1 in
    // a 1920 x 1080 window, the rectangle (-50, -20, 100 x 40) becomes (910, 520, 100 x 40).
    Rect toScreen(const Rect& r, const Canvas& canvas) const {
        const Vec2 a = canvas.canvasToScreen({r.x, r.y + r.height}, width_, height_);
        const Vec2 b = canvas.canvasToScreen({r.x + r.width, r.y}, width_, height_);
        return {a.x, a.y, b.x - a.x, b.y - a.y};  // y down, from the window's top
    }

    // Records the object's own graphics and then its children in order, so that parents come
    // before what is drawn over them. An object without a RectTransform records nothing itself,
    // but its children are still visited.
    void visit(const GameObject& o, const Canvas& canvas) {
        if (!o.activeSelf()) return;
        if (auto* rt = o.getComponent<RectTransform>()) {
            const Rect r = rt->rect();
            for (const auto& c : o.components()) {
                auto* g = dynamic_cast<const Graphic*>(c.get());
                if (!g || !g->enabled()) continue;
                Color color = g->color;
                if (auto t = tints_.find(g); t != tints_.end()) color = color * t->second->tint();
                // Almost clear graphics are left out, so they neither overlap anything nor count
                // as a background for text.
                if (color.a <= 0.01f) continue;
                if (auto* img = dynamic_cast<const Image*>(g)) {
                    if (img->fillAmount <= 0.0f || r.width <= 0 || r.height <= 0) continue;
                    addImage(o, *img, color, r, canvas);
                } else if (auto* text = dynamic_cast<const Text*>(g)) {
                    addText(o, *text, color, r, canvas);
                }
            }
        }
        // A mask clips its children: only what lies inside it is shown.
        const auto* mask = o.getComponent<RectMask>();
        auto* maskRect = o.getComponent<RectTransform>();
        // Pushed after the object's own graphics are recorded, so the mask does not clip those.
        // The pushed rectangle is already cut by the outer mask, which is why clip() needs to look
        // at the innermost one alone.
        if (mask && mask->enabled() && maskRect) clips_.push_back(clip(toScreen(maskRect->rect(), canvas)));
        for (size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), canvas);
        // Tests the same condition as the push, which keeps the stack balanced.
        if (mask && mask->enabled() && maskRect) clips_.pop_back();
    }

    Rect clip(const Rect& r) const {
        if (clips_.empty()) return r;
        const Rect& c = clips_.back();
        const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        const float x1 = std::min(r.x + r.width, c.x + c.width), y1 = std::min(r.y + r.height, c.y + c.height);
        // Rectangles that do not meet would give a negative size, so it is held at 0: 0..10 cut by
        // 20..30 has x0 = 20, x1 = 10 and width 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    // Fills the parts shared by images and texts: rect stays uncut in canvas units, while screen
    // is in window pixels and cut by the masks.
    Shown make(const GameObject& o, const Rect& r, const Canvas& canvas, bool text) {
        Shown s;
        s.object = &o;
        s.scale = canvas.scaleFactor(width_, height_);
        s.element.path = o.path();
        s.element.rect = r;
        s.element.screen = clip(toScreen(r, canvas));
        s.element.text = text;
        const Rect window{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
        // Being on screen takes more than half a pixel of size and of reach into the window, so
        // rounding at an edge does not count as visible.
        s.element.onScreen = s.element.screen.width > 0.5f && s.element.screen.height > 0.5f &&
                             intersects(s.element.screen, window, 0.5f);
        return s;
    }

    void addImage(const GameObject& o, const Image& img, const Color& color, const Rect& r, const Canvas& canvas) {
        Shown s = make(o, r, canvas, false);
        if (s.element.screen.width <= 0.5f || s.element.screen.height <= 0.5f) return;  // masked out
        s.color = color;
        s.image = &img;
        // A panel wholly outside the window is not reported, as it may be parked there; one that
        // straddles the edge is, unless the rules let its path leave.
        if (s.element.onScreen && !fitsScreen(s.element.screen, s.scale) && !mayLeaveScreen(s.element.path))
            problems_.push_back(s.element.path + ": the panel " + describe(s.element.screen) + " leaves the screen " +
                                screenSize());
        shown_.push_back(std::move(s));
    }

    void addText(const GameObject& o, const Text& text, const Color& color, const Rect& r, const Canvas& canvas) {
        const float scale = canvas.scaleFactor(width_, height_);
        // Laid out with the canvas scale, so the ink reflects the pixel sizes used in this window.
        const auto glyphs = layoutText(font_, text, r, scale);
        if (glyphs.empty()) return;
        const Rect ink = inkExtent(glyphs);
        Shown s = make(o, ink, canvas, true);
        if (s.element.screen.width <= 0.5f || s.element.screen.height <= 0.5f) return;  // masked out
        s.color = color;
        s.plain = text.plainText();
        // The quote is cut at 60 bytes and then moved back past UTF-8 continuation bytes, so no
        // character is split. If a two-byte letter fills bytes 59 and 60, the cut moves to 59.
        size_t cut = std::min<size_t>(s.plain.size(), 60);
        while (cut < s.plain.size() && (static_cast<unsigned char>(s.plain[cut]) & 0xC0) == 0x80) --cut;
        const std::string quoted = "\"" + s.plain.substr(0, cut) + (cut < s.plain.size() ? "…" : "") + "\"";
        // Compared in canvas units and before masking, so text that runs out of its rectangle is
        // reported even where a mask hides the excess.
        if (!inside(ink, r, rules_.tolerance))
            problems_.push_back(s.element.path + ": the text " + quoted + " " + describe(ink) +
                                " leaves its rectangle " + describe(r));
        if (s.element.onScreen && !fitsScreen(s.element.screen, scale))
            problems_.push_back(s.element.path + ": the text " + quoted + " leaves the screen " + screenSize());
        if (s.element.onScreen) {
            // Zero means no run has been measured yet; empty runs draw nothing and are skipped.
            int smallest = 0;
            for (const auto& run : text.runs())
                if (!run.text.empty() && (smallest == 0 || run.size < smallest)) smallest = run.size;
            // Run sizes are in canvas units, so size 18 at scale 0.5 counts as 9 pixels. The 0.01
            // keeps float rounding from failing a text exactly at the limit.
            if (static_cast<float>(smallest) * scale + 0.01f < rules_.minTextPixels) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " is %.1f pixels high, below %.0f",
                              static_cast<double>(smallest * scale), static_cast<double>(rules_.minTextPixels));
                problems_.push_back(s.element.path + ": the text " + quoted + buf);
            }
        }
        // Must run before s is moved from, and it sees just the elements recorded ahead of this
        // text.
        checkContrast(s, quoted);
        shown_.push_back(std::move(s));
    }

    // Text against every image drawn before it under the middle of its ink, blended in order.
    void checkContrast(const Shown& text, const std::string& quoted) {
        const Rect& t = text.element.screen;
        const Vec2 mid(t.x + t.width * 0.5f, t.y + t.height * 0.5f);
        Color behind{0, 0, 0, 0};
        for (const auto& s : shown_) {
            if (s.element.text) continue;
            const Rect& r = s.element.screen;
            // An image counts when it contains the sample point, edges included; its full extent
            // does not matter.
            if (mid.x < r.x || mid.x > r.x + r.width || mid.y < r.y || mid.y > r.y + r.height) continue;
            behind = over(colorAt(s.image, s.color, r, mid), behind);
        }
        // Over the 3D view alone the colour behind is not known here.
        if (behind.a < 0.5f) return;
        const Color back = over(behind, Color::black());
        const Color front = over(text.color, back);
        const float ratio = contrastRatio(front, back);
        // A text without letters or digits is held to the limit for graphics instead of the one
        // for reading.
        const float needed = hasLettersOrDigits(text.plain) ? rules_.minContrast : rules_.minGraphicContrast;
        if (ratio + 1e-3f < needed) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.2f:1", ratio);
            problems_.push_back(text.element.path + ": the text " + quoted + " has a contrast of " + buf +
                                " against its panel");
        }
    }

    // True for the same object or when one is an ancestor of the other, as children are expected
    // to lie on their parents. Siblings are not related.
    static bool related(const GameObject* a, const GameObject* b) {
        for (const GameObject* p = a; p; p = p->parent())
            if (p == b) return true;
        for (const GameObject* p = b; p; p = p->parent())
            if (p == a) return true;
        return false;
    }

    // Starts at the parent, so an object does not hold itself. A null group, as for an element at
    // the root, holds nothing.
    static bool holds(const GameObject* group, const GameObject* o) {
        if (!group) return false;
        for (const GameObject* p = o->parent(); p; p = p->parent())
            if (p == group) return true;
        return false;
    }

    // The control an element belongs to: its parts (background, fill, handle) lie over each other.
    static const GameObject* control(const GameObject* o) {
        // The search starts at the object itself and stops at the nearest control, so a control
        // nested in another counts as its own.
        for (const GameObject* p = o; p; p = p->parent())
            if (p->getComponent<Selectable>()) return p;
        return nullptr;
    }

    bool allowed(const std::string& a, const std::string& b) const {
        // A rule names a pair without order, so both assignments of the two patterns are tried.
        for (const auto& [p, q] : rules_.allowedOverlaps)
            if ((matchesPattern(a, p) && matchesPattern(b, q)) || (matchesPattern(a, q) && matchesPattern(b, p)))
                return true;
        return false;
    }

    // Compares each pair once, with a drawn before b. The tests after the intersection are the
    // accepted reasons for overlapping; a pair that none of them covers becomes a problem.
    void checkOverlaps() {
        const float margin = rules_.tolerance;
        for (size_t i = 0; i < shown_.size(); ++i) {
            const Shown& a = shown_[i];
            if (!a.element.onScreen) continue;
            for (size_t j = i + 1; j < shown_.size(); ++j) {
                const Shown& b = shown_[j];
                // Panels with panels, and texts with the panels of others; texts side by side are
                // measured against their own rectangles.
                if (!b.element.onScreen || (a.element.text && b.element.text)) continue;
                // Tolerance is in canvas units and the rectangles are in pixels, hence the factor:
                // 2 units at scale 0.5 allow 1 pixel.
                if (!intersects(a.element.screen, b.element.screen, margin * a.scale)) continue;
                if (related(a.object, b.object)) continue;
                // An image over the whole window drawn first is the backdrop of what follows, and so
                // is one drawn first that holds whole what follows it in its group (a list's background under its
                // rows).
                if (!a.element.text && coversScreen(a.element.screen)) continue;
                if (holds(a.object->parent(), b.object) && inside(b.element.screen, a.element.screen, 0.5f)) continue;
                // The null test matters: two elements outside any control would otherwise compare
                // equal and be excused.
                if (const GameObject* c = control(a.object); c && c == control(b.object)) continue;
                if (allowed(a.element.path, b.element.path)) continue;
                problems_.push_back(b.element.path + " " + describe(b.element.screen) + " overlaps " + a.element.path +
                                    " " + describe(a.element.screen));
            }
        }
    }

    bool fitsScreen(const Rect& screenRect, float scale) const {
        return inside(screenRect, {0, 0, static_cast<float>(width_), static_cast<float>(height_)},
                      rules_.tolerance * scale);
    }
    bool coversScreen(const Rect& r) const {
        // Half a pixel of slack on each side lets a backdrop with rounded edges still count as
        // covering the window.
        return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= static_cast<float>(width_) - 0.5f &&
               r.y + r.height >= static_cast<float>(height_) - 0.5f;
    }
    bool mayLeaveScreen(const std::string& path) const {
        return std::any_of(rules_.mayLeaveScreen.begin(), rules_.mayLeaveScreen.end(),
                           [&](const std::string& p) { return matchesPattern(path, p); });
    }
    std::string screenSize() const { return "(" + std::to_string(width_) + "x" + std::to_string(height_) + ")"; }

    Engine& engine_;
    Font& font_;
    const LayoutRules& rules_;
    int width_ = 0, height_ = 0;
    std::unordered_map<const Graphic*, const Selectable*> tints_;
    // Kept in drawing order, on which both the contrast check and the overlap check rely.
    std::vector<Shown> shown_;
    std::vector<Rect> clips_;  // window rectangles of the masks around the element being visited
    std::vector<std::string> problems_;
};

}  // namespace

float contrastRatio(const Color& a, const Color& b) {
    const float la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the argument order does not matter. Equal colours give 1, and white
    // on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool matchesPattern(const std::string& path, const std::string& pattern) {
    // Iterative glob with '*' only: remember the last star and retry from one character further.
    size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    // With path "a/b/c" and pattern "a*c", the star first takes nothing, then grows over "/", "b"
    // and "/" until "c" matches. A star therefore crosses slashes as well.
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p, ++s;
        } else if (star != std::string::npos) {
            // On a mismatch the last star takes in one more character and matching resumes just
            // after it; earlier stars need no retry.
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The path is used up here, so the match holds if nothing but stars was left in the pattern.
    return p == pattern.size();
}

LayoutReport checkLayout(Engine& engine, Font& font, const LayoutRules& rules) {
    return Walk(engine, font, rules).run();
}

}  // namespace engine
