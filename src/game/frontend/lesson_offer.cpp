// The lesson's offer on the first new game.
#include "game/frontend/lesson_offer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/controls/cab_actions.h"
#include "game/controls/result_actions.h"
#include "game/frontend/menu.h"

namespace game {

void lesson_offer::start() {
    requireLinks({{"panel", panel}, {"takeButton", takeButton}, {"skipButton", skipButton}, {"mainMenu", mainMenu}});
    takeButton->addListener([this] { take(); });
    skipButton->addListener([this] { skip(); });
    panel->setActive(false);
}

void lesson_offer::update() {
    if (!panel->activeSelf()) return;
    // The result window's way on takes the lesson; the way back goes on without it, as it leaves a dialog.
    const auto& input = engine().input();
    if (input.actionPressed(result_actions::kOk))
        take();
    else if (input.actionPressed(cab_actions::kBack))
        skip();
}

bool lesson_offer::offerOnce() {
    if (engine().settings().hasKey(kOfferedKey)) return false;
    panel->setActive(true);
    return true;
}

void lesson_offer::answered() {
    engine().settings().setInt(kOfferedKey, 1);
    panel->setActive(false);
}

void lesson_offer::take() {
    answered();
    mainMenu->lessonButtonClick();
}

void lesson_offer::skip() {
    answered();
    mainMenu->newGameButtonClick();
}

}  // namespace game
