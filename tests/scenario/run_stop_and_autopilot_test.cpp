// The run part in the real driving scene: its wiring to the other parts, and the key that hands the
// train to the autopilot and takes it back.
#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/final_result.h"
#include "game/driving/sign_control.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_table.h"

namespace {

struct General {
    // The scene by itself, or reached from the menu (which brings the translation hub along).
    explicit General(const char* first = "general") {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        h.load(first);
        h.step();
    }
    template <class T>
    T* find() {
        return h.engine().scenes().template findObjectOfType<T>(true);
    }
    engine::Harness h;
};

TEST(RunScenario, StopSignalAndResultAreWiredToTheLineAndTheCab) {
    General g;
    auto* stop = g.find<game::stop_ctrl_and_ppl>();
    auto* builder = g.find<game::way_builder>();
    auto* panel = g.find<game::trainSystemsControl>();
    auto* end = g.find<game::final_result>();
    auto* signal = g.find<game::sign_control>();
    ASSERT_NE(stop, nullptr);
    ASSERT_NE(end, nullptr);
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(builder->stop_pos, stop);
    EXPECT_EQ(builder->final_script, end);
    EXPECT_FALSE(end->enabled()) << "the line builder switches it on at the turnaround";
    EXPECT_EQ(panel->stopPositionControlWindow, stop->stopProgressWindow);
    EXPECT_EQ(&stop->doorsClsButton->gameObject(), panel->doorsButton);
    EXPECT_EQ(&stop->st_cameraBtn->gameObject(), panel->stationCameraButton);
    EXPECT_TRUE(stop->stopMarker->isDescendantOf(*builder->station));
    EXPECT_TRUE(stop->startStationMarker->isDescendantOf(*builder->station));
    EXPECT_TRUE(signal->gameObject().isDescendantOf(*builder->tunnelStreight));
    EXPECT_NE(signal->train, nullptr);

    // Eight passengers on the platform, and eight riding in each train's own car.
    for (engine::GameObject* p : stop->pipl_station) ASSERT_NE(p, nullptr);
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        engine::GameObject* car = g.h.engine().scenes().findObject(t.trainObject);
        ASSERT_NE(car, nullptr);
        for (engine::GameObject* p : *stop->trainPassengers(t.id)) {
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->isDescendantOf(*car));
        }
    }
}

TEST(RunScenario, KeyPHandsTheTrainToTheAutopilotAndTakesItBack) {
    General g("menu");
    // The player goes through the menu and the depot and presses P once the run has begun.
    const game::autopilot_player& player = game::addAutopilotPlayer(g.h.engine(), "81-760", 2);
    game::autopilot* pilot = nullptr;
    ASSERT_TRUE(g.h.stepUntil(
        [&] {
            pilot = g.find<game::autopilot>();
            return pilot && pilot->driving;
        },
        90.0f))
        << player.doing();
    // It presses the start button and waits for the charged brake line, then sets off.
    ASSERT_TRUE(g.h.stepUntil([&] { return pilot->phase() == game::autopilot::Phase::Running; }, 90.0f));
    auto* panel = g.find<game::trainSystemsControl>();
    ASSERT_TRUE(g.h.stepUntil([&] { return panel->controllerValInt > 3; }, 5.0f)) << "it should take traction";

    g.h.pressKey("P");
    EXPECT_FALSE(pilot->driving);
    const int position = panel->controllerValInt;
    g.h.advance(5.0f);
    EXPECT_EQ(panel->controllerValInt, position) << "once handed back, nothing presses the controller";

    g.h.pressKey("P");
    EXPECT_TRUE(pilot->driving);
    EXPECT_TRUE(g.h.stepUntil([&] { return panel->controllerValInt != position; }, 30.0f));
}

}  // namespace
