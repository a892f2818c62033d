// Keyboard and gamepad in the depot: each key presses the control a player would click, and only
// while that control is shown, so the keys follow the depot's states exactly as clicks do.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/shared/line_table.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class depot_keys : public engine::Component {
public:
    // Its actions are depot_actions (game/controls/depot_actions.h).
    engine::Button* prev = nullptr;
    engine::Button* next = nullptr;
    engine::Button* selector = nullptr;
    engine::Button* go = nullptr;
    engine::Button* panelBack = nullptr;
    engine::Button* cabView = nullptr;
    engine::Button* salonView = nullptr;
    engine::Button* cabBack = nullptr;
    engine::Button* salonBack = nullptr;
    engine::Button* exit = nullptr;
    // The line panel's entries, in the line table's order; each line's key is in its row.
    std::array<engine::Button*, kLineCount> lines{};
    // While the fade to the line covers the screen, no key reaches the depot (no click does either).
    engine::GameObject* overlay = nullptr;

protected:
    void update() override;
};

}  // namespace game
