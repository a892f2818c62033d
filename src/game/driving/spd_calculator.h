// Turns the train's speed into the shown km/h, on the screen and on the cab's speed displays.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace game {

class train_controller;
class TextTranslationHub;

class spd_calculator : public engine::Component {
public:
    engine::Text* spdValueText = nullptr;
    engine::TextMesh* cabText = nullptr;
    engine::TextMesh* cabTextSecond = nullptr;
    engine::TextMesh* cabTextThird = nullptr;
    train_controller* trs_control = nullptr;
    float calculatedWay = 0.0f;
    float result_w = 0.0f;  // the shown speed in km/h, before any formatting

    // The shown speed of a train at a speed in units per second.
    static float shownSpeed(const std::string& train, float expFloat);
    // The cab display's text of a shown speed: a whole number, two digits at least.
    static std::string cabDisplayText(float shown);

protected:
    void update() override;

private:
    // The unit after the number on the screen, in the player's language ("km/h").
    TextTranslationHub* hub_ = nullptr;
    std::string unit_;
};

}  // namespace game
