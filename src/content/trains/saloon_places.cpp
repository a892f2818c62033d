// The benches between the doorways and the places on and beside them.
#include "content/trains/saloon_places.h"

#include <cmath>

namespace content::trains::car {

namespace {

// The lining's face along the benches, and the front of a seat.
constexpr float kInner = kHalfWidth - kWall - 0.03f;
// A bench keeps this much from a doorway's edge for the screen at its end.
constexpr float kBenchFromDoor = 0.15f;
constexpr float kShortestBench = 0.8f;

float seatFront(int side) {
    return static_cast<float>(side) * (kInner - kSeatDepth);
}

}  // namespace

std::vector<Bench> saloonBenches(const TrainLook& look) {
    const float half = look.length * 0.5f;
    std::vector<std::pair<float, float>> bays;
    float x = -half + 0.5f;
    for (float d : doorCentres(look)) {
        bays.emplace_back(x, d - kDoorWidth * 0.5f - kBenchFromDoor);
        x = d + kDoorWidth * 0.5f + kBenchFromDoor;
    }
    bays.emplace_back(x, half - kCabLength - 0.3f);
    std::vector<Bench> out;
    for (auto [b0, b1] : bays) {
        if (b1 - b0 < kShortestBench) continue;
        const int seats = static_cast<int>(std::floor((b1 - b0) / kSeatWidth));
        const float mid = (b0 + b1) * 0.5f, reach = static_cast<float>(seats) * kSeatWidth * 0.5f;
        for (int side : {-1, 1}) out.push_back({mid - reach, mid + reach, side, seats});
    }
    return out;
}

std::vector<SaloonPlace> saloonSeats(const TrainLook& look) {
    std::vector<SaloonPlace> out;
    for (const Bench& b : saloonBenches(look))
        for (int i = 0; i < b.seats; ++i) {
            const float x = b.x0 + kSeatWidth * (static_cast<float>(i) + 0.5f);
            // A seat on the left wall faces the right (-z), one on the right wall the left.
            out.push_back({{x, kFloor, seatFront(b.side)}, b.side > 0 ? 180.0f : 0.0f});
        }
    return out;
}

std::vector<StandingPlace> saloonStandingPlaces(const TrainLook& look) {
    std::vector<StandingPlace> out;
    // In each doorway, beside the leaves, facing the door.
    for (float d : doorCentres(look))
        for (int side : {-1, 1})
            for (float along : {-0.32f, 0.32f})
                out.push_back(
                    {{{d + along, kFloor, static_cast<float>(side) * (kInner - 0.35f)}, side > 0 ? 0.0f : 180.0f},
                     StandingSpot::Door});
    for (const Bench& b : saloonBenches(look)) {
        // By the poles at both ends of the bench, facing along the car to the pole.
        const float z = seatFront(b.side) - static_cast<float>(b.side) * 0.2f;
        out.push_back({{{b.x0 - 0.32f, kFloor, z}, 90.0f}, StandingSpot::Pole});
        out.push_back({{{b.x1 + 0.32f, kFloor, z}, -90.0f}, StandingSpot::Pole});
        // Down the aisle, under the straps, one bench's worth (the benches come in pairs across).
        if (b.side > 0) continue;
        for (float x = b.x0 + 0.4f; x < b.x1 - 0.3f; x += 0.8f)
            out.push_back({{{x, kFloor, 0.0f}, static_cast<int>((x - b.x0) / 0.8f) % 2 == 0 ? 90.0f : -90.0f},
                           StandingSpot::Aisle});
    }
    return out;
}

}  // namespace content::trains::car
