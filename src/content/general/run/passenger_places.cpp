// The places of the exchange's passengers on the platform and in the saloon.
#include "content/general/run/passenger_places.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content/general/line/line_layout.h"
#include "content/trains/saloon_places.h"

namespace content::general::run {

namespace {

using engine::Vec3;
namespace car = trains::car;
namespace line = content::line;

// Along the platform, the doors of a head car standing at the stop mark lie between these.
constexpr float kDoorsFrom = 16.5f, kDoorsTo = 30.0f;
// The two rows, from the train's track: clear of the edge strip and the tactile line behind it (2.37
// to 3.42 from the track) and of the columns (from 5.57 on, as of the middle's rows).
constexpr float kNearRow = 3.8f, kFarRow = 4.6f;

}  // namespace

RestPlaces platformPlaces() {
    RestPlaces places{};
    const float y = line::kStationRailY + line::kPlatformHeight;
    for (int i = 0; i < kPassengers; ++i) {
        // In pairs beside each door, facing the track, the one behind the door a step back.
        const float door = kDoorsFrom + (kDoorsTo - kDoorsFrom) * static_cast<float>(i / 2) / 3.0f;
        const bool behind = i % 2 == 0;
        const float x = door + (behind ? -1.1f : 1.1f);
        const float z = line::kStationTrackZ + (behind ? kFarRow : kNearRow);
        places[static_cast<size_t>(i)] = {{x, y, z}, 180.0f + (behind ? -25.0f : 20.0f), false};
    }
    return places;
}

RestPlaces saloonPlaces(const trains::TrainLook& look) {
    // The riders spread along the saloon from its far end to the cab, as their partners wait along the
    // platform from its far end, so that each one's way to the doors is a few steps; seated and
    // standing by turns, on the saloon's own seats and places to stand.
    enum class Kind { Seat, Door, Pole, Aisle };
    constexpr std::array<Kind, kPassengers> kKinds = {Kind::Door, Kind::Seat,  Kind::Seat, Kind::Pole,
                                                      Kind::Seat, Kind::Aisle, Kind::Seat, Kind::Pole};
    std::vector<RestPlace> free;
    std::vector<Kind> kinds;
    for (const car::SaloonPlace& s : car::saloonSeats(look)) {
        free.push_back({s.at, s.yaw, true});
        kinds.push_back(Kind::Seat);
    }
    for (const car::StandingPlace& s : car::saloonStandingPlaces(look)) {
        free.push_back({s.place.at, s.place.yaw, false});
        kinds.push_back(s.spot == car::StandingSpot::Door   ? Kind::Door
                        : s.spot == car::StandingSpot::Pole ? Kind::Pole
                                                            : Kind::Aisle);
    }
    const float from = -look.length * 0.5f + 1.0f, to = look.length * 0.5f - car::kCabLength - 1.0f;
    RestPlaces out{};
    std::vector<bool> taken(free.size(), false);
    int seated = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float wanted = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(kPassengers);
        // The seated face each other across the aisle by turns: the right bench, then the left.
        const float side = seated % 2 == 0 ? -1.0f : 1.0f;
        auto fits = [&](size_t k) {
            if (taken[k] || kinds[k] != kKinds[i]) return false;
            if (kKinds[i] == Kind::Seat && free[k].at.z * side < 0.0f) return false;
            for (size_t j = 0; j < i; ++j) {
                const Vec3 d = free[k].at - out[j].at;
                if (std::hypot(d.x, d.z) < 2.0f * kPersonRadius + 0.1f) return false;
            }
            return true;
        };
        size_t best = free.size();
        for (size_t k = 0; k < free.size(); ++k)
            if (fits(k) &&
                (best == free.size() || std::abs(free[k].at.x - wanted) < std::abs(free[best].at.x - wanted)))
                best = k;
        if (best == free.size()) throw std::logic_error("the saloon has no room for its riders");
        taken[best] = true;
        out[i] = free[best];
        if (out[i].seated) ++seated;
    }
    return out;
}

}  // namespace content::general::run
