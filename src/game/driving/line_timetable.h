// Each line's timetable: when the train is due at every station, worked out from the line as it is laid,
// by a reference drive the way the game's own driver drives (game/shared/driving_style.h) and the dwell
// the passenger exchange takes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shared/line_table.h"

namespace game {

// The track of the line's sections as laid, in scene units along the rails: every station is alike, and
// so is every tunnel of a kind.
struct LineProfile {
    // From the train's front where the run begins to the start of the first station's track.
    float approach = 0.0f;
    // A station: its track, the stretch of its lower limit, and the stop marker (the front stands
    // driving_style::kStopPoint before it, and the station is left when the front passes it).
    struct Station {
        float length = 0.0f;
        float slowFrom = 0.0f, slowTo = 0.0f;
        float stopMarker = 0.0f;
    } station;
    // A tunnel: its track and the stretch of its lower limit (none when slowTo ≤ slowFrom).
    struct Tunnel {
        float length = 0.0f;
        float slowFrom = 0.0f, slowTo = 0.0f;
    } straight, curved;
};

// When the train is due at a station, in seconds of the run's clock, which starts as the train sets off
// from the depot. A station passed through has its arrival at the time to pass it, and leaves then too.
struct StationDue {
    double arrival = 0.0;
    double departure = 0.0;
    bool stop = true;
};

struct Timetable {
    std::vector<StationDue> stations;  // in the line table's order
};

// Due times are whole multiples of this, in seconds.
inline constexpr double kTimetableStep = 5.0;
// The time at a stop: the passenger exchange and the doors.
double timetableDwell();
// Stations count as on time within this many seconds of their due time, early or late.
inline constexpr double kOnTimeWithin = 15.0;
// The clock reads this at the run's start (06:00:00).
inline constexpr int kServiceStart = 6 * 3600;

// How the train kept a station, in whole seconds of the run's clock: when it was due, when it came (stood at
// the stop, or passed), and how late it was (negative: early).
struct StationTiming {
    int32_t due = 0;
    int32_t arrived = 0;
    int32_t late = 0;
    bool stop = true;
};
inline bool onTime(const StationTiming& s) {
    return s.late >= -kOnTimeWithin && s.late <= kOnTimeWithin;
}

// A run's punctuality: the stations kept on time among those arrived at, and the most seconds late at one
// (0 when none was late).
struct Punctuality {
    int32_t onTime = 0;
    int32_t stations = 0;
    int32_t worstLate = 0;
};
Punctuality punctualityOf(const std::vector<StationTiming>& stations);
// Whether one run kept time better than another: more stations on time, then less late at the worst.
bool keptBetter(const Punctuality& a, const Punctuality& b);

// The one place a timetable is worked out: for a line of the line table laid as `profile`, run by a train
// whose speedometer shows 100 km/h at `unitsPer100` units per second.
Timetable lineTimetable(const LineInfo& line, const LineProfile& profile, float unitsPer100);

// A time of the run's clock as a clock shows it ("06:04:30"), seconds from the run's start.
std::string serviceClock(double seconds);

}  // namespace game
