// The stop and limit distances on the driving screen, and the missed-stop message.
#include "game/driving/stop_and_limit_distances.h"

#include <charconv>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/line_track.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/shared/metre.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/shown_number.h"

namespace game {

// Works out, on each update, how far the train's front is from the stop mark and from the next
// differing speed limit, and writes both as text. Before that it judges the station: one flag
// remembers that the marker is still ahead, another that the train stood in the window, and
// passing the marker without a stand raises the message. Distances come from the track in units
// and are turned into metres for the current train.
void stop_and_limit_distances::start() {
    requireLinks({{"trainFrontRadar", trainFrontRadar},
                  {"stop", stop},
                  {"limits", limits},
                  {"motion", motion},
                  {"track", track},
                  {"msg_create", msg_create},
                  {"stopText", stopText},
                  {"limitText", limitText}});
}

std::string stop_and_limit_distances::text(const char* id) {
    return hubText(engine(), translationHub, id);
}

// Measures along the track to the stop marker, then takes off kStopMarkBeforeMarker, which is 35 -
// 0.49 / 0.02 = 10.5 units. A marker 30.5 units ahead thus puts the mark 20 units ahead, before
// the conversion to metres.
std::optional<float> stop_and_limit_distances::stopMarkDistance() const {
    const std::optional<float> toMarker = track->along(trainFrontRadar->position(), stop->stopMarker->position());
    if (!toMarker) return std::nullopt;
    return (*toMarker - stop_ctrl_and_ppl::kStopMarkBeforeMarker) * metresPerUnit(Control_angar::currentTrain);
}

std::optional<stop_and_limit_distances::NextLimit> stop_and_limit_distances::nextLimit() const {
    const engine::Vec3 front = trainFrontRadar->position();
    const float metre = metresPerUnit(Control_angar::currentTrain);
    std::optional<NextLimit> next;
    for (const spd_ctrl_system::LimitStart& s : limits->limitStarts()) {
        // Exact comparison works because setLimit stores the same constants that limitStarts
        // lists.
        if (s.limit == limits->maxSpd) continue;
        const std::optional<float> along = track->along(front, s.marker->position());
        // The test is on the point where the limit begins, marker plus offset, so one already
        // reached is dropped.
        if (!along || *along + s.beyond <= 0.0f) continue;
        const float distance = (*along + s.beyond) * metre;
        if (!next || distance < next->distance) next = NextLimit{s.limit, distance};
    }
    return next;
}

std::string stop_and_limit_distances::metres(float distance) {
    char buf[32];
    const float d = std::fabs(distance);
    // The sign is gone here, so showStop's wording has to tell which side of the mark it is: -7.34
    // gives 7.3, and 123.6 gives 124.
    const auto written = d >= 10.0f ? std::to_chars(buf, buf + sizeof buf, std::lround(d))
                                    : std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 1);
    return std::string(buf, written.ptr);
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
    if (standing && stop->startStationMarker->position().x < x && x < stopX) stoodInWindow_ = true;
    // 2. Past the stop marker: a stopping station run through without a stop is a missed stop.
    if (x >= stopX && approaching_) {
        // Clearing the flag makes this judgement happen once, though the front stays past the
        // marker for many updates.
        approaching_ = false;
        if (stop->process_ && !stoodInWindow_) msg_create->createMessage(kMessageAlert, text("@msg_missed_stop"), 0);
    }

    // 3. The distances, where the run's level shows them.
    if (engine::GameObject* panel = stopText->gameObject().parent(); panel && panel->activeSelf() != shown)
        panel->setActive(shown);
    // The missed stop is judged above this return, so it is reported even when the distances are
    // hidden.
    if (!shown) return;
    const std::optional<float> toMark = approaching_ && stop->process_ ? stopMarkDistance() : std::nullopt;
    // Negative distances pass this test too, so the text stays while the front is between the mark
    // and the marker.
    if (toMark && *toMark <= kStopReach)
        showStop(*toMark, standing);
    else
        stopText->text.clear();
    showLimit();
}

std::string stop_and_limit_distances::shownMetres(const std::string& figure) {
    return withDecimalSeparator(figure, text(kDecimalSeparatorId)) + " " + text("@distance_unit");
}

void stop_and_limit_distances::showStop(float distance, bool standing) {
    // Standing near the mark, the driver reads how far short of it or past it the cab stands.
    const float nearMark = stop_ctrl_and_ppl::kIndicatorZone * metresPerUnit(Control_angar::currentTrain);
    const char* word;
    if (standing && std::fabs(distance) < nearMark)
        word = distance >= 0.0f ? "@aid_stood_short" : "@aid_stood_past";
    else
        word = distance >= 0.0f ? "@aid_stop_mark" : "@aid_stood_past";
    Composed now{word, 0, metres(distance)};
    // The text must also be non-empty: update clears it without touching stopShown_, so an
    // unchanged figure would otherwise not come back. The word is compared by address, which at
    // worst costs one more composition.
    if (now == stopShown_ && !stopText->text.empty()) return;
    stopText->text = text(word) + " " + shownMetres(now.metres);
    stopShown_ = std::move(now);
}

void stop_and_limit_distances::showLimit() {
    const std::optional<NextLimit> next = nextLimit();
    if (!next) {
        limitText->text.clear();
        return;
    }
    // The rounded figures form the key, so going from 123.8 to 123.6 metres leaves the text as it
    // is.
    Composed now{"@aid_next_limit", std::lround(next->limit), metres(next->distance)};
    if (now == limitShown_ && !limitText->text.empty()) return;
    limitText->text =
        text(now.word) + " " + std::to_string(now.figure) + " " + text("@speed_unit") + ": " + shownMetres(now.metres);
    limitShown_ = std::move(now);
}

}  // namespace game
