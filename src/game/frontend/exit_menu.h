// The exit panel of the driving scene: quit, back to the main menu, close the panel, and the
// simple-graphics switch. The depot opens it by showing the object that carries it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace game {

class train_controller;

class exit_menu : public engine::Component {
public:
    engine::Button* exitBtn = nullptr;
    engine::Button* backToMenuBtn = nullptr;
    engine::Button* backBtn = nullptr;
    engine::AudioSource* audioUnit = nullptr;
    engine::ClipPtr checkSound;
    engine::Toggle* graphicToggle = nullptr;
    train_controller* tr_ctrl = nullptr;

    void backClick();
    void graphicClick(bool on);
    void exitClick();
    void backToMenu();
    void GoToMainMenu();

protected:
    void start() override;
};

}  // namespace game
