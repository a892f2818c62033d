// The track through one section of the line: its centreline, which moves with the section wherever the line
// builder lays it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

// Sits on a section object (a station, a tunnel, the turnaround, the depot exit). The scene builder gives
// the centreline the section's track is made along, in the object's own frame and in the running direction;
// this component answers where a point lies along it, across the ground (x and z of the world).
class track_section : public engine::Component {
public:
    std::vector<engine::Vec3> centreline;

    // Where a point lies on the track: how far it stands beside it, and how far along the track from the
    // first point its foot is.
    struct Foot {
        float off = 0.0f;
        float run = 0.0f;
    };
    Foot foot(const engine::Vec3& world) const;
    // Whether a point may lie within `reach` of the track (a quick test before `foot`).
    bool near(const engine::Vec3& world, float reach) const;
    // The track's length and its first point in the world.
    float length() const;
    engine::Vec3 first() const;
    // Counts the times the section was found laid anew (moved, or given another centreline): what is
    // worked out from where sections lie holds while each one's count stays.
    uint64_t layout() const;

private:
    // The centreline in the world, across the ground, with the run from the first point to each point;
    // made again whenever the section has moved.
    void follow() const;

    // The centreline in stretches of a few points, each with its box across the ground, so that finding
    // a foot looks closely only at the stretches near the point.
    struct Stretch {
        size_t first = 0, last = 0;  // the stretch's first and last point
        engine::Vec2 boxMin{0.0f}, boxMax{0.0f};
    };
    static constexpr size_t kStretch = 8;
    static constexpr float kBoundSlack = 0.1f;
    // The nearest distance from p to the stretch's track; where `best` is given, a nearer foot than it
    // replaces it.
    float nearestIn(const Stretch& s, const engine::Vec2& p, Foot* best) const;

    mutable std::vector<engine::Vec2> ground_;
    mutable std::vector<Stretch> stretches_;
    mutable std::vector<float> run_;
    mutable engine::Vec2 boxMin_{0.0f}, boxMax_{0.0f};
    mutable engine::Vec3 laidAt_{0.0f};
    mutable engine::Quat laidAs_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable size_t points_ = 0;
    mutable uint64_t followedAt_ = 0;  // the placement stamp of the last look; 0: never looked
    mutable uint64_t layouts_ = 0;
};

}  // namespace game
