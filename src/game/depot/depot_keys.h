// Keyboard and gamepad in the depot: each key presses the control a player would click, and only
// while that control is shown, so the keys follow the depot's states exactly as clicks do.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "game/cab/cab_actions.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class depot_keys : public engine::Component {
public:
    static constexpr std::string_view kPrev = "depot.prev_train";
    static constexpr std::string_view kNext = "depot.next_train";
    static constexpr std::string_view kConfirm = "depot.confirm";  // opens the line panel, then goes
    static constexpr std::string_view kBack = "depot.back";
    static constexpr std::string_view kCabView = "depot.cab_view";
    static constexpr std::string_view kSalonView = "depot.salon_view";
    // The same action as the cab's way to the exit menu.
    static constexpr std::string_view kExit = cab_actions::kBack;
    // "depot.line_1" to "depot.line_5".
    static constexpr std::array<std::string_view, 5> kLines = {"depot.line_1", "depot.line_2", "depot.line_3",
                                                               "depot.line_4", "depot.line_5"};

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
    std::array<engine::Button*, 5> lines{};
    // While the fade to the line covers the screen, no key reaches the depot (no click does either).
    engine::GameObject* overlay = nullptr;

protected:
    void update() override;
};

}  // namespace game
