// Speed limits, overspeed fines and the run's score.
#include "game/driving/spd_ctrl_system.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/driving/spd_calculator.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

void spd_ctrl_system::start() {
    requireLinks({{"oborotStart", oborotStart},
                  {"oborotEnd", oborotEnd},
                  {"stationStart", stationStart},
                  {"stationEnd", stationEnd},
                  {"frontRadar", frontRadar},
                  {"tunnelTurnStartLimit", tunnelTurnStartLimit},
                  {"tunnelTurnEndLimit", tunnelTurnEndLimit},
                  {"tunnelStrStart", tunnelStrStart},
                  {"audioUnit", audioUnit},
                  {"msg_create", msg_create},
                  {"maxSpdText", maxSpdText},
                  {"spd_text", spd_text},
                  {"scoreText", scoreText},
                  {"spd_script", spd_script},
                  {"beep", beep},
                  {"cs_img", cs_img}});
    textHub = TextTranslationHub::find(engine());
}

void spd_ctrl_system::setLimit(float limit) {
    maxSpd = limit;
    if (limit == signLimit_) return;
    signLimit_ = limit;
    // The figure, and under it, smaller, the unit in the player's language. The limit itself is what the
    // fines go by: a unit that cannot be looked up leaves the figure alone rather than end this step.
    std::string shown = std::to_string(std::lround(limit));
    try {
        shown += "\n<size=" + std::to_string(maxSpdText->fontSize * 2 / 3) + ">" +
                 engine::Text::escapeMarkup(hubText(engine(), textHub, "@speed_unit")) + "</size>";
    } catch (const std::exception& e) {
        engine().log().write(std::string("The limit sign shows its figure without the unit: ") + e.what());
    }
    maxSpdText->text = shown;
}

void spd_ctrl_system::message(const char* kind, const char* textId) {
    msg_create->createMessage(kind, hubText(engine(), textHub, textId), 0);
}

std::array<spd_ctrl_system::LimitStart, 6> spd_ctrl_system::limitStarts() const {
    return {{{stationStart, 0.0f, kStationLimit},
             {stationEnd, 0.0f, kOpenLimit},
             {tunnelTurnStartLimit, 0.0f, kSlowLimit},
             {tunnelTurnEndLimit, 0.0f, kOpenLimit},
             {oborotStart, 0.0f, kSlowLimit},
             {oborotEnd, kTurnaroundTail, kOpenLimit}}};
}

void spd_ctrl_system::update() {
    const float x = frontRadar->position().x;
    const float stStart = stationStart->position().x;
    const float stEnd = stationEnd->position().x;
    const float turnStart = tunnelTurnStartLimit->position().x;
    const float turnEnd = tunnelTurnEndLimit->position().x;
    const float obStart = oborotStart->position().x;
    const float obEnd = oborotEnd->position().x;
    const float strStart = tunnelStrStart->position().x;

    // 1-2. Warnings before a lower limit.
    if (stStart - kStationWarning < x && x < stStart) message(kMessageAlert, "@spd_warning_50");
    if (turnStart - kCurveWarning < x && x < turnStart) message(kMessageAlert, "@spd_warning_35");
    // 3-10. The limit of the section under the front; a later rule overrides an earlier one.
    if (obStart <= x && x <= obEnd) {
        notLimited = false;
        setLimit(kSlowLimit);
    }
    if (x >= obEnd + kTurnaroundTail) notLimited = true;
    if (turnStart <= x && x <= turnEnd) {
        notLimited = false;
        setLimit(kSlowLimit);
    }
    if (x >= turnEnd && x < stStart && notLimited) setLimit(kOpenLimit);
    if (x >= obEnd && x <= stStart && notLimited) setLimit(kOpenLimit);
    if ((x >= stEnd && x <= strStart) || x <= turnStart) setLimit(kOpenLimit);
    if (x >= stStart && notLimited && x < stEnd) setLimit(kStationLimit);
    if (x >= stEnd && x <= turnStart) setLimit(kOpenLimit);

    const float v = spd_script->result_w;
    // 11. Overspeed alert.
    if (v >= maxSpd + kAlertOver) {
        message(kMessageAlert, "@spd_overspeed");
        spd_text->color = {1, 0, 0, 1};
        wasNotClear = true;
    }
    // 12. Back within the limit: the episode counts as one fine.
    if (v <= maxSpd && wasNotClear) {
        wasNotClear = false;
        allFinesCounter += 1;
        audioUnit->stop();
        cs_img->color = {0, 1, 0, 1};
        spd_text->color = {1, 1, 1, 1};
        message(kMessageInfo, "@spd_ok");
    }
    // 13. Fining while 5 or more over the limit.
    if (v >= maxSpd + kFineOver) {
        if (!audioUnit->isPlaying()) audioUnit->playOneShot(beep);
        message(kMessageFine, "@spd_fine");
        cs_img->color = {1, 0, 0, 1};
        currentScore -= engine().time().deltaTime();
    }
    // 14. The score as a whole number.
    scoreText->text = std::to_string(std::lround(currentScore));
}

}  // namespace game
