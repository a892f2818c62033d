// The layout check on a small screen of its own: each kind of fault is found, and what is
// sound or allowed is not.
#include "engine/ui/layout_check.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Builds tiny screens out of named rectangles, runs the layout check over them and searches its
// problem texts for an expected phrase. Positions are centres measured from the middle of a 1920 x
// 1080 screen, while the reports give the top left corner in screen pixels. Every test that runs
// the check starts from a fresh screen, so faults can't leak from one to the next, and may add to
// it and check again.
GameObject& box(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.createChild(name);
    o.addComponent<RectTransform>(size);
    o.setLocalPosition({pos.x, pos.y, 0});
    return o;
}

Image& panel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    auto& img = box(parent, name, pos, size).addComponent<Image>();
    img.color = color;
    return img;
}

// Sits at the centre of its parent; a case that wants it elsewhere moves the object afterwards.
Text& label(GameObject& parent, Vec2 size, const std::string& s, Color color = Color::white()) {
    auto& t = box(parent, "Label", {0, 0}, size).addComponent<Text>(s, 36);
    t.color = color;
    return t;
}

// Matches part of a problem's text, so a test can name just the phrase or path it cares about.
bool mentions(const LayoutReport& r, const std::string& what) {
    for (const auto& p : r.problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

// One canvas with its own engine. The root pointer is filled in while the scene is built and
// belongs to that scene, so it must not be used after the harness is gone. Rules may be changed
// between checks, as each check reads them afresh.
struct Screen {
    Harness h;
    Font font;
    LayoutRules rules;
    GameObject* root = nullptr;
    Screen() {
        h.build("screen", [&](Scene& s) {
            root = &s.createObject("Canvas");
            root->addComponent<Canvas>();
        });
    }
    LayoutReport check() { return checkLayout(h.engine(), font, rules); }
};

TEST(LayoutCheck, SoundScreenHasNoProblems) {
    Screen s;
    Image& p = panel(*s.root, "Panel", {0, 0}, {600, 200}, {0.1f, 0.1f, 0.15f, 1});
    label(p.gameObject(), {560, 80}, "Readable");
    panel(*s.root, "Other", {0, 300}, {600, 200}, {0.1f, 0.1f, 0.15f, 1});
    const LayoutReport r = s.check();
    // The message is evaluated only when the expectation fails, that is when there is a first
    // problem to print.
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    // The two panels and the label count as shown; the canvas root does not. The panels are 300
    // apart and 200 high, which leaves a gap of 100.
    EXPECT_EQ(r.shown.size(), 3u);
}

TEST(LayoutCheck, FindsEachKindOfFault) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"too long for its box",
         [](GameObject& root) {
             label(root, {200, 60}, "a label far too long for this box");
         },
         "leaves its rectangle"},
        {"two lines in a one-line box",
         [](GameObject& root) {
             Text& t = label(root, {300, 50}, "wraps onto a second line");
             t.alignment = Text::Align::MiddleLeft;
         },
         "leaves its rectangle"},
        {"past the screen's edge",
         [](GameObject& root) {
             // Spans x from 900 to 1100, while the right edge lies at 960, so it is only partly
             // outside.
             panel(root, "Parked", {1000, 0}, {200, 100}, Color::white());
         },
         "leaves the screen"},
        {"dim text",
         [](GameObject& root) {
             // By the WCAG formula white on this blue comes to about 2.9 to 1, against 21 to 1 for
             // white on black.
             Image& p = panel(root, "Panel", {0, 0}, {600, 200}, {0.3f, 0.6f, 1.0f, 1});
             label(p.gameObject(), {560, 80}, "Pale", Color::white());
         },
         "contrast of"},
        {"a text over another's panel",
         [](GameObject& root) {
             panel(root, "Saloon", {0, -300}, {190, 84}, Color::black());
             // Wider than the button, so it is no label of it.
             Text& t = label(root, {600, 80}, "loading, please wait");
             // The text now covers y from -360 to -280 and the button from -342 to -258, so they
             // cross without one being the other's child.
             t.gameObject().setLocalPosition({0, -320, 0});
         },
         " overlaps Canvas/Saloon"},
        {"panels over each other",
         [](GameObject& root) {
             panel(root, "Signal", {0, 0}, {400, 100}, Color::black());
             // Covers x from 130 to 230 and so cuts 70 into "Signal", which ends at 200. In screen
             // pixels its left is 960 + 180 - 50 = 1090 and its top 540 - 50 = 490, the numbers
             // expected below.
             panel(root, "Microphone", {180, 0}, {100, 100}, Color::black());
         },
         "Canvas/Microphone (1090, 490, 100 x 100) overlaps Canvas/Signal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        c.build(*s.root);
        EXPECT_TRUE(mentions(s.check(), c.expected)) << (s.check().problems.empty() ? "" : s.check().problems[0]);
    }
}

TEST(LayoutCheck, AllowedOverlaysAndBackdropsAreNotFaults) {
    Screen s;
    panel(*s.root, "Backdrop", {0, 0}, {1920, 1080}, Color::black());
    panel(*s.root, "Signal", {0, 0}, {400, 100}, Color::black());
    panel(*s.root, "Hint", {100, 0}, {400, 100}, Color::black());
    // Shows that the pair is a fault before it is allowed; otherwise the empty report below would
    // prove nothing about the rule.
    EXPECT_TRUE(mentions(s.check(), "Canvas/Hint"));
    // Both sides of a pair are path patterns, here matching Canvas/Signal and Canvas/Hint.
    s.rules.allowedOverlaps = {{"Canvas/Sig*", "*/Hint"}};
    EXPECT_TRUE(s.check().problems.empty());
    // A full-screen layer drawn over others is not a backdrop.
    panel(*s.root, "Dim", {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});
    EXPECT_TRUE(mentions(s.check(), "Canvas/Dim"));
}

TEST(LayoutCheck, ContrastAndPatterns) {
    // The highest ratio possible: (1 + 0.05) / (0 + 0.05) = 21. Equal colours give 1, the lowest.
    EXPECT_NEAR(contrastRatio(Color::white(), Color::black()), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f)), 1.0f, 1e-4f);
    EXPECT_TRUE(matchesPattern("Canvas/Menu/About", "Canvas/*/About"));
    // A lone star matches across slashes, so it covers a path of any depth.
    EXPECT_TRUE(matchesPattern("Canvas/Menu/About", "*"));
    EXPECT_FALSE(matchesPattern("Canvas/Menu/About", "Canvas/*/Exit"));
    // The slash in the pattern must be there too: a pattern for what lies below the menu does not
    // match the menu itself.
    EXPECT_FALSE(matchesPattern("Canvas/Menu", "Canvas/Menu/*"));
}

}  // namespace
}  // namespace engine
