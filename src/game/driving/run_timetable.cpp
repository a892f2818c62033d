// The run against its timetable.
#include "game/driving/run_timetable.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/line_track.h"
#include "game/driving/sign_control.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/track_section.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_table.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_template.h"

namespace game {

namespace {
const track_section& trackOf(const engine::GameObject* section, const char* what) {
    const track_section* t = section ? section->getComponent<track_section>() : nullptr;
    if (!t) throw std::runtime_error(std::string("run_timetable: the ") + what + " has no track");
    return *t;
}
}  // namespace

void run_timetable::start() {
    requireLinks({{"depot", depot},
                  {"builder", builder},
                  {"limits", limits},
                  {"stop", stop},
                  {"motion", motion},
                  {"track", track},
                  {"trainFrontRadar", trainFrontRadar},
                  {"dueText", dueText},
                  {"stateText", stateText},
                  {"msg_create", msg_create}});
}

std::string run_timetable::text(const char* id) {
    return hubText(engine(), translationHub, id);
}

LineProfile run_timetable::measure() const {
    const track_section& station = trackOf(builder->station, "station");
    const track_section& straight = trackOf(builder->tunnelStreight, "straight tunnel");
    const track_section& curved = trackOf(builder->tunnelWithTurn, "curved tunnel");
    const auto along = [](const track_section& s, const engine::GameObject* marker) {
        return s.foot(marker->position()).run;
    };
    LineProfile p;
    const std::optional<float> approach = track->along(trainFrontRadar->position(), station.first());
    if (!approach) throw std::runtime_error("run_timetable: the first station is not on the track ahead of the train");
    p.approach = *approach;
    p.station.length = station.length();
    p.station.slowFrom = along(station, limits->stationStart);
    p.station.slowTo = along(station, limits->stationEnd);
    p.station.stopMarker = along(station, stop->stopMarker);
    p.straight.length = straight.length();
    p.curved.length = curved.length();
    p.curved.slowFrom = along(curved, limits->tunnelTurnStartLimit);
    p.curved.slowTo = along(curved, limits->tunnelTurnEndLimit);
    return p;
}

void run_timetable::update() {
    if (!ready_) {
        const LineInfo* line = lineInfo(depot->lineIndex);
        if (!depot->onLine() || !line) return;
        const TrainInfo* train = trainInfo(Control_angar::currentTrain);
        profile_ = measure();
        timetable_ = lineTimetable(*line, profile_, (train ? *train : kTrains[0]).unitsPer100);
        kept_.assign(timetable_.stations.size(), Kept{});
        for (size_t i = 0; i < kept_.size(); ++i) kept_[i].due = timetable_.stations[i];
        ready_ = true;
    }
    // The clock starts as the train sets off and stands still with the game's time.
    if (!running_ && motion->expFloat > 0.0f) running_ = true;
    if (running_) clock_ += engine().time().deltaTime();
    watch();
    // The texts change only when the station, the stop or the shown second does.
    const Shown now{next_, next_ < kept_.size() && kept_[next_].arrived.has_value(), running_, std::lround(clock_)};
    if (now == shown_) return;
    shown_ = now;
    dueText->text = dueLine();
    stateText->text = stateLine();
}

void run_timetable::watch() {
    // Nothing is kept before the train sets off: a station cannot be reached before.
    if (!running_) return;
    // Stations left: the stop marker's passing steps the next station's name on.
    const size_t passed = static_cast<size_t>(std::max(0, builder->specialStationIndex));
    while (next_ < kept_.size() && next_ < passed) left(kept_[next_++]);
    if (next_ >= kept_.size()) return;
    // Arrived: the first stand in the stop window of the station ahead.
    Kept& k = kept_[next_];
    const float x = trainFrontRadar->position().x;
    const bool inWindow = stop->startStationMarker->position().x < x && x < stop->stopMarker->position().x;
    if (!k.arrived && k.due.stop && inWindow && motion->expFloat <= 0.0f) k.arrived = clock_;
    // Setting off: the doors closed after the exchange, the train moving again.
    if (k.arrived && !k.setOff && stop->hault && motion->expFloat > 0.0f) k.setOff = clock_;
}

void run_timetable::left(Kept& k) {
    k.departed = clock_;
    if (!k.arrived) k.arrived = clock_;
    // A station run through, or left without the exchange: it is left as the front passes its marker.
    if (!k.setOff) k.setOff = clock_;
    // Judged as the stop is left, so that the fine's message stands over the stop's bonus, which comes then.
    // Early by the screen's whole seconds: set off while it still counted down.
    if (!fineEarlyDepartures || !k.due.stop || std::lround(*k.setOff - k.due.departure) >= 0) return;
    ++earlyDepartures_;
    limits->allFinesCounter += 1;
    limits->currentScore -= sign_control::kFine;
    msg_create->createMessage(kMessageFine, text("@timetable_early_fine"), 0);
}

std::string run_timetable::amount(long seconds, const TextOf& text) {
    const std::string s = text("@time_seconds");
    if (seconds < 60) return std::to_string(seconds) + " " + s;
    return std::to_string(seconds / 60) + " " + text("@time_minutes") + " " + std::to_string(seconds % 60) + " " + s;
}

std::string run_timetable::lateness(long behind, const TextOf& text) {
    if (behind > 0) return fillIn(text("@due_late"), {amount(behind, text)});
    if (behind < 0) return fillIn(text("@due_early"), {amount(-behind, text)});
    return text("@due_on_time");
}

std::string run_timetable::dueLine() {
    if (!ready_ || next_ >= kept_.size()) return {};
    const Kept& k = kept_[next_];
    return k.arrived ? fillIn(text("@due_departure"), {serviceClock(k.due.departure)})
                     : fillIn(text("@due_arrival"), {serviceClock(k.due.arrival)});
}

std::string run_timetable::stateLine() {
    if (!ready_ || next_ >= kept_.size() || !running_) return {};
    const Kept& k = kept_[next_];
    const TextOf textOf = [this](const char* id) { return text(id); };
    const long behind = std::lround(clock_ - (k.arrived ? k.due.departure : k.due.arrival));
    // Waiting at the stop, the driver reads how long until it may leave.
    if (k.arrived && behind < 0) return fillIn(text("@due_departs_in"), {amount(-behind, textOf)});
    return lateness(behind, textOf);
}

std::vector<StationTiming> run_timetable::timings() const {
    std::vector<StationTiming> out;
    for (const Kept& k : kept_) {
        if (!k.arrived) break;
        StationTiming t;
        t.due = static_cast<int32_t>(std::lround(k.due.arrival));
        t.arrived = static_cast<int32_t>(std::lround(*k.arrived));
        t.late = static_cast<int32_t>(std::lround(*k.arrived - k.due.arrival));
        t.stop = k.due.stop;
        out.push_back(t);
    }
    return out;
}

}  // namespace game
