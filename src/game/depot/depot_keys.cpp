// Depot keys.
#include "game/depot/depot_keys.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/controls/depot_actions.h"

namespace game {

namespace {
// A hidden or unusable control ignores its key.
bool press(engine::Button* b) {
    return b && b->click();
}
bool shown(engine::Button* b) {
    return b && b->gameObject().activeInHierarchy();
}
}  // namespace

void depot_keys::update() {
    if (overlay && overlay->activeInHierarchy()) return;
    auto& input = engine().input();
    if (input.actionPressed(depot_actions::kPrev)) press(prev);
    if (input.actionPressed(depot_actions::kNext)) press(next);
    if (input.actionPressed(depot_actions::kCabView)) press(cabView);
    if (input.actionPressed(depot_actions::kSalonView)) press(salonView);
    if (input.actionPressed(depot_actions::kExit)) press(exit);
    for (size_t i = 0; i < lines.size(); ++i)
        if (input.actionPressed(kLines[i].keyAction)) press(lines[i]);
    // While the line panel is open it takes these keys; the selection's controls lie under it.
    const bool panelOpen = shown(go);
    if (input.actionPressed(depot_actions::kConfirm)) press(panelOpen ? go : selector);
    if (input.actionPressed(depot_actions::kBack)) {
        if (panelOpen)
            press(panelBack);
        else if (!press(cabBack))
            press(salonBack);
    }
}

}  // namespace game
