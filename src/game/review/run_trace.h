// The trace of a run: speed, limit, controller position and the run's clock every metre along the line,
// and what happened where (stops, signals passed, fines and warnings). It only watches the run's components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class run_timetable;
class sign_control;
class spd_calculator;
class spd_ctrl_system;
class stop_and_limit_distances;
class stop_ctrl_and_ppl;
class train_controller;
class vigilance_device;

// One sample per metre: 8 bytes, so a 30 km line keeps some 240 KB.
struct TraceSample {
    uint16_t speedTenths = 0;  // the shown speed, km/h × 10
    uint8_t limit = 0;         // the limit in force, km/h
    int8_t controller = 0;     // the controller position, −3 (T3) to +3 (X3), 0 for neutral
    // The run's clock as the train's front came to the sample's metre, s × 10: two runs compared at the
    // same distance. 0 until the train sets off.
    uint32_t timeTenths = 0;
};

enum class TraceEventKind {
    Station,
    Signal,
    SignalFine,
    OverspeedFine,
    OverspeedWarning,
    RedSignalWarning,
    VigilanceFine,       // the vigilance device not answered in time
    EarlyDepartureFine,  // a stop left before its due departure
};
// The kinds that are fines, in the order the breakdown lists them.
inline constexpr TraceEventKind kFineKinds[] = {TraceEventKind::SignalFine, TraceEventKind::OverspeedFine,
                                                TraceEventKind::VigilanceFine, TraceEventKind::EarlyDepartureFine};
constexpr bool isFine(TraceEventKind kind) {
    for (TraceEventKind k : kFineKinds)
        if (k == kind) return true;
    return false;
}

struct TraceEvent {
    TraceEventKind kind = TraceEventKind::Station;
    float distance = 0.0f;  // metres since the train left its place in the depot
    float points = 0.0f;    // taken off the score (fines); the bonus earned (stations)
    // Stations: whether it was one to stop at (a pass-through station is not), where the train last stood
    // in its stop window, from the stop mark as the driving screen shows it (metres, positive short of the
    // mark, negative past it), and whether that was in the green band.
    bool passThrough = false;
    bool stopped = false;
    float stopGap = 0.0f;
    bool inBand = false;
    int32_t passengersOut = 0;
    int32_t passengersIn = 0;
    // Signals: the aspect when the train's front passed it.
    bool red = false;
};

// The text id and the stored name of an event's kind.
const char* traceEventName(TraceEventKind kind);

class run_trace : public engine::Component {
public:
    static constexpr float kStep = 1.0f;  // metres between samples

    spd_ctrl_system* limits = nullptr;
    spd_calculator* speed = nullptr;
    train_controller* motion = nullptr;
    stop_ctrl_and_ppl* stop = nullptr;
    stop_and_limit_distances* distances = nullptr;  // the stop mark's distance, as the screen shows it
    sign_control* signal = nullptr;
    engine::GameObject* frontRadar = nullptr;
    // The other givers of fines, whose fines are told apart from the signal's.
    vigilance_device* vigilance = nullptr;
    run_timetable* timetable = nullptr;

    const std::vector<TraceSample>& samples() const { return samples_; }
    const std::vector<TraceEvent>& events() const { return events_; }
    float distance() const { return distance_; }

    // The controller position as the trace keeps it (0 for anything else).
    static int8_t controllerValue(const std::string& position);

protected:
    void start() override;
    void update() override;

private:
    void sample();
    void watchStation(float x);
    void watchSignal();
    void watchFines();

    std::vector<TraceSample> samples_;
    std::vector<TraceEvent> events_;
    float distance_ = 0.0f;
    float nextSample_ = 0.0f;
    // Where the train was the frame before, and when: a frame's samples get the time it came to each.
    float lastDistance_ = 0.0f;
    double lastClock_ = 0.0;
    // The stop being approached, and the run's passenger total when it was last looked at.
    bool inWindow_ = false;
    TraceEvent station_;
    int32_t lastPassengers_ = 0;
    bool lastSp_ = false;
    // The signal and the fines as they stood the frame before.
    bool signalAhead_ = false;
    bool warnedRed_ = false;
    int32_t lastFines_ = 0;
    int32_t lastVigilanceFines_ = 0;
    int32_t lastEarlyDepartures_ = 0;
    float lastScore_ = 0.0f;
    bool lastOverspeed_ = false;
    bool scoreSp_ = false;
    size_t overspeedFine_ = 0;  // index of the open overspeed fine in events_
};

}  // namespace game
