// The driving lesson: a short run on the first line to its second station, one step at a time. Each
// step waits for the player and says what to do and with which keys (the ones in force), the control
// to use pulses in an outline, and a control used out of turn is explained, never punished. The
// lesson can be left at any step; both ways it ends with a short summary and goes back to the menu.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/lesson/lesson_steps.h"

namespace engine {
class Button;
class GameObject;
class PointerHandler;
class Text;
}  // namespace engine

namespace game {

class Control_angar;
class TextTranslationHub;
class exit_menu;
class lesson_highlight;
class spd_calculator;
class spd_ctrl_system;
class stop_ctrl_and_ppl;
class train_controller;
class train_prepare;
class trainSystemsControl;

class driving_lesson : public engine::Component {
public:
    // The run it follows.
    Control_angar* depot = nullptr;
    train_prepare* prepare = nullptr;
    trainSystemsControl* panel = nullptr;
    train_controller* motion = nullptr;
    spd_calculator* speed = nullptr;
    spd_ctrl_system* limits = nullptr;
    stop_ctrl_and_ppl* stop = nullptr;
    exit_menu* exitMenu = nullptr;  // its way back to the main menu

    // The card with the step: its heading, what to do, and a tip for a control used out of turn.
    engine::GameObject* card = nullptr;
    engine::Text* heading = nullptr;
    engine::Text* instruction = nullptr;
    engine::Text* tip = nullptr;
    engine::Button* leaveButton = nullptr;
    engine::Text* leaveLabel = nullptr;
    // The summary at the end.
    engine::GameObject* summary = nullptr;
    engine::Text* summaryTitle = nullptr;
    engine::Text* summaryLines = nullptr;
    engine::Button* summaryButton = nullptr;
    engine::Text* summaryButtonLabel = nullptr;
    lesson_highlight* highlight = nullptr;
    // The objects a step outlines, by LessonTarget.
    std::array<engine::GameObject*, kLessonTargetCount> targets{};
    // Presses on the cab's controls, heard also while a control takes none.
    engine::PointerHandler* powerPress = nullptr;
    engine::PointerHandler* brakePress = nullptr;
    engine::PointerHandler* doorsPress = nullptr;

    // How long a tip stays; one about a station left behind stays until the next step.
    static constexpr float kTipSeconds = 12.0f;

    LessonStep step() const { return step_; }
    bool finished() const { return finished_; }

    // Leaves the lesson at the step it is at: the summary follows.
    void leave();
    // From the summary back to the main menu.
    void toMenu();

protected:
    void start() override;
    void update() override;

private:
    // What the player tried this frame, by key, pad or pointer.
    struct Tries {
        bool power = false, brake = false, doors = false;
    };
    Tries tries();
    void follow(const Tries& t);
    void go(LessonStep next);
    void giveTip(const char* id, const char* keyAction = nullptr, const char* secondKeyAction = nullptr);
    // A tip kept until the step changes.
    void giveLastingTip(const char* id);
    void finish(bool completed);
    void show();
    std::string text(const char* id);
    // The keys in force for the action, as the key help names them.
    std::string keysOf(std::string_view action);
    bool standing() const;
    bool inStopWindow() const;
    bool inGreenBand() const;
    bool frontBeyondStopMarker() const;

    TextTranslationHub* hub_ = nullptr;
    LessonStep step_ = LessonStep::Start;
    size_t stepsDone_ = 0;
    bool finished_ = false;
    bool completed_ = false;
    std::string tipId_;
    std::string tipText_;
    float tipLeft_ = 0.0f;
    bool wasBeyond_ = false;
    bool wasOver_ = false;
    bool stoodRed_ = false;
    float startedAt_ = -1.0f;
    float endedAt_ = 0.0f;
    int greenStops_ = 0;
    int overLimit_ = 0;
    int tipsGiven_ = 0;
    Tries pointed_;  // pointer presses since the last frame
};

}  // namespace game
