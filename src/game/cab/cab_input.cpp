// Cab keys.
#include "game/cab/cab_input.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"

namespace game {

void cab_input::start() {
    if (!exitMenu && !exitMenuName.empty()) exitMenu = scene().find(exitMenuName);
}

void cab_input::update() {
    auto& input = engine().input();
    // A paused run takes no driving keys (its dimmed screen takes no clicks either); the exit
    // menu and the help still open.
    const bool paused = engine().time().paused();
    for (const Press& p : presses)
        if (!paused && input.actionPressed(p.action)) p.button->click();

    // The horn follows the key like a held finger; a hidden horn button does not sound.
    if (horn) {
        const bool usable = !paused && horn->isActiveAndEnabled();
        if (!hornHeld_ && usable && input.actionHeld(hornAction)) {
            hornHeld_ = true;
            horn->pointerDown();
        } else if (hornHeld_ && (!input.actionHeld(hornAction) || !usable)) {
            hornHeld_ = false;
            horn->pointerUp();
        }
    }
    if (exitMenu && input.actionPressed(backAction)) exitMenu->setActive(true);
    if (helpOverlay && input.actionPressed(helpAction)) helpOverlay->setActive(!helpOverlay->activeSelf());
}

}  // namespace game
