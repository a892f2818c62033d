// The track as laid: how far one place on the line lies from another, along the rails, through curves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

class track_section;

// Knows the line's sections. Wherever the line builder has laid them, a section whose track begins at (or
// just inside) the end of another's continues it; sections left behind, or waiting to be laid, join
// nothing. Distances are in scene units; game::metresPerUnit (game/shared/metre.h) makes metres of them.
class line_track : public engine::Component {
public:
    std::vector<track_section*> sections;

    // A point this near a section's centreline, across the ground, lies on that section.
    static constexpr float kOnTrack = 3.0f;
    // A section continues another when its first point lies this near the other's track, within this
    // much of the other's end.
    static constexpr float kJoin = 0.5f;
    static constexpr float kJoinWithin = 5.0f;

    // The distance along the track from one place to another: positive when `to` lies ahead of `from` in
    // the running direction, negative when it lies behind on the same section. Nothing when either place
    // is off the track laid, or when `to` is neither on the section of `from` nor on those that follow it.
    std::optional<float> along(const engine::Vec3& from, const engine::Vec3& to) const;

protected:
    void start() override;

private:
    struct Place {
        size_t section = 0;
        float run = 0.0f;
    };
    // Where a point lies on a section, when it lies on it.
    std::optional<Place> on(size_t section, const engine::Vec3& world) const;
    // The section that continues one, and how far along that one it begins.
    std::optional<Place> next(size_t section) const;

    // Several components measure from the train's front to the same markers every frame, while the
    // sections move only when the line builder lays one: the joins, and where the recent `from`s and
    // `to`s lie, are kept while no section was laid anew.
    void keepUpWithTheLayout() const;
    std::optional<Place> joinAfter(size_t section) const;
    struct Kept {
        bool known = false;
        std::optional<Place> place;
    };
    struct KeptPoint {
        engine::Vec3 point{0.0f};
        std::vector<Kept> on;  // by section
    };
    // The places kept for a point, found or made; at most `most` points are kept, the oldest making
    // room for a new one.
    std::vector<Kept>& keptFor(std::vector<KeptPoint>& kept, size_t most, const engine::Vec3& point) const;
    std::optional<Place> placeOn(std::vector<Kept>& places, size_t section, const engine::Vec3& point) const;
    // A front moves every frame, yet one frame may measure from more than one place; the markers
    // measured to stay put.
    static constexpr size_t kKeptFroms = 4;
    static constexpr size_t kKeptTos = 16;
    struct Laid {
        const track_section* section = nullptr;
        uint64_t layout = 0;
        size_t points = 0;
    };
    mutable std::vector<Laid> laidAs_;
    mutable uint64_t lookedAt_ = 0;  // the placement stamp of the last look at the layout
    mutable std::vector<Kept> joins_;
    mutable std::vector<KeptPoint> froms_, tos_;
};

}  // namespace game
