// The walk's stops in the driving lesson: each step's card as the player reaches it, a tip for a control
// used out of turn, and the summary. The stop at the station is set on the train as a drive would leave
// it, so that the walk need not drive the whole way.
#include <string>

#include "content/general/lesson/lesson_names.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/scrollbar.h"
#include "game/cab/train_prepare.h"
#include "game/controls/cab_actions.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/lesson/driving_lesson.h"
#include "screen_walk_steps.h"

namespace deepline::tour {

namespace {

namespace lesson = content::general::lesson;

// A press of the first key the player has for the action.
bool press(engine::Harness& h, const char* action, float settle = 0.5f) {
    const auto keys = h.engine().input().keysFor(action);
    if (keys.empty()) return false;
    h.pressKey(keys.front());
    h.advance(settle);
    return true;
}

bool atStep(engine::Harness& h, game::LessonStep step) {
    auto* l = find<game::driving_lesson>(h);
    return l && l->step() == step;
}

// The train's front that far past the station's stop marker (before it when negative), standing or at
// the speed given in scene units per second.
bool placeFront(engine::Harness& h, float pastStopMarker, float speed) {
    auto* stop = find<game::stop_ctrl_and_ppl>(h);
    auto* motion = find<game::train_controller>(h);
    if (!stop || !motion) return false;
    engine::GameObject& train = motion->gameObject();
    train.setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    const engine::Vec3 front = stop->trainFrontRadar->position();
    const float x = stop->stopMarker->position().x + pastStopMarker;
    train.setPosition(train.position() + engine::Vec3(x - front.x, 0, game::train_controller::kMainTrackZ - front.z));
    motion->expFloat = speed;
    return true;
}

}  // namespace

void addLessonStops(Stops& stops) {
    const auto add = [&](std::string name, std::function<bool(engine::Harness&)> reach) {
        addStop(stops, std::move(name), std::move(reach));
    };
    namespace cab = game::cab_actions;
    using S = game::LessonStep;
    add("lesson_start", [](engine::Harness& h) {
        h.load("menu");
        h.advance(1.5f);
        if (!h.click("Canvas/Menu/MainButtons/Lesson")) return false;
        const std::string card = std::string(lesson::kCanvas) + "/" + lesson::kCard;
        return h.stepUntil([&] { return h.find(card) && h.active(card); }, 40.0f);
    });
    add("lesson_tip_not_started", [](engine::Harness& h) { return press(h, cab::kUp) && atStep(h, S::Start); });
    add("lesson_air", [](engine::Harness& h) { return press(h, cab::kStart) && atStep(h, S::Air); });
    add("lesson_doors", [](engine::Harness& h) { return h.stepUntil([&] { return atStep(h, S::Doors); }, 60.0f); });
    add("lesson_power", [](engine::Harness& h) { return press(h, cab::kDoors) && atStep(h, S::Power); });
    add("lesson_limit", [](engine::Harness& h) { return press(h, cab::kUp, 3.0f) && atStep(h, S::Limit); });
    // In the station, still moving: the stop bar shows.
    add("lesson_brake", [](engine::Harness& h) {
        const float zone = game::stop_ctrl_and_ppl::kIndicatorZone;
        if (!placeFront(h, -zone + 2.0f, 2.0f)) return false;
        h.step();
        return atStep(h, S::Brake);
    });
    // Standing in the green band, as a brake at the right place leaves the bar.
    add("lesson_open_doors", [](engine::Harness& h) {
        for (int i = 0; i < 6; ++i) press(h, cab::kDown, 0.0f);
        auto* stop = find<game::stop_ctrl_and_ppl>(h);
        if (!stop || !placeFront(h, -game::stop_ctrl_and_ppl::kStopMarkBeforeMarker, 0.0f)) return false;
        stop->stopPosIndicator->setValue((game::stop_ctrl_and_ppl::kGreenFrom + game::stop_ctrl_and_ppl::kGreenTo) *
                                         0.5f);
        h.advance(0.5f);
        return atStep(h, S::OpenDoors);
    });
    add("lesson_exchange", [](engine::Harness& h) { return press(h, cab::kDoors, 3.0f) && atStep(h, S::Exchange); });
    add("lesson_tip_locked", [](engine::Harness& h) { return press(h, cab::kUp) && atStep(h, S::Exchange); });
    add("lesson_close_doors",
        [](engine::Harness& h) { return h.stepUntil([&] { return atStep(h, S::CloseDoors); }, 30.0f); });
    add("lesson_depart", [](engine::Harness& h) { return press(h, cab::kDoors) && atStep(h, S::Depart); });
    // Past the stop mark, on the way to the second station.
    add("lesson_arrive", [](engine::Harness& h) {
        if (!placeFront(h, 5.0f, 0.0f)) return false;
        h.advance(0.5f);
        return atStep(h, S::Arrive);
    });
    add("lesson_summary", [](engine::Harness& h) {
        const std::string leave = std::string(lesson::kCanvas) + "/" + lesson::kCard + "/" + lesson::kLeave;
        if (!h.click(leave)) return false;
        h.advance(0.5f);
        auto* l = find<game::driving_lesson>(h);
        return l && l->finished();
    });
}

}  // namespace deepline::tour
