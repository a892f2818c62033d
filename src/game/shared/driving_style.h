// How the game's own driver drives: the autopilot drives so, and each line's timetable is worked out from
// a drive so, which is why the autopilot keeps it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace game::driving_style {

// Speeds in km/h as the speedometer shows them: the cruise on the open line, how far below a limit the
// driver stays, the speed for the last station and the turnaround, and a creep to find the stop.
inline constexpr float kCruiseSpeed = 55.0f;
inline constexpr float kLimitMargin = 4.0f;
inline constexpr float kEndSpeed = 28.0f;
inline constexpr float kCreepSpeed = 12.0f;
// The braking the driver plans towards a stopping point, units per second squared.
inline constexpr float kPlannedBraking = 0.45f;
// Where the front comes to stand: the middle of the stop indicator's green band, units before the stop marker.
inline constexpr float kStopPoint = 10.5f;
// How quickly the driver closes a gap between the speed it has and the speed it wants, seconds.
inline constexpr float kResponse = 0.8f;
// The rate of speed change of each controller position, "T3" to "X3", units per second squared.
inline constexpr std::array<float, 7> kRates = {-0.8f, -0.5f, -0.3f, -0.04f, 0.1f, 0.3f, 0.4f};

// The position whose rate of speed change is nearest to a wanted one.
inline int positionFor(float wantedRate) {
    size_t best = 0;
    for (size_t i = 1; i < kRates.size(); ++i)
        if (std::abs(kRates[i] - wantedRate) < std::abs(kRates[best] - wantedRate)) best = i;
    return static_cast<int>(best);
}

// The speed to aim at `distance` units before a stopping point, units per second.
inline float brakingSpeed(float distance, float braking = kPlannedBraking) {
    return std::sqrt(2.0f * braking * std::max(distance, 0.0f));
}

// The position the driver wants for a wanted speed at the speed it has (units per second): full brake
// to stand, otherwise the rate that closes the gap in kResponse.
inline int positionToward(float wanted, float speed) {
    if (wanted <= 0.01f) return 0;
    return positionFor(std::clamp((wanted - speed) / kResponse, kRates.front(), kRates.back()));
}

}  // namespace game::driving_style
