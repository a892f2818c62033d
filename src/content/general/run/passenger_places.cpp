// The places of the exchange's passengers on the platform and in the saloon.
#include "content/general/run/passenger_places.h"

#include <utility>
#include <vector>

#include "content/general/line/line_layout.h"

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

// The bays between the doorways and the ends of the saloon, as its benches fill them.
std::vector<std::pair<float, float>> bays(const trains::TrainLook& look) {
    const float half = look.length * 0.5f;
    std::vector<std::pair<float, float>> out;
    float x = -half + 0.5f;
    for (float d : car::doorCentres(look)) {
        out.emplace_back(x, d - car::kDoorWidth * 0.5f - 0.15f);
        x = d + car::kDoorWidth * 0.5f + 0.15f;
    }
    out.emplace_back(x, half - car::kCabLength - 0.3f);
    return out;
}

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
    const auto b = bays(look);
    // A seated person's knees, a thigh and half a body in front of the backrest, on the right (-1) or
    // the left (+1) bench, at a share along its bay.
    constexpr float kBackrest = car::kHalfWidth - car::kWall - 0.01f - 0.02f - 0.11f;
    const float seatFront = kBackrest - 0.52f;
    auto seat = [&](size_t bay, int side, float along) {
        const auto [x0, x1] = b[bay];
        return RestPlace{{x0 + (x1 - x0) * along, car::kFloor, static_cast<float>(side) * seatFront},
                         side > 0 ? 180.0f : 0.0f,
                         true};
    };
    auto standing = [&](Vec3 at, float yaw) { return RestPlace{{at.x, car::kFloor, at.z}, yaw, false}; };
    const auto doors = car::doorCentres(look);
    // Each near the doorway of the car that its partner on the platform waits by (two a door), so
    // that boarding and alighting are a few steps: door 0 is the one nearest the saloon's far end.
    // The benches fill the bays between the doorways; the bays at the ends are too short for one.
    return {{
        standing({doors[0] + 0.3f, 0, -0.75f}, 10.0f),
        seat(1, -1, 0.15f),
        seat(1, 1, 0.8f),
        standing({b[2].first + 0.45f, 0, 0.1f}, -100.0f),
        seat(2, 1, 0.75f),
        seat(3, 1, 0.2f),
        standing({(b[3].first + b[3].second) * 0.5f, 0, 0.1f}, 80.0f),
        seat(3, -1, 0.85f),
    }};
}

}  // namespace content::general::run
