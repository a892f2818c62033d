// The track as laid, section after section.
#include "game/driving/line_track.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "game/driving/track_section.h"

namespace game {

// Measures track distance by finding a section under the start point and walking forward from join
// to join until a section holds the target. Foot and join lookups are worked out on first need and
// cached, so every measurement first checks that the sections still lie as they did when the
// caches were filled. The caches are indexed by section number and mutable, so const calls change
// them.
void line_track::start() {
    if (sections.empty()) throw std::runtime_error("line_track: no sections of the line given");
    for (const track_section* s : sections)
        if (!s || s->centreline.size() < 2) throw std::runtime_error("line_track: a section has no track");
}

std::optional<line_track::Place> line_track::on(size_t section, const engine::Vec3& world) const {
    const track_section& s = *sections[section];
    if (!s.near(world, kOnTrack)) return std::nullopt;
    const track_section::Foot f = s.foot(world);
    if (f.off > kOnTrack) return std::nullopt;
    return Place{section, f.run};
}

std::optional<line_track::Place> line_track::next(size_t section) const {
    const track_section& s = *sections[section];
    for (size_t j = 0; j < sections.size(); ++j) {
        if (j == section) continue;
        const engine::Vec3 start = sections[j]->first();
        if (!s.near(start, kJoin)) continue;
        const track_section::Foot f = s.foot(start);
        // With a 100-unit section, a start at run 97 joins and one at run 94 does not. The run
        // returned belongs to this section, not the following one, so an overlap is not counted
        // twice.
        if (f.off <= kJoin && f.run >= s.length() - kJoinWithin) return Place{j, f.run};
    }
    return std::nullopt;
}

void line_track::keepUpWithTheLayout() const {
    bool same = laidAs_.size() == sections.size();
    for (size_t i = 0; same && i < sections.size(); ++i)
        same = laidAs_[i].section == sections[i] && laidAs_[i].points == sections[i]->centreline.size();
    // Nothing anywhere has moved since the last look (as while one component measures to several markers).
    const uint64_t stamp = engine::GameObject::placementStamp();
    // The section list and point counts are compared before this exit, so a change in them is
    // noticed even under an unchanged stamp.
    if (same && stamp == lookedAt_) return;
    lookedAt_ = stamp;
    for (size_t i = 0; same && i < sections.size(); ++i) same = laidAs_[i].layout == sections[i]->layout();
    if (same) return;
    laidAs_.clear();
    for (const track_section* s : sections) laidAs_.push_back({s, s->layout(), s->centreline.size()});
    joins_.assign(sections.size(), {});
    froms_.clear();
    tos_.clear();
}

std::vector<line_track::Kept>& line_track::keptFor(std::vector<KeptPoint>& kept, size_t most,
                                                   const engine::Vec3& point) const {
    for (KeptPoint& k : kept)
        if (k.point == point) return k.on;
    // Adding or rotating entries invalidates references handed out earlier from the same list.
    if (kept.size() < most)
        kept.emplace_back();
    else
        std::rotate(kept.begin(), kept.begin() + 1, kept.end());  // the oldest, made over at the back
    KeptPoint& k = kept.back();
    k.point = point;
    k.on.assign(sections.size(), {});
    return k.on;
}

std::optional<line_track::Place> line_track::joinAfter(size_t section) const {
    Kept& k = joins_[section];
    // A missing join is remembered too, as known with an empty place.
    if (!k.known) k = {true, next(section)};
    return k.place;
}

std::optional<line_track::Place> line_track::placeOn(std::vector<Kept>& places, size_t section,
                                                     const engine::Vec3& point) const {
    Kept& k = places[section];
    if (!k.known) k = {true, on(section, point)};
    return k.place;
}

std::optional<float> line_track::along(const engine::Vec3& from, const engine::Vec3& to) const {
    // Must precede the lookups below, since it may clear the lists they return references into.
    keepUpWithTheLayout();
    std::vector<Kept>& fromPlaces = keptFor(froms_, kKeptFroms, from);
    std::vector<Kept>& toPlaces = keptFor(tos_, kKeptTos, to);
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::optional<Place> start = placeOn(fromPlaces, i, from);
        if (!start) continue;
        // Walk ahead from the section `from` lies on, counting the track up to where each next one begins.
        float before = -start->run;
        size_t current = i;
        // The bound ends the walk when the joins form a ring.
        for (size_t hop = 0; hop <= sections.size(); ++hop) {
            // From run 30, a join at run 100 and a target at run 20 beyond it give -30 + 100 + 20
            // = 90.
            if (const std::optional<Place> end = placeOn(toPlaces, current, to)) return before + end->run;
            const std::optional<Place> following = joinAfter(current);
            if (!following) break;
            before += following->run;
            current = following->section;
        }
    }
    return std::nullopt;
}

}  // namespace game
