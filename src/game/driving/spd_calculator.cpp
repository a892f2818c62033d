// The shown speed in km/h.
#include "game/driving/spd_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"

namespace game {

float spd_calculator::shownSpeed(const std::string& train, float expFloat) {
    if (train == "81-720") return expFloat / 15.0f * 100.0f;
    if (train == "R143") return std::min(expFloat / 16.5f * 100.0f, 89.0f);
    return std::min(expFloat / 16.5f * 100.0f, 90.0f);
}

std::string spd_calculator::cabDisplayText(float shown) {
    const long whole = std::lround(shown);
    const std::string digits = std::to_string(whole);
    return whole >= 0 && whole < 10 ? "0" + digits : digits;
}

void spd_calculator::update() {
    calculatedWay = shownSpeed(Control_angar::currentTrain, trs_control ? trs_control->expFloat : 0.0f);
    if (spdValueText) spdValueText->text = std::to_string(std::lround(calculatedWay)) + " km/h";
    const std::string cab = cabDisplayText(calculatedWay);
    for (engine::TextMesh* display : {cabText, cabTextSecond, cabTextThird})
        if (display) display->text = cab;
    result_w = calculatedWay;
}

}  // namespace game
