// Whatever the store holds for the keys, the autopilot still plays a whole run: the keys in force keep the
// controls screen's rules, so its own key to take the train is never lost.
#include <gtest/gtest.h>

#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/controls/control_bindings.h"

namespace {

TEST(StoredBindings, TheAutopilotFinishesARunWhateverIsStored) {
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    auto& settings = h.engine().settings();
    const auto store = [&](const char* action, const std::string& value) {
        settings.setString(std::string(game::ControlBindings::kStorePrefix) + action, value);
    };
    store("autopilot", "");
    store("cab.horn", "P");
    store("cab.pause", "P\nPad.A");
    store("cab.controller_up", "S");
    store("cab.controller_down", "S");
    store("cab.start", std::string(1 << 20, '\x1b'));
    store("back", "Return");
    store("result.ok", "");
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "R143", 3);
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3600.0f);
    EXPECT_TRUE(player.finished()) << "stuck while " << player.doing();
    EXPECT_EQ(player.result().mark, "5");
}

}  // namespace
