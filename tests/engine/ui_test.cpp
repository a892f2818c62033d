// UI input: the topmost element under the pointer takes it; controls that cannot be used do not.
#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace {

using engine::GameObject;
using engine::Harness;
using engine::Scene;
using engine::Vec2;

// The Image gives the element something for the pointer to hit; a RectTransform alone covers
// nothing. With the default offset the element sits at its parent's centre, so on the 1920 x 1080
// screen siblings pile up around (960, 540).
GameObject& element(GameObject& parent, const std::string& name, Vec2 size, Vec2 at = {0, 0}) {
    GameObject& o = parent.createChild(name);
    o.addComponent<engine::RectTransform>(size);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<engine::Image>();
    return o;
}

// The name is the first part of the paths the tests click, as in "Canvas/under", so a scene with
// two canvases must pass its own names.
GameObject& canvas(Scene& s, const std::string& name = "Canvas", int order = 0) {
    GameObject& c = s.createObject(name);
    c.addComponent<engine::Canvas>().sortingOrder = order;
    return c;
}

// Two overlapping buttons, "under" first and "over" drawn after it; a counter per button.
struct Overlap {
    engine::Button* under = nullptr;
    engine::Button* over = nullptr;
    int underClicks = 0, overClicks = 0;
};

// Sibling order is drawing order, so "over" must be created second. Both are centred: "under"
// spans x 760 to 1160 and "over" x 860 to 1060, which hides the centre of "under" but leaves its
// sides free.
void buildOverlap(Scene& s, Overlap& o) {
    GameObject& c = canvas(s);
    o.under = &element(c, "under", {400, 200}).addComponent<engine::Button>();
    o.over = &element(c, "over", {200, 100}).addComponent<engine::Button>();
    // The listeners keep a reference to o, so it must stay alive and in place for as long as
    // clicks can reach the buttons.
    o.under->addListener([&o] { ++o.underClicks; });
    o.over->addListener([&o] { ++o.overClicks; });
}

TEST(UiHitTest, TheTopmostElementTakesTheClick) {
    Harness h;
    Overlap o;
    h.build("ui", [&](Scene& s) { buildOverlap(s, o); });
    EXPECT_FALSE(h.click("Canvas/under")) << "its centre is covered";
    EXPECT_EQ(o.underClicks, 0);
    EXPECT_EQ(o.overClicks, 1);
    // Beside the covering button the lower one is reached.
    auto& ui = h.engine().ui();
    // x 1110 is past the right edge of "over" at 1060 and still inside "under", which ends at
    // 1160.
    ui.pointerDown({960 + 150, 540});
    ui.pointerUp({960 + 150, 540});
    h.step();
    EXPECT_EQ(o.underClicks, 1);
}

TEST(UiHitTest, HiddenAndNonTargetElementsLetThePointerThrough) {
    struct Case {
        const char* name;
        void (*hideCover)(GameObject&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case;
    // each works only on the cover it is handed.
    const Case cases[] = {
        {"inactive object", [](GameObject& g) { g.setActive(false); }},
        {"inactive parent", [](GameObject& g) { g.parent()->setActive(false); }},
        {"disabled image", [](GameObject& g) { g.getComponent<engine::Image>()->setEnabled(false); }},
        {"no raycast target", [](GameObject& g) { g.getComponent<engine::Image>()->raycastTarget = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene per case, since hideCover changes it for good and one way of hiding must
        // not help the next.
        Harness h;
        int clicks = 0;
        GameObject* cover = nullptr;
        h.build("ui", [&](Scene& s) {
            GameObject& root = canvas(s);
            element(root, "ok", {200, 100}).addComponent<engine::Button>().addListener([&] { ++clicks; });
            // The cover has a parent of its own below the canvas, so that the "inactive parent"
            // case switches off the overlay and not the canvas with the button in it.
            cover = &element(root.createChild("overlay"), "cover", {1920, 1080});
        });
        // This miss proves that the cover really blocks the button; without it the hit after
        // hideCover would show nothing.
        EXPECT_FALSE(h.click("Canvas/ok"));
        c.hideCover(*cover);
        EXPECT_TRUE(h.click("Canvas/ok"));
        EXPECT_EQ(clicks, 1);
    }
}

// The hit test keeps each canvas's tree laid out between changes: whatever changes the tree, or
// moves an element, must count for the very next click.
TEST(UiHitTest, TheNextClickSeesEveryChangeToTheTree) {
    Harness h;
    Overlap o;
    GameObject* canvasObject = nullptr;
    h.build("ui", [&](Scene& s) {
        buildOverlap(s, o);
        canvasObject = s.find("Canvas");
    });
    GameObject& under = *h.find("Canvas/under");
    GameObject& over = *h.find("Canvas/over");
    EXPECT_FALSE(h.click("Canvas/under"));

    under.setSiblingIndex(1);
    EXPECT_TRUE(h.click("Canvas/under")) << "drawn last now";
    // This puts "over" back on top, so the next hit can only come from the move: 500 to the right
    // it spans x 1360 to 1560, clear of "under", which ends at 1160.
    over.setSiblingIndex(1);
    over.setLocalPosition({500, 0, 0});
    EXPECT_TRUE(h.click("Canvas/under")) << "the cover moved aside";
    GameObject& later = element(*canvasObject, "later", {1920, 1080});
    EXPECT_FALSE(h.click("Canvas/under")) << "a new element covers it";
    // The new parent's centre is now at x 1460. Had the element stayed at the screen's centre,
    // even 10 x 10 would cover the point that is clicked.
    later.setParent(&over, false);
    later.getComponent<engine::RectTransform>()->setSize(10, 10);
    EXPECT_TRUE(h.click("Canvas/under")) << "moved under the cover, and small";
    GameObject& bare = canvasObject->createChild("bare");
    bare.addComponent<engine::RectTransform>(engine::Vec2(1920, 1080));
    EXPECT_TRUE(h.click("Canvas/under")) << "nothing drawn there yet";
    bare.addComponent<engine::Image>();
    EXPECT_FALSE(h.click("Canvas/under")) << "a picture added to it";
    // One for each of the four expected hits above; the three misses must not have reached the
    // listener.
    EXPECT_EQ(o.underClicks, 4);
}

// "High" is created first, so creation order alone would put "Low" on top and only sortingOrder
// can decide. Both buttons share one centre, so the click aimed at "Low/b" lands on "High/b" as
// well, hence two clicks there.
TEST(UiHitTest, AHigherSortingOrderCanvasIsOnTop) {
    Harness h;
    int lowClicks = 0, highClicks = 0;
    h.build("ui", [&](Scene& s) {
        element(canvas(s, "High", 5), "b", {200, 100}).addComponent<engine::Button>().addListener([&] {
            ++highClicks;
        });
        element(canvas(s, "Low", 0), "b", {200, 100}).addComponent<engine::Button>().addListener([&] { ++lowClicks; });
    });
    EXPECT_TRUE(h.click("High/b"));
    EXPECT_FALSE(h.click("Low/b"));
    EXPECT_EQ(highClicks, 2);
    EXPECT_EQ(lowClicks, 0);
}

// The click on the disabled button must be swallowed: neither counter moves, although "under" lies
// right below the pointer. Setting interactable back is enough for the next click to count.
TEST(Button, ANonInteractableButtonTakesNoClickButStillCoversWhatIsBelow) {
    Harness h;
    Overlap o;
    h.build("ui", [&](Scene& s) { buildOverlap(s, o); });
    o.over->interactable = false;
    EXPECT_FALSE(h.click("Canvas/over"));
    EXPECT_EQ(o.overClicks, 0);
    EXPECT_EQ(o.underClicks, 0);
    EXPECT_EQ(o.over->state(), engine::Selectable::State::Disabled);
    EXPECT_EQ(o.over->tint(), o.over->colors.disabledColor);
    o.over->interactable = true;
    EXPECT_TRUE(h.click("Canvas/over"));
    EXPECT_EQ(o.overClicks, 1);
}

// A click needs press and release on the same button. (10, 10) is outside both, so the release
// only ends the pressed state.
TEST(Button, APressReleasedElsewhereIsNoClick) {
    Harness h;
    Overlap o;
    h.build("ui", [&](Scene& s) { buildOverlap(s, o); });
    h.pointerDown("Canvas/over");
    EXPECT_EQ(o.over->state(), engine::Selectable::State::Pressed);
    h.engine().ui().pointerUp({10, 10});
    h.step();
    EXPECT_EQ(o.overClicks, 0);
    EXPECT_EQ(o.over->state(), engine::Selectable::State::Normal);
}

TEST(Toggle, AClickFlipsItAndShowsTheCheckmark) {
    Harness h;
    engine::Toggle* toggle = nullptr;
    std::vector<bool> changes;
    h.build("ui", [&](Scene& s) {
        GameObject& t = element(canvas(s), "sound", {100, 100});
        toggle = &t.addComponent<engine::Toggle>();
        GameObject& mark = element(t, "Checkmark", {80, 80});
        // Once shown, the mark lies over the toggle's centre, where the second click goes; as no
        // raycast target it leaves that click to the toggle.
        mark.getComponent<engine::Image>()->raycastTarget = false;
        mark.setActive(false);
        toggle->checkmark = &mark;
        toggle->addListener([&](bool on) { changes.push_back(on); });
    });
    EXPECT_TRUE(h.click("Canvas/sound"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(h.active("Canvas/sound/Checkmark"));
    EXPECT_TRUE(h.click("Canvas/sound"));
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    EXPECT_FALSE(h.click("Canvas/sound"));
    EXPECT_FALSE(toggle->isOn());
    toggle->setIsOnWithoutNotify(true);
    // Only the two real clicks are reported: neither the click on the disabled toggle nor the
    // silent set adds an entry.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(Slider, ThePointerSetsTheValueAlongTheTrack) {
    Harness h;
    engine::Slider* slider = nullptr;
    std::vector<float> changes;
    h.build("ui", [&](Scene& s) {
        slider = &element(canvas(s), "quality", {1000, 50}).addComponent<engine::Slider>();
        slider->minValue = 0;
        slider->maxValue = 5;
        slider->wholeNumbers = true;
        slider->addListener([&](float v) { changes.push_back(v); });
    });
    auto& ui = h.engine().ui();
    // The track runs from x 460 to 1460 on a 1920 x 1080 screen.
    ui.pointerDown({460 + 0.75f * 1000, 540});
    h.step();
    EXPECT_FLOAT_EQ(slider->value(), 4.0f) << "3.75 rounds to a whole 4";
    // A tenth of the track stands for 0.5, and the move after it leaves the track's 50 high strip
    // as well. The slider keeps following the pointer it was pressed with, and the listener must
    // hear of nothing between 4 and 0.
    ui.pointerMove({460 + 0.1f * 1000, 545});
    ui.pointerMove({400, 600});  // dragged past the start: held at the minimum
    ui.pointerUp({400, 600});
    h.step();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{4.0f, 0.0f}));
    // Values set from code are held in the range too: 9 becomes 5. A click at the centre would
    // then ask for 2.5, so the 5 that stays shows that the disabled slider ignored it.
    slider->setValue(9.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    slider->interactable = false;
    h.click("Canvas/quality");
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
}

// Values past either end are held at that end, here 1.5 at 1 and -0.5 at 0, rather than refused.
TEST(Scrollbar, KeepsItsValueWithinZeroToOne) {
    Harness h;
    engine::Scrollbar* bar = nullptr;
    h.build("ui", [&](Scene& s) { bar = &element(canvas(s), "bar", {20, 400}).addComponent<engine::Scrollbar>(); });
    bar->setValue(1.5f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->setValue(-0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

// Unlike a button's click, the up event does not depend on where the pointer is let go: (5, 5) is
// far outside the 200 x 200 element, yet whatever "down" started is still ended.
TEST(PointerHandler, DownAndUpGoToTheElementThatWasPressed) {
    Harness h;
    std::vector<std::string> events;
    h.build("ui", [&](Scene& s) {
        auto& ph = element(canvas(s), "horn", {200, 200}).addComponent<engine::PointerHandler>();
        ph.addPointerDown([&] { events.push_back("down"); });
        ph.addPointerUp([&] { events.push_back("up"); });
    });
    h.pointerDown("Canvas/horn");
    h.engine().ui().pointerMove({5, 5});
    h.engine().ui().pointerUp({5, 5});  // released away from it
    h.step();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST(DragLook, DragsOverNoControlTurnItsObjectWhileEnabled) {
    Harness h;
    engine::DragLook* look = nullptr;
    h.build("ui", [&](Scene& s) {
        GameObject& c = canvas(s);
        element(c, "button", {200, 200}).addComponent<engine::Button>();
        look = &s.createObject("camera").addComponent<engine::DragLook>();
        look->sensitivity = 0.1f;
    });
    h.step();
    auto& ui = h.engine().ui();
    // (100, 100) is clear of the button, which spans x 860 to 1060. The two moves of 50 add up to
    // 100 pixels, and at a sensitivity of 0.1 that is a yaw of 10 degrees.
    ui.pointerDown({100, 100});
    ui.pointerMove({150, 100});
    ui.pointerMove({200, 100});
    ui.pointerUp({200, 100});
    h.step();
    EXPECT_NEAR(look->yaw(), 10.0f, 1e-4f);
    EXPECT_NEAR(look->gameObject().localEulerAngles().y, 10.0f, 1e-3f);
    // A drag that starts on a control does not turn the view.
    h.dragFrom("Canvas/button", {100, 0});
    EXPECT_NEAR(look->yaw(), 10.0f, 1e-4f);
    // The 200 pixels dragged next would bring the yaw to 30 if they counted; disabling keeps the
    // angle reached so far.
    look->setEnabled(false);
    ui.pointerDown({100, 100});
    ui.pointerMove({300, 100});
    ui.pointerUp({300, 100});
    h.step();
    EXPECT_NEAR(look->yaw(), 10.0f, 1e-4f);
}

// Sizes nest: a closing tag returns to the size around it, so in the third case "d" is back at 50
// and "e" at 36, the size of a Text given none. The limits follow from that size: 36 * 4 = 144 and
// 36 / 4 = 9.
TEST(Text, SizeMarkupSplitsTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", 36}}},
        {"<size=20>small</size> big", {{"small", 20}, {" big", 36}}},
        {"a<size=50>b<size=10>c</size>d</size>e", {{"a", 36}, {"b", 50}, {"c", 10}, {"d", 50}, {"e", 36}}},
        {"<size=x>kept</size>", {{"<size=x>kept</size>", 36}}},  // not markup: shown as written
        {"<b>bold</b>", {{"<b>bold</b>", 36}}},
        // Sizes from outside are held between a quarter and four times the widget's size.
        {"<size=100000>huge</size>", {{"huge", 144}}},
        {"<size=1>tiny</size>", {{"tiny", 9}}},
        {"<lt>size=99>x<lt>/size>", {{"<size=99>x</size>", 36}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Text t(c.text);
        std::vector<std::pair<std::string, int>> got;
        for (const auto& r : t.runs()) got.emplace_back(r.text, r.size);
        EXPECT_EQ(got, c.runs);
    }
}

// An escaped name must come back letter for letter and stay in its run. Unescaped, "</size>Out"
// would close the outer tag early, and "a<lt>b" would show as "a<b", so the escape sequence itself
// needs escaping too.
TEST(Text, EscapedMarkupShowsAsWrittenInsideTheMarkupAroundIt) {
    for (const std::string name : {"<size=100000>Big", "</size>Out", "a<lt>b", "<"}) {
        SCOPED_TRACE(name);
        engine::Text t("<size=25>" + engine::Text::escapeMarkup(name) + "</size>!", 48);
        const auto runs = t.runs();
        // ASSERT and not EXPECT, because the lines below index both runs.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].text, name);
        EXPECT_EQ(runs[0].size, 25);
        EXPECT_EQ(runs[1].text, "!");
    }
}

}  // namespace
