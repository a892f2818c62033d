// The track through one section of the line, followed across the ground.
#include "game/driving/track_section.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace game {

namespace {
engine::Vec2 ground(const engine::Vec3& p) {
    return {p.x, p.z};
}
}  // namespace

void track_section::follow() const {
    const engine::GameObject& section = gameObject();
    // Asked many times a frame while sections seldom move: nothing up the chain moved, nothing to follow.
    if (followedAt_ != 0 && points_ == centreline.size() && section.placedSince(followedAt_)) return;
    followedAt_ = engine::GameObject::placementStamp();
    const engine::Vec3 at = section.position();
    const engine::Quat as = section.rotation();
    if (points_ == centreline.size() && at == laidAt_ && as == laidAs_ && !ground_.empty()) return;
    laidAt_ = at;
    laidAs_ = as;
    points_ = centreline.size();
    ++layouts_;
    ground_.clear();
    run_.clear();
    float run = 0.0f;
    for (const engine::Vec3& local : centreline) {
        const engine::Vec2 p = ground(section.transformPoint(local));
        if (!ground_.empty()) run += glm::length(p - ground_.back());
        ground_.push_back(p);
        run_.push_back(run);
    }
    boxMin_ = boxMax_ = ground_.empty() ? engine::Vec2(0.0f) : ground_.front();
    for (const engine::Vec2& p : ground_) {
        boxMin_ = glm::min(boxMin_, p);
        boxMax_ = glm::max(boxMax_, p);
    }
    stretches_.clear();
    for (size_t from = 0; from + 1 < ground_.size(); from += kStretch) {
        Stretch s{from, std::min(from + kStretch, ground_.size() - 1), ground_[from], ground_[from]};
        for (size_t i = from; i <= s.last; ++i) {
            s.boxMin = glm::min(s.boxMin, ground_[i]);
            s.boxMax = glm::max(s.boxMax, ground_[i]);
        }
        stretches_.push_back(s);
    }
}

float track_section::nearestIn(const Stretch& s, const engine::Vec2& p, Foot* best) const {
    float nearest = best ? best->off : 1e30f;
    for (size_t i = s.first + 1; i <= s.last; ++i) {
        const engine::Vec2 a = ground_[i - 1], ab = ground_[i] - a;
        const float lengthSq = glm::dot(ab, ab);
        const float t = lengthSq > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
        const float off = glm::length(p - (a + ab * t));
        if (off < nearest) {
            nearest = off;
            if (best) *best = {off, run_[i - 1] + (run_[i] - run_[i - 1]) * t};
        }
    }
    return nearest;
}

bool track_section::near(const engine::Vec3& world, float reach) const {
    follow();
    if (ground_.empty()) return false;
    const engine::Vec2 p = ground(world);
    return p.x >= boxMin_.x - reach && p.x <= boxMax_.x + reach && p.y >= boxMin_.y - reach && p.y <= boxMax_.y + reach;
}

track_section::Foot track_section::foot(const engine::Vec3& world) const {
    follow();
    Foot best{1e30f, 0.0f};
    if (ground_.empty()) return best;
    const engine::Vec2 p = ground(world);
    if (ground_.size() == 1) return {glm::length(p - ground_.front()), 0.0f};
    // A long curve has many points: the stretch whose box lies nearest bounds the answer, and a stretch
    // whose box lies farther than that holds no nearer point. The rest are searched in order, so the
    // first of equally near points is still the one found.
    const auto boxDistance = [&p](const Stretch& s) {
        return glm::length(glm::max(glm::max(s.boxMin - p, p - s.boxMax), engine::Vec2(0.0f)));
    };
    const Stretch* nearestBox = &stretches_.front();
    float nearestBoxDistance = boxDistance(*nearestBox);
    for (const Stretch& s : stretches_)
        if (const float d = boxDistance(s); d < nearestBoxDistance) nearestBox = &s, nearestBoxDistance = d;
    // With room for the rounding of the distances worked out.
    const float bound = nearestIn(*nearestBox, p, nullptr) + kBoundSlack;
    for (const Stretch& s : stretches_)
        if (boxDistance(s) <= bound) nearestIn(s, p, &best);
    return best;
}

float track_section::length() const {
    follow();
    return run_.empty() ? 0.0f : run_.back();
}

uint64_t track_section::layout() const {
    follow();
    return layouts_;
}

engine::Vec3 track_section::first() const {
    return centreline.empty() ? gameObject().position() : gameObject().transformPoint(centreline.front());
}

}  // namespace game
