// The shown speed in km/h.
#include "game/driving/spd_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/shared/train_table.h"
#include "game/texts/hub_text.h"

namespace game {

// A train name missing from the table is shown by the first row's figures. At 20 units per 100
// km/h, a speed of 5 gives 25 km/h; only the upper end is capped.
float spd_calculator::shownSpeed(const std::string& train, float expFloat) {
    const TrainInfo& t = trainInfo(train) ? *trainInfo(train) : kTrains[0];
    return std::min(expFloat / t.unitsPer100 * 100.0f, t.topShownKmh);
}

// Rounds before padding, so 7.4 gives "07" but 9.6 gives "10"; a negative number gets no zero.
std::string spd_calculator::cabDisplayText(float shown) {
    const long whole = std::lround(shown);
    const std::string digits = std::to_string(whole);
    return whole >= 0 && whole < 10 ? "0" + digits : digits;
}

void spd_calculator::start() {
    requireLinks({{"spdValueText", spdValueText},
                  {"cabText", cabText},
                  {"cabTextSecond", cabTextSecond},
                  {"cabTextThird", cabTextThird},
                  {"trs_control", trs_control}});
}

void spd_calculator::update() {
    calculatedWay = shownSpeed(Control_angar::currentTrain, trs_control->expFloat);
    const std::string cab = cabDisplayText(calculatedWay);
    // All the cab displays get the same text, whichever train is running.
    for (auto field : kCabDisplayFields) (this->*field)->text = cab;
    result_w = calculatedWay;
    // Last: a failed lookup of the unit leaves the published speed and the cab displays right.
    if (unit_.empty()) unit_ = hubText(engine(), hub_, "@speed_unit");
    // Rounded like the cab text but not padded: 7.4 reads "7" and then the unit.
    spdValueText->text = std::to_string(std::lround(calculatedWay)) + " " + unit_;
}

}  // namespace game
