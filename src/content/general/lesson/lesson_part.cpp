// The driving lesson's part of the driving scene: the step card, the outline that pulses round the
// control to use, and the summary. It comes after every other part and finds what the lesson follows
// by type; the lesson's component hides all of it in a run that is no lesson.
#include "content/general/general_parts.h"
#include "content/general/lesson/lesson_names.h"
#include "content/kit/ui_kit.h"
#include "content/kit/wiring.h"
#include "engine/core/scene.h"
#include "engine/ui/pointer_handler.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/frontend/exit_menu.h"
#include "game/lesson/driving_lesson.h"
#include "game/lesson/lesson_highlight.h"

namespace content::general {

namespace {

using engine::GameObject;
using engine::Text;
namespace pal = ui::palette;

// Over the run's panels (20), under the result window (40).
constexpr int kLessonCanvasOrder = 30;
// The card stands in the middle of the view, clear of the messages above it, the start button below
// it, the key help on the left and the controller on the right.
constexpr engine::Vec2 kCardPos{0.0f, 22.0f};
constexpr engine::Vec2 kCardSize{880.0f, 300.0f};
constexpr engine::Color kOutline{1.0f, 0.84f, 0.10f, 1.0f};

engine::PointerHandler& pressesOn(GameObject& control) {
    if (auto* h = control.getComponent<engine::PointerHandler>()) return *h;
    return control.addComponent<engine::PointerHandler>();
}

void noPointer(GameObject& o) {
    if (auto* g = o.getComponent<engine::Graphic>()) g->raycastTarget = false;
}

}  // namespace

void buildLesson(engine::Scene& scene) {
    const kit::Wiring w(scene, "lesson");
    auto& prepare = w.component<game::train_prepare>();
    auto& panel = w.component<game::trainSystemsControl>();
    auto& limits = w.component<game::spd_ctrl_system>();
    auto& stop = w.component<game::stop_ctrl_and_ppl>();

    GameObject& canvas = ui::canvas(scene, lesson::kCanvas, kLessonCanvasOrder);
    auto& l = canvas.addComponent<game::driving_lesson>();
    l.depot = &w.component<game::Control_angar>();
    l.prepare = &prepare;
    l.panel = &panel;
    l.motion = &w.component<game::train_controller>();
    l.speed = &w.component<game::spd_calculator>();
    l.limits = &limits;
    l.stop = &stop;
    l.exitMenu = &w.component<game::exit_menu>();

    GameObject& card = ui::image(canvas, lesson::kCard, kCardPos, kCardSize, pal::kPanel);
    l.card = &card;
    l.heading = &ui::textOf(
        ui::text(card, lesson::kHeading, {-240, 122}, {360, 48}, "", 28, pal::kAccent, Text::Align::MiddleLeft, true));
    GameObject& leave = ui::button(card, lesson::kLeave, {195, 122}, {450, 48}, "\u2026", pal::kButtonDark, 24);
    l.leaveButton = &ui::buttonOf(leave);
    l.leaveLabel = &ui::textOf(leave);
    l.instruction = &ui::textOf(
        ui::text(card, lesson::kInstruction, {0, 26}, {840, 136}, "", 28, pal::kText, Text::Align::UpperLeft));
    l.tip =
        &ui::textOf(ui::text(card, lesson::kTip, {0, -98}, {840, 80}, "", 26, pal::kAccent, Text::Align::UpperLeft));

    GameObject& summary = ui::image(canvas, lesson::kSummary, {0, 20}, {960, 600}, pal::kDialog);
    l.summary = &summary;
    l.summaryTitle = &ui::textOf(ui::text(summary, lesson::kSummaryTitle, {0, 236}, {900, 70}, "", 44, pal::kText,
                                          Text::Align::MiddleCenter, true));
    l.summaryLines = &ui::textOf(
        ui::text(summary, lesson::kSummaryLines, {0, 10}, {860, 340}, "", 30, pal::kTextDim, Text::Align::UpperLeft));
    GameObject& toMenu = ui::button(summary, lesson::kSummaryButton, {0, -226}, {700, 90}, "\u2026", pal::kOk, 32);
    l.summaryButton = &ui::buttonOf(toMenu);
    l.summaryButtonLabel = &ui::textOf(toMenu);

    // The outline: four edges round a frame that takes the control's rectangle; they take no pointer,
    // so the control under them is pressed as ever.
    GameObject& frame = ui::rect(canvas, lesson::kHighlight, {0, 0}, {100, 100});
    auto& outline = frame.addComponent<game::lesson_highlight>();
    outline.frame = &ui::rectOf(frame);
    for (size_t i = 0; i < outline.edges.size(); ++i) {
        GameObject& edge = ui::image(frame, "edge_" + std::to_string(i), {0, 0}, {10, 10}, kOutline);
        noPointer(edge);
        outline.edges[i] = edge.getComponent<engine::Image>();
        edge.setActive(false);
    }
    l.highlight = &outline;
    // Nothing of the lesson shows before the train stands on the line.
    card.setActive(false);
    summary.setActive(false);

    // What the steps outline, by game::LessonTarget.
    using T = game::LessonTarget;
    auto target = [&](T t) -> GameObject*& { return l.targets[static_cast<size_t>(t)]; };
    target(T::StartButton) = &w.given(prepare.start_buttonObj, "train_prepare.start_buttonObj");
    target(T::Pressure) = &w.given(prepare.controlPress, "train_prepare.controlPress");
    target(T::DoorsButton) = &w.given(panel.doorsButton, "trainSystemsControl.doorsButton");
    target(T::PowerButton) = &w.given(prepare.controller_x, "train_prepare.controller_x").gameObject();
    target(T::BrakeButton) = &w.given(prepare.controller_t, "train_prepare.controller_t").gameObject();
    target(T::LimitSign) = w.given(limits.maxSpdText, "spd_ctrl_system.maxSpdText").gameObject().parent();
    target(T::StopBar) = &w.given(stop.stopProgressWindow, "stop_ctrl_and_ppl.stopProgressWindow");
    l.powerPress = &pressesOn(*target(T::PowerButton));
    l.brakePress = &pressesOn(*target(T::BrakeButton));
    l.doorsPress = &pressesOn(*target(T::DoorsButton));
}

}  // namespace content::general
