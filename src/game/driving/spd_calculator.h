// Turns the train's speed into the shown km/h, on the screen and on the cab's speed displays.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/component.h"
#include "game/shared/field_rows.h"
#include "game/shared/train_table.h"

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
    void start() override;
    void update() override;

private:
    // The unit after the number on the screen, in the player's language ("km/h").
    TextTranslationHub* hub_ = nullptr;
    std::string unit_;
};

// The cab speed display fields: one for each train whose row has a cab speed display, in the train
// table's order.
inline constexpr auto kCabDisplayFields = std::to_array<engine::TextMesh * spd_calculator::*>(
    {&spd_calculator::cabText, &spd_calculator::cabTextSecond, &spd_calculator::cabTextThird});
static_assert(namesEachFieldOnce(kCabDisplayFields));
static_assert(static_cast<size_t>(std::ranges::count_if(kTrains, &TrainInfo::cabSpeedDisplay)) ==
                  kCabDisplayFields.size(),
              "every train of the train table with a cab speed display has its own display field");

}  // namespace game
