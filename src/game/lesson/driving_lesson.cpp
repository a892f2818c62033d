// The lesson's steps: each waits for what the run shows, and explains a control used out of turn.
#include "game/lesson/driving_lesson.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"
#include "game/controls/key_caption.h"
#include "game/controls/lesson_actions.h"
#include "game/controls/result_actions.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/frontend/exit_menu.h"
#include "game/lesson/lesson_highlight.h"
#include "game/shared/process_values.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_template.h"

namespace game {

namespace {
// Taken from the table, so the heading, the summary and the order check follow it when a row is
// added.
constexpr size_t kStepCount = kLessonSteps.size();

constexpr bool inStepOrder() {
    for (size_t i = 0; i < kStepCount; ++i)
        if (kLessonSteps[i].step != static_cast<LessonStep>(i)) return false;
    return true;
}
// lessonStepInfo() uses the step's value as the row number, so a swapped row would show one step's
// text and outline during another. Brake, for example, has value 5 and must be the sixth row. The
// check walks the rows only, so a step added at the end of the enum needs its row as well.
static_assert(inStepOrder(), "the lesson's steps are listed in the order they are taken");

size_t indexOf(LessonStep s) {
    return static_cast<size_t>(s);
}

// An action a table row or a tip may leave out.
std::string_view orNone(const char* action) {
    // A string_view built from a null pointer is undefined behaviour, so null becomes the empty
    // view, which keysOf() turns into empty text.
    return action ? action : "";
}
}  // namespace

void driving_lesson::start() {
    // Checked ahead of the lessonRun test, so the links are required in an ordinary run too.
    requireLinks({{"depot", depot},
                  {"prepare", prepare},
                  {"panel", panel},
                  {"motion", motion},
                  {"speed", speed},
                  {"limits", limits},
                  {"stop", stop},
                  {"exitMenu", exitMenu},
                  {"card", card},
                  {"heading", heading},
                  {"instruction", instruction},
                  {"tip", tip},
                  {"leaveButton", leaveButton},
                  {"leaveLabel", leaveLabel},
                  {"summary", summary},
                  {"summaryTitle", summaryTitle},
                  {"summaryLines", summaryLines},
                  {"summaryButton", summaryButton},
                  {"summaryButtonLabel", summaryButtonLabel},
                  {"highlight", highlight},
                  {"powerPress", powerPress},
                  {"brakePress", brakePress},
                  {"doorsPress", doorsPress}});
    for (size_t i = 0; i < targets.size(); ++i) require(targets[i], "targets[" + std::to_string(i) + "]");
    card->setActive(false);
    summary->setActive(false);
    // A run that is no lesson shows nothing of it.
    if (!DrivingLessonValues::lessonRun) {
        gameObject().setActive(false);
        return;
    }
    // The handlers only set flags. A press is held in pointed_ until tries() collects it on the
    // next followed frame, whenever in the frame it arrived.
    powerPress->addPointerDown([this] { pointed_.power = true; });
    brakePress->addPointerDown([this] { pointed_.brake = true; });
    doorsPress->addPointerDown([this] { pointed_.doors = true; });
    leaveButton->addListener([this] { leave(); });
    summaryButton->addListener([this] { toMenu(); });
}

std::string driving_lesson::text(const char* id) {
    return hubText(engine(), hub_, id);
}

// An empty action gives empty text, while a named action without a key in force gives a dash, so
// the sentence on the card has no gap where the key belongs.
std::string driving_lesson::keysOf(std::string_view action) {
    if (action.empty()) return {};
    const std::string keys = shownKeys(engine(), hub_, engine().input().keysFor(action));
    return keys.empty() ? "\u2014" : keys;
}

bool driving_lesson::standing() const {
    return motion->expFloat <= 0.0f;
}

// Both ends are exclusive, and x grows in the direction of travel. With the markers at 10 and 20,
// a front at 15 is inside, and one at exactly 20 is not: it already counts as beyond in
// frontBeyondStopMarker(), so the two never hold together.
bool driving_lesson::inStopWindow() const {
    const float x = stop->trainFrontRadar->position().x;
    return stop->startStationMarker->position().x < x && x < stop->stopMarker->position().x;
}

// The verdict is read off the colour of the stop bar's handle by exact comparison, so any tint or
// fade applied to that handle would count as outside the band.
bool driving_lesson::inGreenBand() const {
    return stop->handle->color == stop_ctrl_and_ppl::kGreen;
}

bool driving_lesson::frontBeyondStopMarker() const {
    return stop->trainFrontRadar->position().x >= stop->stopMarker->position().x;
}

driving_lesson::Tries driving_lesson::tries() {
    Tries t = pointed_;
    // Cleared before the pause test, so presses made during a pause are dropped instead of being
    // explained on the first frame after it.
    pointed_ = {};
    // A paused run, or one behind its exit menu, takes no controls: nothing was tried.
    if (engine().time().paused()) return {};
    const auto& input = engine().input();
    t.power = t.power || input.actionPressed(cab_actions::kUp);
    t.brake = t.brake || input.actionPressed(cab_actions::kDown);
    t.doors = t.doors || input.actionPressed(cab_actions::kDoors);
    return t;
}

void driving_lesson::update() {
    const auto& input = engine().input();
    // Once finished, the steps are no longer followed and only the summary's key is read here.
    if (finished_) {
        if (input.actionPressed(result_actions::kOk)) toMenu();
        return;
    }
    if (!engine().time().paused() && input.actionPressed(lesson_actions::kLeave)) {
        leave();
        return;
    }
    // The lesson begins once the train stands on the line and the screen has cleared (the fade takes
    // the pointer until then).
    if (!depot->onLine() || depot->goToLineBgObj->activeInHierarchy()) return;
    // A negative startedAt_ means the lesson has not begun, and finish() relies on the same mark
    // to report zero time.
    if (startedAt_ < 0.0f) {
        startedAt_ = engine().time().time();
        // Primed with the side of the marker the front is on now. Left at false, a train that
        // begins past the marker would count as leaving a station on the first call of follow().
        wasBeyond_ = frontBeyondStopMarker();
        pointed_ = {};  // a press during the fade was on the black screen
        card->setActive(true);
        show();
    }
    follow(tries());
    if (finished_) return;
    if (tipLeft_ > 0.0f) {
        tipLeft_ -= engine().time().deltaTime();
        if (tipLeft_ <= 0.0f) {
            tipId_.clear();
            tipText_.clear();
            show();
        }
    }
}

// Takes at most one step per call. Each step tests its own completion before it looks at the
// tries, so the press that completes a step is not explained as a mistake.
void driving_lesson::follow(const Tries& t) {
    namespace cab = cab_actions;
    // Over the limit at any step: explained each time it happens, and counted for the summary.
    const bool over = speed->result_w > limits->maxSpd;
    // Counts the crossing, not the frames: staying over for 300 frames adds one, and dropping to
    // the limit and exceeding it again adds a second. Exactly at the limit is not over.
    if (over && !wasOver_) {
        ++overLimit_;
        giveTip("@lesson_tip_over_limit", cab::kDown);
    }
    wasOver_ = over;
    // The front passing a station's stop mark: the train has left that station.
    const bool beyond = frontBeyondStopMarker();
    // True for a single call only. wasBeyond_ is updated whatever the step, so a crossing that the
    // current step does not look at is not remembered for a later one.
    const bool leftStation = beyond && !wasBeyond_;
    wasBeyond_ = beyond;
    // A stand outside the green band, explained once per stand.
    const auto judgeStand = [&] {
        if (!standing()) {
            stoodRed_ = false;
            return;
        }
        if (stoodRed_ || inGreenBand()) return;
        stoodRed_ = true;
        // Short of the band, the tip names the keys for moving up and times out; otherwise it
        // stays until the step changes.
        if (stop->stopPosIndicator->value() < stop_ctrl_and_ppl::kGreenFrom)
            giveTip("@lesson_tip_stopped_short", cab::kUp, cab::kDown);
        else
            giveLastingTip("@lesson_tip_stopped_past");
    };

    switch (step_) {
        case LessonStep::Start:
            if (!prepare->start_buttonObj->activeSelf()) return go(LessonStep::Air);
            if (t.power || t.brake || t.doors) giveTip("@lesson_tip_not_started", cab::kStart);
            return;
        case LessonStep::Air:
            if (prepare->canManageCompressor) return go(LessonStep::Doors);
            if (t.power || t.brake) giveTip("@lesson_tip_air");
            if (t.doors) giveTip("@lesson_tip_doors_station");
            return;
        case LessonStep::Doors:
            // The doors' button takes no press between stations: pressing it checks the lamp.
            if (t.doors && panel->doorsClosed) return go(LessonStep::Power);
            if (t.power) {
                // A step ahead: the doors were closed, so the controller took it.
                go(LessonStep::Power);
                return giveTip("@lesson_tip_ahead");
            }
            return;
        case LessonStep::Power:
            if (!standing()) return go(LessonStep::Limit);
            if (t.brake) giveTip("@lesson_tip_brake_not_power", cab::kUp);
            if (t.doors) giveTip("@lesson_tip_doors_station");
            return;
        case LessonStep::Limit:
            if (inStopWindow()) return go(LessonStep::Brake);
            if (t.doors) giveTip("@lesson_tip_doors_station");
            return;
        case LessonStep::Brake:
            // All three must hold in the same frame, so rolling through the green band is not a
            // stop.
            if (standing() && inStopWindow() && inGreenBand()) {
                ++greenStops_;
                return go(LessonStep::OpenDoors);
            }
            if (leftStation) {
                // go() clears the tip, so the step has to change first and the tip be given after
                // it.
                go(LessonStep::Limit);
                return giveLastingTip("@lesson_tip_missed");
            }
            // Judged only inside the window, so a stand between stations gets no tip about the
            // band.
            if (inStopWindow()) judgeStand();
            if (t.doors) giveTip(standing() ? "@lesson_tip_doors_station" : "@lesson_tip_stop_first");
            return;
        case LessonStep::OpenDoors:
            if (!panel->doorsClosed) return go(LessonStep::Exchange);
            // Moved off again before the doors opened: brake into the band once more.
            if (!standing()) return go(LessonStep::Brake);
            if (t.power) giveTip("@lesson_tip_open_first", cab::kDoors);
            return;
        case LessonStep::Exchange:
            if (stop->sp) return go(LessonStep::CloseDoors);
            if (t.power || t.brake) giveTip("@lesson_tip_locked");
            if (t.doors) giveTip("@lesson_tip_wait_exchange");
            return;
        case LessonStep::CloseDoors:
            if (panel->doorsClosed) return go(LessonStep::Depart);
            if (t.power || t.brake) giveTip("@lesson_tip_close_first", cab::kDoors);
            return;
        case LessonStep::Depart:
            // The green stop left the front short of the stop marker, so pulling away carries it
            // across. wasBeyond_ is already true by then, so Arrive cannot end on this same
            // crossing.
            if (leftStation) return go(LessonStep::Arrive);
            if (t.doors) giveTip("@lesson_tip_doors_station");
            return;
        case LessonStep::Arrive:
            if (standing() && inStopWindow() && inGreenBand()) {
                ++greenStops_;
                return finish(true);
            }
            // Run past the second station: the lesson ends there all the same.
            if (leftStation) return finish(true);
            if (inStopWindow()) judgeStand();
            if (t.doors) giveTip(standing() ? "@lesson_tip_doors_station" : "@lesson_tip_stop_first");
            return;
    }
}

void driving_lesson::go(LessonStep next) {
    step_ = next;
    // Going back never lowers the count. Missing the stop in Brake (5) returns to Limit (4), and
    // the summary still says 5. The index of the furthest step equals the number of steps before
    // it.
    stepsDone_ = std::max(stepsDone_, indexOf(next));
    // Lets a stand be judged afresh in the new step.
    stoodRed_ = false;
    tipId_.clear();
    tipText_.clear();
    tipLeft_ = 0.0f;
    show();
}

void driving_lesson::giveTip(const char* id, const char* keyAction, const char* secondKeyAction) {
    // The same tip again while it is up is not another one.
    if (tipId_ == id && tipLeft_ > 0.0f) {
        // Repeating the press restarts the tip's time without adding to tipsGiven_.
        tipLeft_ = kTipSeconds;
        return;
    }
    // Speeding has its own line in the summary through overLimit_, so it is left out of the tip
    // count.
    if (std::string_view(id) != "@lesson_tip_over_limit") ++tipsGiven_;
    tipId_ = id;
    tipText_ = fillIn(text(id), {keysOf(orNone(keyAction)), keysOf(orNone(secondKeyAction))});
    tipLeft_ = kTipSeconds;
    show();
}

void driving_lesson::giveLastingTip(const char* id) {
    giveTip(id);
    // Set after giveTip(), which puts in the ordinary time. Subtracting frame times from infinity
    // leaves infinity, so the countdown in update() never ends this tip; go() does.
    tipLeft_ = std::numeric_limits<float>::infinity();
}

// Rebuilds the whole card from step_ and tipText_, so callers change those first. The heading
// counts from one: Power has index 3 and is shown as step 4.
void driving_lesson::show() {
    const LessonStepInfo& info = lessonStepInfo(step_);
    heading->text = fillIn(text("@lesson_heading"), {std::to_string(indexOf(step_) + 1), std::to_string(kStepCount)});
    instruction->text = fillIn(text(info.text), {keysOf(orNone(info.keys[0])), keysOf(orNone(info.keys[1]))});
    tip->text = tipText_;
    leaveLabel->text = fillIn(text("@lesson_leave"), {keysOf(lesson_actions::kLeave)});
    // None equals the size of targets and has no slot there, so it must be handled before the
    // array is indexed.
    highlight->target = info.target == LessonTarget::None ? nullptr : targets[static_cast<size_t>(info.target)];
}

void driving_lesson::leave() {
    // Both the button and the key lead here; the guard keeps a second call from overwriting the
    // summary of a finished lesson.
    if (!finished_) finish(false);
}

void driving_lesson::finish(bool completed) {
    finished_ = true;
    completed_ = completed;
    // Arrive is the last step, with index 10, and no go() follows it, so completion is what raises
    // the count to 11.
    if (completed) stepsDone_ = kStepCount;
    const float now = engine().time().time();
    // Whole seconds, the fraction dropped: 125.8 becomes 125 and is shown as 2 minutes and "05".
    // Leaving before the lesson began gives 0.
    const int seconds = startedAt_ < 0.0f ? 0 : static_cast<int>(now - startedAt_);
    char twoDigits[8];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", seconds % 60);
    const std::string lines[] = {
        fillIn(text("@lesson_summary_steps"), {std::to_string(stepsDone_), std::to_string(kStepCount)}),
        fillIn(text("@lesson_summary_time"), {std::to_string(seconds / 60), twoDigits}),
        fillIn(text("@lesson_summary_stops"), {std::to_string(greenStops_)}),
        fillIn(text("@lesson_summary_limit"), {std::to_string(overLimit_)}),
        fillIn(text("@lesson_summary_tips"), {std::to_string(tipsGiven_)}),
        text("@lesson_summary_note"),
    };
    std::string all;
    for (const std::string& l : lines) all += (all.empty() ? "" : "\n") + l;
    summaryTitle->text = text(completed ? "@lesson_done_title" : "@lesson_left_title");
    summaryLines->text = all;
    summaryButtonLabel->text = fillIn(text("@lesson_to_menu"), {keysOf(result_actions::kOk)});
    highlight->target = nullptr;
    // The summary's key is the result window's, whose gamepad button is the horn's in the cab.
    panel->hornBtnObj->setActive(false);
    // The run ends here: the controller to full brake, as the end of a line brakes the train.
    while (panel->controllerDown->interactable && panel->controllerValInt > 0) panel->controllerDown->click();
    card->setActive(false);
    summary->setActive(true);
}

void driving_lesson::toMenu() {
    // The flag is static and outlives this component. start() reads it in the next run, which
    // would become a lesson again if it stayed set.
    DrivingLessonValues::lessonRun = false;
    exitMenu->GoToMainMenu();
}

}  // namespace game
