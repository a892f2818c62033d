// Leaving or resuming a run from the exit panel.
#include "game/frontend/exit_menu.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/shared/process_values.h"
#include "game/shared/train_id.h"

namespace game {

void exit_menu::start() {
    requireLinks({{"exitBtn", exitBtn},
                  {"backToMenuBtn", backToMenuBtn},
                  {"backBtn", backBtn},
                  {"restartBtn", restartBtn},
                  {"audioUnit", audioUnit},
                  {"checkSound", checkSound},
                  {"graphicToggle", graphicToggle},
                  {"tr_ctrl", tr_ctrl},
                  {"ctrl_angar", ctrl_angar}});
    exitBtn->addListener([this] { exitClick(); });
    backToMenuBtn->addListener([this] { backToMenu(); });
    backBtn->addListener([this] { backClick(); });
    restartBtn->addListener([this] { restartRun(); });
    graphicToggle->addListener([this](bool on) { graphicClick(on); });
    // The action is attached already: showing the stored value stores it again.
    auto& settings = engine().settings();
    if (settings.hasKey("simpleGraphics")) graphicToggle->setIsOn(settings.getInt("simpleGraphics") == 1);
}

void exit_menu::update() {
    restartBtn->interactable = ctrl_angar->onLine();
}

void exit_menu::backClick() {
    audioUnit->playOneShot(checkSound);
    gameObject().setActive(false);
}

void exit_menu::graphicClick(bool on) {
    engine().settings().setInt("simpleGraphics", on ? 1 : 0);
}

void exit_menu::exitClick() {
    engine().app().quit();
}

void exit_menu::backToMenu() {
    GoToMainMenu();
}

void exit_menu::GoToMainMenu() {
    // The process-wide values would otherwise carry this run into the next one.
    tr_ctrl->expFloat = 0.0f;
    train_controller::controllerPosition = "N";
    Control_angar::currentTrain = kDefaultTrain;
    DrivingLessonValues::lessonRun = false;
    engine().scenes().loadScene("Out");
}

void exit_menu::restartRun() {
    if (!ctrl_angar->onLine()) return;
    const std::string train = Control_angar::currentTrain;
    const int32_t line = ctrl_angar->lineIndex;
    const bool lesson = DrivingLessonValues::lessonRun;
    // Nothing of this run may reach the next: every process-wide value as a new process has it,
    // then the train and the line again.
    tr_ctrl->expFloat = 0.0f;
    resetProcessValues();
    Control_angar::currentTrain = train;
    Control_angar::restartLine = line;
    // A lesson restarts as the lesson.
    DrivingLessonValues::lessonRun = lesson;
    engine().scenes().loadScene("general");
}

}  // namespace game
