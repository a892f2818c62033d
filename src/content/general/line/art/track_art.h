// The track as every section of the line lays it: rails of a real section on sleepers over the bed,
// and the third rail beside them under its cover. Heights are from the rail top (y 0 on the path).
#pragma once

#include <vector>

#include "content/kit/mesh_kit.h"

namespace content::line {

// The track's cross-section, in the track's frame (x to its right, y up from the rail top).
inline constexpr float kSleeperTop = -0.15f;  // the rails' feet stand on it
inline constexpr float kBedTop = -0.22f;      // the ballast between the sleepers
inline constexpr float kBedHalfWidth = 1.6f;
inline constexpr float kTrackFloorY = -0.32f;  // the floor beside the bed
inline constexpr float kThirdRailX = 1.45f;    // beside the running rails, on the side given
inline constexpr float kSleeperSpacing = 0.75f;

struct TrackPaints {
    kit::Paint bed, rail, cover, conductor, sleeper, insulator;
};
// The bed, the rails and the third rail's cover in the caller's paints; the conductor in the rails'
// material, the sleepers and insulators in concrete.
TrackPaints trackPaints(engine::Engine& engine, const kit::Paint& bed, const kit::Paint& rail, const kit::Paint& cover);

// The bed, the running rails as plain bars and the third rail's cover along a path (on the path's right
// for side +1, its left for −1; 0 lays none): what stays in sight from afar.
void addRails(kit::MeshBuilder& mb, const TrackPaints& p, const std::vector<engine::Vec3>& path, float thirdRailSide);
// The detail seen near: the rails' full section over the plain bars, the sleepers, the third rail's
// conductor and its insulators.
void addTrackDetail(kit::MeshBuilder& mb, const TrackPaints& p, const std::vector<engine::Vec3>& path,
                    float thirdRailSide);

}  // namespace content::line
