// The stop and limit distances on the driving screen, and the missed-stop message.
#include "game/driving/stop_and_limit_distances.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"

namespace game {

// Works out how far the train's front is from the stop mark and from the next different limit, and
// writes both to the screen. Each frame it first tracks whether the train stood in the station's
// window, and reports a missed stop on crossing the stop marker. It reads the markers and limits
// from the stop and speed components and changes neither.
void stop_and_limit_distances::start() {
    if (!trainFrontRadar || !stop || !limits || !motion || !msg_create || !stopText || !limitText)
        throw std::runtime_error(
            "stop_and_limit_distances: not wired to the train, the stop, the limits and its texts");
}

std::string stop_and_limit_distances::text(const char* id) {
    return hubText(engine(), translationHub, id);
}

float stop_and_limit_distances::stopMarkDistance() const {
    // The offset is 35 - 0.49 / 0.02 = 10.5 units. With the marker at 1000 the mark is at 989.5,
    // so a front at 995 gives -5.5.
    const float mark = stop->stopMarker->position().x - stop_ctrl_and_ppl::kStopMarkBeforeMarker;
    return mark - trainFrontRadar->position().x;
}

std::optional<stop_and_limit_distances::NextLimit> stop_and_limit_distances::nextLimit() const {
    const float x = trainFrontRadar->position().x;
    std::optional<NextLimit> next;
    for (const spd_ctrl_system::LimitStart& s : limits->limitStarts()) {
        // Exact comparison works because maxSpd is set from the same constants. Under 90, starts
        // of 90 at 100 and 50 at 300 give a front at 0 the limit 50, 300 ahead.
        if (s.x <= x || s.limit == limits->maxSpd) continue;
        if (!next || s.x - x < next->distance) next = NextLimit{s.limit, s.x - x};
    }
    return next;
}

std::string stop_and_limit_distances::metres(float distance) {
    char buf[32];
    const float d = std::fabs(distance);
    // The format is chosen before rounding, so 9.96 prints as "10.0" and 10.4 as "10". The sign is
    // dropped; callers word the direction.
    if (d >= 10.0f)
        std::snprintf(buf, sizeof buf, "%ld", std::lround(d));
    else
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(d));
    return buf;
}

void stop_and_limit_distances::update() {
    const float x = trainFrontRadar->position().x;
    const float stopX = stop->stopMarker->position().x;
    const bool standing = motion->expFloat <= 0.0f;

    // 1. A station ahead starts a new judgement; standing in its stop window counts as a stop.
    if (x < stopX && !approaching_) {
        approaching_ = true;
        stoodInWindow_ = false;
    }
    // Any standstill inside the window counts, whether or not the doors were opened, and is
    // remembered until the next approach.
    if (standing && stop->startStationMarker->position().x < x && x < stopX) stoodInWindow_ = true;
    // 2. Past the stop marker: a stopping station run through without a stop is a missed stop.
    if (x >= stopX && approaching_) {
        // Cleared at the crossing, so each station is judged once; being short of the marker again
        // starts the next judgement.
        approaching_ = false;
        if (stop->process_ && !stoodInWindow_) msg_create->createMessage(kMessageAlert, text("@msg_missed_stop"), 0);
    }

    // 3. The distances.
    const float toMark = stopMarkDistance();
    // approaching_ lasts to the stop marker, 10.5 units beyond the mark, so the distance goes
    // negative there and the overrun is shown.
    if (approaching_ && stop->process_ && toMark <= kStopReach)
        showStop(toMark, standing);
    else
        stopText->text.clear();
    showLimit();
}

void stop_and_limit_distances::showStop(float distance, bool standing) {
    const std::string m = metres(distance) + " " + text("@distance_unit");
    // Standing near the mark, the driver reads how far short of it or past it the cab stands.
    if (standing && std::fabs(distance) < stop_ctrl_and_ppl::kIndicatorZone)
        stopText->text = text(distance >= 0.0f ? "@aid_stood_short" : "@aid_stood_past") + " " + m;
    else if (distance >= 0.0f)
        stopText->text = text("@aid_stop_mark") + " " + m;
    else
        stopText->text = text("@aid_stood_past") + " " + m;
}

void stop_and_limit_distances::showLimit() {
    const std::optional<NextLimit> next = nextLimit();
    if (!next) {
        limitText->text.clear();
        return;
    }
    limitText->text = text("@aid_next_limit") + " " + std::to_string(std::lround(next->limit)) + " " +
                      text("@speed_unit") + ": " + metres(next->distance) + " " + text("@distance_unit");
}

}  // namespace game
