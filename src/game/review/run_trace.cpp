// The trace of a run: samples every metre and the run's events, read from what the run's components publish.
#include "game/review/run_trace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "game/depot/control_angar.h"
#include "game/driving/run_timetable.h"
#include "game/driving/sign_control.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/driving/vigilance_device.h"
#include "game/shared/controller_position.h"
#include "game/shared/metre.h"

namespace game {

const char* traceEventName(TraceEventKind kind) {
    switch (kind) {
        case TraceEventKind::Station:
            return "station";
        case TraceEventKind::Signal:
            return "signal";
        case TraceEventKind::SignalFine:
            return "red_signal";
        case TraceEventKind::OverspeedFine:
            return "overspeed";
        case TraceEventKind::OverspeedWarning:
            return "overspeed_warning";
        case TraceEventKind::RedSignalWarning:
            return "red_signal_warning";
        case TraceEventKind::VigilanceFine:
            return "vigilance";
        case TraceEventKind::EarlyDepartureFine:
            return "early_departure";
    }
    return "";
}

int8_t run_trace::controllerValue(const std::string& position) {
    const auto i = controllerIndexOf(position);
    return i ? static_cast<int8_t>(*i - kNeutralIndex) : int8_t{0};
}

void run_trace::start() {
    requireLinks({{"limits", limits},
                  {"speed", speed},
                  {"motion", motion},
                  {"stop", stop},
                  {"distances", distances},
                  {"signal", signal},
                  {"frontRadar", frontRadar},
                  {"vigilance", vigilance},
                  {"timetable", timetable}});
    // A line-5 run is some 30 km.
    samples_.reserve(32000);
    lastScore_ = limits->currentScore;
    lastFines_ = limits->allFinesCounter;
}

void run_trace::update() {
    // The train moves along its own x by its speed, so the speed times the frame is the distance along the
    // track; in metres, as the speedometer counts them.
    const float dt = engine().time().deltaTime();
    distance_ += std::max(0.0f, motion->expFloat) * dt * metresPerUnit(Control_angar::currentTrain);
    sample();
    watchStation(frontRadar->position().x);
    watchSignal();
    watchFines();
}

void run_trace::sample() {
    const double clock = timetable->clock();
    if (distance_ >= nextSample_ || samples_.empty()) {
        TraceSample s;
        s.speedTenths = static_cast<uint16_t>(std::clamp(std::lround(speed->result_w * 10.0f), 0L, 65535L));
        s.limit = static_cast<uint8_t>(std::clamp(std::lround(limits->maxSpd), 0L, 255L));
        s.controller = controllerValue(train_controller::controllerPosition);
        // A long frame may cover several metres: each gets the frame's values, and the time the train
        // came to it between the frame before and this one.
        const float covered = distance_ - lastDistance_;
        while (nextSample_ <= distance_) {
            const double at =
                covered > 0.0f ? lastClock_ + (clock - lastClock_) * (nextSample_ - lastDistance_) / covered : clock;
            s.timeTenths = static_cast<uint32_t>(std::clamp(std::llround(at * 10.0), 0LL, 0xFFFFFFFFLL));
            samples_.push_back(s);
            nextSample_ += kStep;
        }
    }
    lastDistance_ = distance_;
    lastClock_ = clock;
}

void run_trace::watchStation(float x) {
    if (!stop->stopMarker || !stop->startStationMarker) return;
    const float stopX = stop->stopMarker->position().x;
    const bool inWindow = stop->startStationMarker->position().x < x && x < stopX;
    if (inWindow && !inWindow_) {
        station_ = TraceEvent{};
        station_.passThrough = !stop->process_;
        lastPassengers_ = limits->allPassangerCounter;
    }
    if (inWindow) {
        // The train standing: where, and in the band or not (the last stand before the mark counts).
        if (motion->expFloat <= 0.0f && stop->handle) {
            station_.stopped = true;
            // From the stop mark, as the driving screen shows it.
            if (const std::optional<float> fromMark = distances->stopMarkDistance()) station_.stopGap = *fromMark;
            station_.inBand = stop->handle->color.g == 1.0f && stop->handle->color.r == 0.0f;
        }
        // Each change of the exchange moves five passengers, out or in as it was drawn.
        // (The exchange's own step counter goes back to 0 in the frame of its last change, so the
        // run's passenger total is what shows each change.)
        const int32_t moved = limits->allPassangerCounter - lastPassengers_;
        if (moved > 0) (stop->plusOrMinus < 2 ? station_.passengersIn : station_.passengersOut) += moved;
        lastPassengers_ = limits->allPassangerCounter;
    }
    // Past the mark: a finished exchange earns the bonus as the train leaves.
    if (!inWindow && inWindow_ && x >= stopX) {
        station_.kind = TraceEventKind::Station;
        station_.distance = distance_;
        station_.points = (lastSp_ || stop->sp) ? stop_ctrl_and_ppl::kStopBonus : 0.0f;
        events_.push_back(station_);
    }
    inWindow_ = inWindow;
    lastSp_ = stop->sp;
}

void run_trace::watchSignal() {
    if (!signal->train || !signal->redLight) return;
    const float t = signal->train->position().x;
    const float s = signal->gameObject().position().x;
    const bool red = signal->redLight->enabled();
    if (t < s) {
        if (red && s - t < sign_control::kWarningDistance && !warnedRed_) {
            TraceEvent e;
            e.kind = TraceEventKind::RedSignalWarning;
            e.distance = distance_;
            events_.push_back(e);
            warnedRed_ = true;
        }
        signalAhead_ = true;
    } else if (signalAhead_) {
        TraceEvent e;
        e.kind = TraceEventKind::Signal;
        e.distance = distance_;
        e.red = red;
        events_.push_back(e);
        signalAhead_ = false;
        warnedRed_ = false;
    }
}

void run_trace::watchFines() {
    const bool overspeed = limits->wasNotClear;
    if (overspeed && !lastOverspeed_) {
        TraceEvent warning;
        warning.kind = TraceEventKind::OverspeedWarning;
        warning.distance = distance_;
        events_.push_back(warning);
        // The fine of the episode is counted when the speed is back within the limit; its points
        // are what drained meanwhile, and it stands where the overspeed began.
        TraceEvent fine;
        fine.kind = TraceEventKind::OverspeedFine;
        fine.distance = distance_;
        overspeedFine_ = events_.size();
        events_.push_back(fine);
    }
    // The fines counted this frame: the overspeed's at its end, the vigilance device's and the early
    // departures' by their own counts, and the rest the red signal's. Each but the overspeed's costs as
    // much as the red signal's.
    const int32_t newFines = limits->allFinesCounter - lastFines_;
    const int32_t overspeedEnds = (lastOverspeed_ && !overspeed) ? 1 : 0;
    const int32_t vigilanceFines = vigilance->missed() - lastVigilanceFines_;
    const int32_t earlyFines = timetable->earlyDepartures() - lastEarlyDepartures_;
    const int32_t signalFines = std::max(0, newFines - overspeedEnds - vigilanceFines - earlyFines);
    const auto fined = [&](TraceEventKind kind, int32_t count) {
        for (int32_t k = 0; k < count; ++k) {
            TraceEvent e;
            e.kind = kind;
            e.distance = distance_;
            e.points = sign_control::kFine;
            events_.push_back(e);
        }
    };
    fined(TraceEventKind::SignalFine, signalFines);
    fined(TraceEventKind::VigilanceFine, vigilanceFines);
    fined(TraceEventKind::EarlyDepartureFine, earlyFines);
    lastVigilanceFines_ = vigilance->missed();
    lastEarlyDepartures_ = timetable->earlyDepartures();
    // What the score lost beyond the bonuses and those fines drained in the overspeed.
    const float bonus = (scoreSp_ && !stop->sp) ? stop_ctrl_and_ppl::kStopBonus : 0.0f;
    const float finedPoints = static_cast<float>(signalFines + vigilanceFines + earlyFines) * sign_control::kFine;
    const float drained = -(limits->currentScore - lastScore_ - bonus + finedPoints);
    if (drained > 1e-6f && overspeedFine_ < events_.size() &&
        events_[overspeedFine_].kind == TraceEventKind::OverspeedFine)
        events_[overspeedFine_].points += drained;
    lastOverspeed_ = overspeed;
    lastFines_ = limits->allFinesCounter;
    lastScore_ = limits->currentScore;
    scoreSp_ = stop->sp;
}

}  // namespace game
