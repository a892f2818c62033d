// The exit panel of the driving scene: quit, back to the main menu, close the panel, and the
// simple-graphics switch. The depot opens it by showing the object that carries it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace game {

class Control_angar;
class train_controller;

class exit_menu : public engine::Component {
public:
    engine::Button* exitBtn = nullptr;
    engine::Button* backToMenuBtn = nullptr;
    engine::Button* backBtn = nullptr;
    // Usable only while a run is on the line: it starts the same train on the same line again.
    engine::Button* restartBtn = nullptr;
    engine::AudioSource* audioUnit = nullptr;
    engine::ClipPtr checkSound;
    engine::Toggle* graphicToggle = nullptr;
    train_controller* tr_ctrl = nullptr;
    Control_angar* ctrl_angar = nullptr;

    void backClick();
    void graphicClick(bool on);
    void exitClick();
    void backToMenu();
    void GoToMainMenu();
    // The same train and line from the depot exit, with a fresh scene and so fresh counters.
    void restartRun();

protected:
    void start() override;
    void update() override;
};

}  // namespace game
