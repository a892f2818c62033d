// Where each train stands in the depot hall: on a track that points at the turntable, its front in
// the middle of its carousel entry's view. The hall's builders lay the tracks, pits and signs there.
#pragma once

#include "engine/math/math.h"

namespace content::general::depot {

struct TrackPose {
    engine::Vec3 outward;  // along the track, away from the turntable
    engine::Vec3 root;     // the train root, in world coordinates
    engine::Quat rotation;
};

TrackPose poseOf(int carouselIndex);

// The rails under a train in the hall's own frame (the turntable's centre the origin): a line out
// from the turntable, with an inspection pit between the rails under the whole train.
inline constexpr float kHallRadius = 64.0f;  // to the middle of the walls' sides
inline constexpr float kTurntableRadius = 7.0f;
inline constexpr float kRailHalfGauge = 0.76f;
inline constexpr float kPitHalfWidth = 0.62f;  // inside the rails, which run on the pit's kerbs
struct TrackLayout {
    float angle;             // of the line out from the turntable
    engine::Vec3 out, side;  // along it, and across it
    float from, to;          // radii of its rails
    float pitFrom, pitTo;
    float nose;  // where the train's front stands
};
TrackLayout trackLayoutOf(int carouselIndex);

}  // namespace content::general::depot
