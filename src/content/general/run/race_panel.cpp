// The race against the best run on the driving screen.
#include "content/general/run/run_pieces.h"
#include "content/kit/ui_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content::general::run {

namespace ui = content::ui;

RacePanel racePanel(engine::GameObject& canvas) {
    // Under the distances, between the messages on its left and the view buttons on the right edge.
    engine::GameObject& panel = ui::image(canvas, "race_panel", {650.0f, 318.0f}, {320.0f, 44.0f}, ui::palette::kPanel);
    engine::GameObject& text = ui::text(panel, "text", {0.0f, 0.0f}, {304.0f, 36.0f}, "", 24, ui::palette::kText,
                                        engine::Text::Align::MiddleLeft);
    panel.getComponent<engine::Image>()->raycastTarget = false;
    panel.setActive(false);
    return {&panel, &text};
}

}  // namespace content::general::run
