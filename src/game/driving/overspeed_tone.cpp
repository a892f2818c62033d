// The gentle tone at the limit.
#include "game/driving/overspeed_tone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/driving/final_result.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"

namespace game {

bool overspeed_tone::warns(float shownSpeed, float limit) {
    // From where the speedometer's whole figure passes the limit.
    return shownSpeed >= limit + 0.5f && shownSpeed < limit + spd_ctrl_system::kFineOver;
}

void overspeed_tone::start() {
    requireLinks(
        {{"limits", limits}, {"speed", speed}, {"runEnd", runEnd}, {"audioUnit", audioUnit}, {"chime", chime}});
}

void overspeed_tone::update() {
    warning_ = on && !runEnd->once && warns(speed->result_w, limits->maxSpd);
    if (!warning_) {
        // The first chime comes as soon as the limit is reached again.
        untilChime_ = 0.0f;
        return;
    }
    untilChime_ -= engine().time().deltaTime();
    if (untilChime_ > 0.0f) return;
    audioUnit->playOneShot(chime);
    untilChime_ = kInterval;
}

}  // namespace game
