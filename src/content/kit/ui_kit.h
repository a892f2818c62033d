// Shared pieces for building UI in scene builders: canvases, panels, texts, buttons and controls.
// Positions and sizes are canvas units of the 1920x1080 reference canvas; (0, 0) is the parent's centre.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace content::ui {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The game's UI palette.
namespace palette {
inline constexpr Color kPanel{0.08f, 0.10f, 0.14f, 0.92f};
// The same colour without show-through, for panels that open over the menu's emblem: text over a
// faint ring and title reads badly.
inline constexpr Color kDialog{0.08f, 0.10f, 0.14f, 1.0f};
inline constexpr Color kPanelLight{0.16f, 0.19f, 0.25f, 0.95f};
// The veil over the screen under a dialog: the screen stays in sight but reads as resting.
inline constexpr Color kScreenDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color kButton{0.20f, 0.42f, 0.78f, 1.0f};
inline constexpr Color kButtonDark{0.22f, 0.25f, 0.32f, 1.0f};
inline constexpr Color kAccent{0.95f, 0.62f, 0.12f, 1.0f};
inline constexpr Color kText{0.95f, 0.96f, 0.98f, 1.0f};
inline constexpr Color kTextDim{0.70f, 0.74f, 0.80f, 1.0f};
inline constexpr Color kDanger{0.76f, 0.16f, 0.14f, 1.0f};
// Dark enough for white text to read on it (4.5:1 at least).
inline constexpr Color kOk{0.09f, 0.46f, 0.18f, 1.0f};
// The chosen one of a set, in the accent's hue but deep enough for white text (5:1).
inline constexpr Color kChosen{0.62f, 0.32f, 0.0f, 1.0f};
}  // namespace palette

// A root object with a canvas that stretches over the screen.
GameObject& canvas(engine::Scene& scene, std::string name, int sortingOrder = 0);
// An empty rectangle (a group), placed at pos with size.
GameObject& rect(GameObject& parent, std::string name, Vec2 pos, Vec2 size);
// A rectangle that fills its parent.
GameObject& fill(GameObject& parent, std::string name);
// A coloured image, optionally textured.
GameObject& image(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                  engine::TexturePtr texture = nullptr);
// A text; it does not take pointer input.
GameObject& text(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string value, int fontSize = 36,
                 Color color = palette::kText, engine::Text::Align align = engine::Text::Align::MiddleCenter,
                 bool bold = false);
// A button: an image with a button and, when label is not empty, a child text "Text".
GameObject& button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string label,
                   Color color = palette::kButton, int fontSize = 36);
// A switch with a background, a check mark child "Checkmark" and a label child "Label".
// A switch with its box at the left of a row of the given width and its label after it.
GameObject& toggle(GameObject& parent, std::string name, Vec2 pos, std::string label, bool on, float width = 420);
// A horizontal slider with children "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
GameObject& slider(GameObject& parent, std::string name, Vec2 pos, Vec2 size, float min, float max, float value,
                   bool wholeNumbers);
// A horizontal scrollbar with a "Sliding Area/Handle" child.
GameObject& scrollbar(GameObject& parent, std::string name, Vec2 pos, Vec2 size, float handleSize);

engine::Button& buttonOf(GameObject& o);
engine::Text& textOf(GameObject& o);  // the object's own text, else its first child text
engine::RectTransform& rectOf(GameObject& o);

}  // namespace content::ui
