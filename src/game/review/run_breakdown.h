// What a run's fines and stops came to: the fines by kind and a row per station, from the trace's events,
// and how the timetable was kept.
#pragma once

#include <cstdint>
#include <vector>

#include "game/driving/line_timetable.h"
#include "game/review/run_trace.h"

namespace game {

struct FineRow {
    TraceEventKind kind = TraceEventKind::SignalFine;
    int32_t count = 0;
    float points = 0.0f;
};

struct RunBreakdown {
    std::vector<FineRow> fines;          // one row per kind that occurred, in kFineKinds' order
    std::vector<TraceEvent> stations;    // in the order the train reached them
    std::vector<TraceEvent> fineEvents;  // every fine, where it was
    // How the timetable was kept, station by station as the train reached them (none on a record
    // written before the game had timetables).
    std::vector<StationTiming> timings;
};

RunBreakdown breakdownOf(const std::vector<TraceEvent>& events);

}  // namespace game
