// The shared UI pieces.
#include "content/kit/ui_kit.h"

#include <stdexcept>

namespace content::ui {

using engine::RectTransform;

// Assembles UI objects in layers: rect makes a placed child, image and text add a graphic to it,
// and the button, toggle, slider and scrollbar combine these and connect the parts to their
// control component. The builders return the object, not the component, so callers use buttonOf,
// textOf and rectOf to reach what they need. Those lookups throw when the component is absent, so
// a wrongly built object stops the build at once.
GameObject& canvas(engine::Scene& scene, std::string name, int sortingOrder) {
    GameObject& o = scene.createObject(std::move(name));
    o.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
}

GameObject& rect(GameObject& parent, std::string name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.createChild(std::move(name));
    o.addComponent<RectTransform>(size);
    o.setLocalPosition({pos.x, pos.y, 0.0f});
    return o;
}

GameObject& fill(GameObject& parent, std::string name) {
    GameObject& o = rect(parent, std::move(name), {0, 0}, {0, 0});
    // The zero position and size above are only placeholders, since the stretch ties the rectangle
    // to its parent.
    o.getComponent<RectTransform>()->stretchToParent();
    return o;
}

GameObject& image(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color, engine::TexturePtr texture) {
    GameObject& o = rect(parent, std::move(name), pos, size);
    auto& img = o.addComponent<engine::Image>();
    img.color = color;
    img.texture = std::move(texture);
    return o;
}

GameObject& text(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string value, int fontSize,
                 Color color, engine::Text::Align align, bool bold) {
    GameObject& o = rect(parent, std::move(name), pos, size);
    auto& t = o.addComponent<engine::Text>(std::move(value), fontSize);
    t.color = color;
    t.alignment = align;
    t.bold = bold;
    return o;
}

GameObject& button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string label, Color color,
                   int fontSize) {
    GameObject& o = image(parent, std::move(name), pos, size, color);
    auto& b = o.addComponent<engine::Button>();
    b.targetGraphic = o.getComponent<engine::Image>();
    // An empty label makes no child at all, which lets a caller put its own texts in the button,
    // as the rows of the controls dialog do.
    if (!label.empty()) {
        GameObject& t = text(o, "Text", {0, 0}, size, std::move(label), fontSize);
        t.getComponent<RectTransform>()->stretchToParent();
    }
    return o;
}

GameObject& toggle(GameObject& parent, std::string name, Vec2 pos, std::string label, bool on, float width) {
    GameObject& o = rect(parent, std::move(name), pos, {width, 64});
    auto& t = o.addComponent<engine::Toggle>();
    // Positions count from the row's centre, so the left edge is at -width / 2. At width 420 the
    // box is centred at -180 and spans -208 to -152.
    GameObject& bg = image(o, "Background", {30 - width * 0.5f, 0}, {56, 56}, palette::kPanelLight);
    GameObject& check = image(bg, "Checkmark", {0, 0}, {36, 36}, palette::kAccent);
    // At width 420 the label is 320 wide around 40, from -120 to 200. The gap of 32 after the box
    // and the margin of 10 at the right stay the same for other widths.
    text(o, "Label", {40, 0}, {width - 100, 56}, std::move(label), 32, palette::kText, engine::Text::Align::MiddleLeft);
    // The whole row takes the pointer.
    auto& hitArea = o.addComponent<engine::Image>();
    hitArea.color = Color::clear();
    t.targetGraphic = bg.getComponent<engine::Image>();
    t.checkmark = &check;
    t.setIsOnWithoutNotify(on);
    // The state was set without a notification, so the mark is shown or hidden here to match it
    // from the start.
    check.setActive(on);
    return o;
}

GameObject& slider(GameObject& parent, std::string name, Vec2 pos, Vec2 size, float min, float max, float value,
                   bool wholeNumbers) {
    GameObject& o = rect(parent, std::move(name), pos, size);
    auto& hitArea = o.addComponent<engine::Image>();
    hitArea.color = Color::clear();
    // The bar takes 35% of the height and the handle all of it: a size of 400 by 40 gives a bar 14
    // high and a handle 40 square.
    image(o, "Background", {0, 0}, {size.x, size.y * 0.35f}, palette::kPanelLight);
    GameObject& fillArea = rect(o, "Fill Area", {0, 0}, {size.x, size.y * 0.35f});
    image(fillArea, "Fill", {0, 0}, {size.x, size.y * 0.35f}, palette::kButton);
    GameObject& handleArea = rect(o, "Handle Slide Area", {0, 0}, size);
    image(handleArea, "Handle", {0, 0}, {size.y, size.y}, palette::kAccent);
    auto& s = o.addComponent<engine::Slider>();
    s.minValue = min;
    s.maxValue = max;
    s.wholeNumbers = wholeNumbers;
    // Set after the limits and the whole-number mode, so that the value meets the final range and
    // not the component's defaults.
    s.setValueWithoutNotify(value);
    // The handle is the sole child of its area, hence index 0.
    s.targetGraphic = handleArea.child(0)->getComponent<engine::Image>();
    return o;
}

GameObject& scrollbar(GameObject& parent, std::string name, Vec2 pos, Vec2 size, float handleSize) {
    GameObject& o = image(parent, std::move(name), pos, size, palette::kPanelLight);
    GameObject& area = rect(o, "Sliding Area", {0, 0}, size);
    // handleSize is a fraction of the width: 0.25 on a bar 400 wide gives a handle of 100. The
    // same fraction goes to the component below, so the two agree.
    GameObject& handle = image(area, "Handle", {0, 0}, {size.x * handleSize, size.y}, palette::kAccent);
    auto& s = o.addComponent<engine::Scrollbar>();
    s.size = handleSize;
    s.handle = &handle;
    s.targetGraphic = handle.getComponent<engine::Image>();
    return o;
}

engine::Button& buttonOf(GameObject& o) {
    auto* b = o.getComponent<engine::Button>();
    if (!b) throw std::logic_error("no button on " + o.path());
    return *b;
}

engine::Text& textOf(GameObject& o) {
    if (auto* t = o.getComponent<engine::Text>()) return *t;
    // Reached for a button, whose text sits on a child; a button built with an empty label and
    // given no text later ends in the throw below.
    if (auto* t = o.getComponentInChildren<engine::Text>(true)) return *t;
    throw std::logic_error("no text on " + o.path());
}

engine::RectTransform& rectOf(GameObject& o) {
    auto* r = o.getComponent<RectTransform>();
    if (!r) throw std::logic_error("no rectangle on " + o.path());
    return *r;
}

}  // namespace content::ui
