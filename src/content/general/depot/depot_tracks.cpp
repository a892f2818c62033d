// The depot's track poses.
#include "content/general/depot/depot_tracks.h"

#include <algorithm>
#include <cmath>

#include "content/general/depot/depot_layout.h"
#include "content/trains/train_model.h"
#include "game/depot/trains_rotator.h"
#include "game/shared/train_table.h"

namespace content::general::depot {

using engine::Quat;
using engine::Vec3;

namespace {
// Derives each track from the carousel's camera: poseOf sets the train's front ahead of an entry's
// viewpoint, and trackLayoutOf turns that pose into distances from the turntable's centre.
constexpr float kNoseDistance = 7.5f;  // from the carousel's viewpoint to the train's front
}  // namespace

TrackPose poseOf(int carouselIndex) {
    const Vec3 eye = game::trains_rotator::viewpointOf(carouselIndex);
    const Quat look = game::trains_rotator::viewRotationOf(carouselIndex);
    const Vec3 nose = eye + engine::forwardOf(look) * kNoseDistance;
    Vec3 outward = nose - kHallCentre;
    outward.y = 0.0f;
    // Fails to give a direction if the nose lies straight above or below the hall's centre, as the
    // levelled vector then has no length.
    outward = glm::normalize(outward);
    const float carLength = game::kTrains[static_cast<size_t>(carouselIndex)].look.length;
    TrackPose p;
    p.outward = outward;
    p.root = nose + outward * (carLength * 0.5f);
    // Replaces the height that came from the camera's line of sight.
    p.root.y = kRailTopY + trains::kRootAboveRail;
    // The train's front (+x of the root) faces the turntable.
    p.rotation = engine::eulerDegrees(0, glm::degrees(std::atan2(outward.z, -outward.x)), 0);
    return p;
}

TrackLayout trackLayoutOf(int carouselIndex) {
    const TrackPose p = poseOf(carouselIndex);
    TrackLayout t;
    t.out = p.outward;
    t.side = Vec3(-p.outward.z, 0, p.outward.x);
    t.angle = std::atan2(p.outward.z, p.outward.x);
    const Vec3 root = p.root - kHallCentre;
    const float r = glm::length(engine::Vec2(root.x, root.z));
    const float car = game::kTrains[static_cast<size_t>(carouselIndex)].look.length;
    // Undoes the half car that poseOf added.
    t.nose = r - car * 0.5f;
    t.from = kTurntableRadius + 0.3f;
    t.to = kHallRadius - 4.0f;
    t.pitFrom = t.nose - 1.5f;
    // Stops 2 short of the rails' end at 60: with a car of 20, a nose at 10 gives 51, one at 20
    // gives 58 instead of 61.
    t.pitTo = std::min(t.to - 2.0f, t.nose + 2.0f * car + 1.0f);
    return t;
}

}  // namespace content::general::depot
