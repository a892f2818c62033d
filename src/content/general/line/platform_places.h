// Where people stand on the station's platform and where its benches stand, in the station's frame
// (x along the platform, the floor at y kPlatformY, z across it; the train's track at z
// kStationTrackZ). Whatever the line's style, its columns, benches and the exit stand clear of the
// standing crowd and of the exchange's passengers waiting by the train's track.
#pragma once

#include <array>

#include "content/general/line/line_layout.h"
#include "engine/math/math.h"

namespace content::line {

inline constexpr float kPlatformY = kStationRailY + kPlatformHeight;

// The standing crowd; the line builder shuffles the first four among themselves at every station.
inline constexpr std::array<engine::Vec3, 6> kStandingPlaces = {{
    {-26.0f, kPlatformY, 3.6f},
    {-9.0f, kPlatformY, 1.0f},
    {7.5f, kPlatformY, 3.4f},
    {17.0f, kPlatformY, -1.0f},
    {-17.5f, kPlatformY, 3.9f},
    {25.0f, kPlatformY, 1.1f},
}};

// The benches down the middle of the platform, back to back along x.
inline constexpr std::array<float, 4> kBenchXs = {-28.0f, -12.0f, 4.0f, 20.0f};

// How much room a standing person takes about their place, across the ground.
inline constexpr float kPersonRadius = 0.3f;

}  // namespace content::line
