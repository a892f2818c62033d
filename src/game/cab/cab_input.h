// Keyboard and gamepad for the cab: each bound action presses the same control a player would click.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
class PointerHandler;
}  // namespace engine

namespace game {

// Keys go through the controls, never around them: a control that is hidden or not usable
// ignores its key exactly as it would ignore a click.
class cab_input : public engine::Component {
public:
    struct Press {
        std::string action;
        engine::Button* button = nullptr;
    };
    std::vector<Press> presses;
    // Held like a finger on the horn button.
    std::string hornAction = "horn";
    engine::PointerHandler* horn = nullptr;
    // Opens the exit menu.
    std::string backAction = "back";
    engine::GameObject* exitMenu = nullptr;
    // Looked up when the cab starts if no exit menu was given (it may be built after the cab).
    std::string exitMenuName;
    // Shows and hides the key help.
    std::string helpAction = "help";
    engine::GameObject* helpOverlay = nullptr;

protected:
    void start() override;
    void update() override;

private:
    bool hornHeld_ = false;
};

}  // namespace game
