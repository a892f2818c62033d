// The pause of a run: its key stops game time (and with it the train, the line ahead and the
// sounds) and dims the screen; the same key goes on exactly where the run stood. The exit menu
// holds the run the same way for as long as it is up.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;

class pause_control : public engine::Component {
public:
    std::string pauseAction = "pause";
    // The dimmed screen with "Paused" and how to go on.
    engine::GameObject* pausedScreen = nullptr;
    // How to go on: this text id, then the pause's keys in force.
    engine::Text* hint = nullptr;
    std::string hintId = "@pause_go_on";
    // The run's systems: the key pauses only once they are on (in the depot there is nothing to stop).
    engine::Component* runSystems = nullptr;
    // The exit menu: while it is up over a run, the run stands still behind it, without the
    // dimmed screen of the pause.
    engine::GameObject* exitMenu = nullptr;

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

protected:
    void start() override;
    void update() override;
    // A run left while paused (main menu, restart) must not leave the next scene's time standing.
    void onDestroy() override;

private:
    void showHint();
    bool runOn() const { return runSystems->enabled(); }
    void applyToTime();
    bool paused_ = false;
    bool menuHeld_ = false;
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
