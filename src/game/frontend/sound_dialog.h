// The main menu's sound dialog: the master, effects and announcement volumes, each heard at once and
// kept in the settings store, and the switch of the stop tone, kept likewise.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/shared/stored_sound.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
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
    // Beeps on the way to a station's stop mark, a steady tone in the green band.
    engine::Toggle* stopToneToggle = nullptr;

    void open();
    void close();
    // The settings the dialog shows.
    SoundSettings shown() const;

protected:
    void start() override;
    // The way back closes the dialog, as it does every dialog of the menu.
    void update() override;

private:
    void volumeChanged();
    void stopToneChanged();
    void showValues();
};

}  // namespace game
