// The end of the run: automatic braking at the end point, the result texts and the result window.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Control_angar;
class TextTranslationHub;
class message_creator;
class spd_calculator;
class spd_ctrl_system;

// Disabled until the line builder lays the turnaround; from the end point on it holds the
// train braked, fills the result once and opens the window as soon as the train stands.
class final_result : public engine::Component {
public:
    static constexpr engine::Color kLocked{1.0f, 0.0f, 0.0f, 1.0f};
    // The background fades in at this alpha per second.
    static constexpr float kFadeRate = 0.1f;

    engine::GameObject* overPoint = nullptr;
    engine::GameObject* trainFrontRadar = nullptr;
    engine::Text* allFines = nullptr;
    engine::Text* allPassanger = nullptr;
    engine::Text* perCentText = nullptr;
    engine::Text* ballText = nullptr;
    engine::Text* lineName = nullptr;
    engine::Text* controllerVal = nullptr;
    engine::Text* controllerUpText = nullptr;
    engine::Text* resultScore = nullptr;
    engine::Text* resultScoreMain = nullptr;
    engine::Button* toMenu = nullptr;
    engine::Button* controlleX = nullptr;
    engine::Button* controllerT = nullptr;
    engine::GameObject* resultWindow = nullptr;
    engine::GameObject* settingsButton = nullptr;
    Control_angar* ctrl_angar = nullptr;
    message_creator* msg_create = nullptr;
    spd_ctrl_system* fines_control = nullptr;
    spd_calculator* sp_calc = nullptr;
    engine::GameObject* compressor = nullptr;
    engine::GameObject* system = nullptr;
    float perCentResult = 0.0f;
    bool once = false;
    engine::Image* background = nullptr;
    int32_t stationsCount = 0;
    TextTranslationHub* translationHub = nullptr;

    // Leaves the run for the transit scene.
    void exitToMenu();

    // Stops of a line of the line table, the divisor of the percentage; 0 for any other line.
    static int32_t stopsOfLine(int32_t lineIndex);
    // The mark 1 to 5 of a percentage, before rounding.
    static float markOf(float perCent);

protected:
    void start() override;
    void update() override;

private:
    void fillResult();
};

}  // namespace game
