// The main menu's sound dialog: the master, effects and announcement volumes, each heard at once and
// kept in the settings store.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/shared/stored_sound.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class menu;

class sound_dialog : public engine::Component {
public:
    engine::GameObject* panel = nullptr;  // hidden until the menu's sound button opens it
    engine::Button* openButton = nullptr;
    engine::Button* closeButton = nullptr;
    menu* mainMenu = nullptr;  // its other panels close when this one opens
    // Master, effects, announcements: sliders of whole percents and the percent shown beside each.
    std::array<engine::Slider*, 3> volumeSliders{};
    std::array<engine::Text*, 3> volumeValues{};

    void open();
    void close();
    // The settings the dialog shows.
    SoundSettings shown() const;

protected:
    void start() override;

private:
    void volumeChanged();
    void showValues();
};

}  // namespace game
