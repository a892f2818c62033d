// The timetable of a line: a reference drive from stop to stop over the line as laid, the game's own
// driver at the wheel, and the dwell at each stop.
#include "game/driving/line_timetable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/train_controller.h"
#include "game/shared/driving_style.h"

namespace game {

namespace {

namespace style = driving_style;

// The reference drive's frame, as the game's own runs at.
constexpr float kFrame = 1.0f / 60.0f;
// The doors are opened and closed around the exchange in this long.
constexpr double kDoorsAllowance = 5.0;
// Each leg is given this much more than the reference drive takes, as timetables allow for a signal at
// danger on the way.
constexpr double kRecovery = 5.0;
// No leg of a line takes longer; a drive that does has met a profile it cannot run.
constexpr double kLongestLeg = 3600.0;

// The line laid end to end, in units from the front's place at the start: the lower limits and where the
// warnings of them are given, and each station's stop marker and the start of its lower limit.
struct LaidLine {
    struct Slow {
        float from, to;
        float limit;
        float warnFrom;
    };
    std::vector<Slow> slows;
    std::vector<float> stopMarkers;
    float lastStationFrom = 0.0f;
};

LaidLine layOut(const LineInfo& line, const LineProfile& p) {
    LaidLine laid;
    float at = p.approach;
    for (const LineStation& s : line.stations) {
        laid.lastStationFrom = at + p.station.slowFrom;
        laid.slows.push_back({at + p.station.slowFrom, at + p.station.slowTo, spd_ctrl_system::kStationLimit,
                              at + p.station.slowFrom - spd_ctrl_system::kStationWarning});
        laid.stopMarkers.push_back(at + p.station.stopMarker);
        at += p.station.length;
        if (s.next == Section::Turnaround) break;
        const LineProfile::Tunnel& t = s.next == Section::Curved ? p.curved : p.straight;
        if (t.slowTo > t.slowFrom)
            laid.slows.push_back({at + t.slowFrom, at + t.slowTo, spd_ctrl_system::kSlowLimit,
                                  at + t.slowFrom - spd_ctrl_system::kCurveWarning});
        at += t.length;
    }
    return laid;
}

struct Leg {
    double seconds = 0.0;
    std::vector<double> passed;  // when the front passed the stop marker of each station on the way
};

// From standing at `from` (short of station `first`, or at a stop before it) to standing at the stop point of station
// `to` (or, when it is passed through, to passing its stop marker), the way the game's own driver drives: it reads the
// shown speed and the limit, keeps below it by its margin, slows from a warning for the lower limit ahead, brakes into
// the stop by its plan and moves the controller one position a frame.
Leg drive(const LaidLine& laid, float from, size_t first, size_t to, bool stopThere, float unitsPer100) {
    const auto units = [&](float kmh) { return kmh * unitsPer100 / 100.0f; };
    const float stopAt = laid.stopMarkers[to] - style::kStopPoint;
    size_t nextMarker = first;
    Leg leg;
    float s = from, v = 0.0f;
    int position = 0;
    float pending = 0.0f;
    bool moved = false;
    for (double t = 0.0; t < kLongestLeg; t += kFrame) {
        const float shown = units(std::round(v * 100.0f / unitsPer100));
        float limit = spd_ctrl_system::kOpenLimit;
        bool braking = false;
        for (const LaidLine::Slow& z : laid.slows) {
            if (z.from <= s && s < z.to) limit = std::min(limit, z.limit);
            if (z.warnFrom < s && s < z.from && limit > z.limit)
                pending = pending == 0.0f ? z.limit : std::min(pending, z.limit);
            // The stop is braked for from the start of the station's lower limit.
            if (stopThere && z.from <= s && z.from <= stopAt && stopAt < z.to) braking = true;
        }
        if (pending != 0.0f && limit <= pending) pending = 0.0f;
        float cap = std::min(style::kCruiseSpeed, limit - style::kLimitMargin);
        if (pending != 0.0f) cap = std::min(cap, pending - style::kLimitMargin);
        if (s >= laid.lastStationFrom) cap = std::min(cap, style::kEndSpeed);
        float wanted = units(std::max(cap, 0.0f));
        if (braking) wanted = std::min(wanted, style::brakingSpeed(stopAt - s));

        const int want = style::positionToward(wanted, shown);
        position += (want > position) - (want < position);
        v = std::clamp(v + style::kRates[static_cast<size_t>(position)] * kFrame, 0.0f, train_controller::kTopSpeed);
        s += v * kFrame;
        while (nextMarker < laid.stopMarkers.size() && laid.stopMarkers[nextMarker] <= s) {
            leg.passed.push_back(t + kFrame);
            ++nextMarker;
        }
        moved = moved || v > 0.0f;
        if ((stopThere && moved && v <= 0.0f) || (!stopThere && nextMarker > to)) {
            leg.seconds = t + kFrame;
            return leg;
        }
    }
    leg.seconds = kLongestLeg;
    return leg;
}

double onStep(double seconds) {
    return std::round(seconds / kTimetableStep) * kTimetableStep;
}

}  // namespace

double timetableDwell() {
    const double exchange = stop_ctrl_and_ppl::kChanges * static_cast<double>(stop_ctrl_and_ppl::kChangeInterval);
    return std::ceil((exchange + kDoorsAllowance) / kTimetableStep) * kTimetableStep;
}

Timetable lineTimetable(const LineInfo& line, const LineProfile& profile, float unitsPer100) {
    const LaidLine laid = layOut(line, profile);
    Timetable table;
    table.stations.resize(laid.stopMarkers.size());
    double clock = 0.0;
    float from = 0.0f;
    size_t first = 0;
    while (first < laid.stopMarkers.size()) {
        // To the next stop, or through to the last station when none is left.
        size_t to = first;
        while (to + 1 < laid.stopMarkers.size() && line.stations[to].passThrough) ++to;
        const bool stop = !line.stations[to].passThrough;
        const Leg leg = drive(laid, from, first, to, stop, unitsPer100);
        for (size_t i = first; i < to && i - first < leg.passed.size(); ++i) {
            table.stations[i].arrival = table.stations[i].departure = onStep(clock + leg.passed[i - first] + kRecovery);
            table.stations[i].stop = false;
        }
        StationDue& due = table.stations[to];
        due.stop = stop;
        due.arrival = onStep(clock + leg.seconds + kRecovery);
        due.departure = stop ? due.arrival + timetableDwell() : due.arrival;
        clock = due.departure;
        from = laid.stopMarkers[to] - style::kStopPoint;
        first = to + 1;
    }
    return table;
}

Punctuality punctualityOf(const std::vector<StationTiming>& stations) {
    Punctuality p;
    for (const StationTiming& s : stations) {
        ++p.stations;
        if (onTime(s)) ++p.onTime;
        p.worstLate = std::max(p.worstLate, s.late);
    }
    return p;
}

bool keptBetter(const Punctuality& a, const Punctuality& b) {
    // Shares compared without a division: a.onTime / a.stations against b's.
    const int64_t left = int64_t{a.onTime} * b.stations, right = int64_t{b.onTime} * a.stations;
    if (left != right) return left > right;
    return a.worstLate < b.worstLate;
}

std::string serviceClock(double seconds) {
    const long total = kServiceStart + std::lround(seconds);
    const long day = 24 * 3600;
    const long t = ((total % day) + day) % day;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", t / 3600, t / 60 % 60, t % 60);
    return text;
}

}  // namespace game
