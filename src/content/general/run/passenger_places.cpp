// The places of the exchange's passengers on the platform and in the saloon.
#include "content/general/run/passenger_places.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content/general/line/line_layout.h"
#include "content/trains/saloon_places.h"
#include "content/trains/train_model.h"

namespace content::general::run {

namespace {

using engine::Vec3;
namespace car = trains::car;
namespace line = content::line;

// Along the platform, the doors of a head car standing at the stop mark lie between these.
constexpr float kDoorsFrom = 16.5f, kDoorsTo = 30.0f;
// The two rows, from the train's track: a couple of steps back from the edge strip and the tactile
// line (2.37 to 3.42 from the track) and clear of the column line beside it, so that the station
// view, which looks back along the platform from beside that line, sees them past the columns.
constexpr float kNearRow = 4.9f, kFarRow = 5.7f;
// The saloon view's eye has the aisle before it free for this far.
constexpr float kClearOfTheEye = 2.2f;

}  // namespace

RestPlaces platformPlaces() {
    RestPlaces places{};
    const float y = line::kStationRailY + line::kPlatformHeight;
    for (int i = 0; i < kPassengers; ++i) {
        // In pairs beside each door from the front one back, facing the track, the one behind the door
        // a step back.
        const float door = kDoorsTo - (kDoorsTo - kDoorsFrom) * static_cast<float>(i / 2) / 3.0f;
        const bool behind = i % 2 == 0;
        const float x = door + (behind ? -1.1f : 1.1f);
        const float z = line::kStationTrackZ + (behind ? kFarRow : kNearRow);
        places[static_cast<size_t>(i)] = {{x, y, z}, 180.0f + (behind ? -25.0f : 20.0f), false};
    }
    return places;
}

RestPlaces saloonPlaces(const trains::TrainLook& look) {
    // The riders spread along the saloon from the cab back, as their partners wait along the platform
    // from the front doors back, so that each one's way to the doors is a few steps; seated and
    // standing by turns, on the saloon's own seats and places to stand, and none in the saloon view's
    // face.
    enum class Kind { Seat, Door, Pole, Aisle };
    constexpr std::array<Kind, kPassengers> kKinds = {Kind::Door, Kind::Seat,  Kind::Pole, Kind::Seat,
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
    const float front = look.length * 0.5f - car::kCabLength - trains::kSaloonEyeBehindCab - kClearOfTheEye;
    const float back = -look.length * 0.5f + 1.0f;
    RestPlaces out{};
    std::vector<bool> taken(free.size(), false);
    int seated = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float wanted = front + (back - front) * static_cast<float>(i) / static_cast<float>(kPassengers - 1);
        // The seated face each other across the aisle by turns: the right bench, then the left.
        const float side = seated % 2 == 0 ? -1.0f : 1.0f;
        auto fits = [&](size_t k) {
            if (taken[k] || kinds[k] != kKinds[i] || free[k].at.x > front) return false;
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
