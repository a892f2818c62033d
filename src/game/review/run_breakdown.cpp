// The breakdown of a run from its events.
#include "game/review/run_breakdown.h"

namespace game {

// Sorts a run's events into fine totals by kind, stations and single fines, going through the
// events once per kind so that the rows follow kFineKinds' order; timings stays empty here.
RunBreakdown breakdownOf(const std::vector<TraceEvent>& events) {
    RunBreakdown b;
    for (TraceEventKind kind : kFineKinds) {
        FineRow row;
        row.kind = kind;
        for (const TraceEvent& e : events)
            if (e.kind == kind) {
                row.count += 1;
                row.points += e.points;
            }
        // A kind without events gets no row.
        if (row.count > 0) b.fines.push_back(row);
    }
    for (const TraceEvent& e : events) {
        if (e.kind == TraceEventKind::Station) b.stations.push_back(e);
        if (isFine(e.kind)) b.fineEvents.push_back(e);
    }
    return b;
}

}  // namespace game
