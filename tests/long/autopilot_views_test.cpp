// The autopilot's run while the player looks on from another view: the saloon view hides the stop
// indicator, the station view the controller and the door button; the autopilot goes back to the cab
// for what it needs there and the run stays clean.
#include <gtest/gtest.h>

#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/final_result.h"
#include "game/shared/view_id.h"
#include "game/texts/text_translation_hub.h"

namespace {

struct ViewCase {
    const char* name;
    const char* key;                   // the view's key
    game::autopilot::Phase pressedIn;  // pressed once, when the autopilot first is in this phase
    const char* view;                  // the view the key gives
    int line;
};

constexpr ViewCase kCases[] = {
    {"the saloon view from the start", "2", game::autopilot::Phase::Running, game::kViewSalon, 3},
    {"the station view during the first exchange", "3", game::autopilot::Phase::Exchange, game::kViewStation, 2},
};

TEST(AutopilotViews, ThePlayersViewLeavesTheRunClean) {
    for (const ViewCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Harness h;
        h.engine().mixer().keepRendered = false;
        content::registerScenes(h.engine());
        h.load(content::kFirstScene);
        const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "81-717", c.line);
        bool pressed = false;
        std::string viewAfterPress;
        h.stepUntil(
            [&] {
                auto& scenes = h.engine().scenes();
                auto* pilot = scenes.findObjectOfType<game::autopilot>(true);
                if (!pressed && pilot && pilot->driving && pilot->phase() == c.pressedIn) {
                    h.pressKey(c.key);
                    pressed = true;
                    if (auto* panel = scenes.findObjectOfType<game::trainSystemsControl>(true))
                        viewAfterPress = panel->cameraButtonClicked;
                }
                return player.finished() || player.gaveUp();
            },
            3.0f * 3600.0f);
        ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();
        EXPECT_EQ(viewAfterPress, c.view);

        auto* hub = game::TextTranslationHub::find(h.engine());
        ASSERT_NE(hub, nullptr);
        const auto& r = player.result();
        EXPECT_EQ(r.fines, hub->GetTextById("@fines_total") + "0");
        EXPECT_EQ(r.score, hub->GetTextById("@score") + std::to_string(game::final_result::stopsOfLine(c.line) * 100));
        EXPECT_EQ(r.mark, "5");
    }
}

}  // namespace
