// Keyframe interpolation of animator states.
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Samples keyframed poses by time and writes them onto objects as local positions and rotations.
// Starting, finishing and the frame update each move the clock and then hand over to one sampling
// step, which finds the current state by name, fetches its target objects and blends the two keys
// around the time. That step also decides whether the state is settled, and the update reads this
// on the next frame to leave the objects alone. Keys within a track must be in rising time order,
// since the length is read from the last one and the search stops at the first later one.
float AnimationState::length() const {
    float l = 0.0f;
    for (const auto& t : tracks)
        if (!t.keys.empty()) l = std::max(l, t.keys.back().time);
    return l;
}

void Animator::play(std::string_view state) {
    // Linked animators go first, so a state missing here still plays there. The check stops only a
    // direct link to itself: links must not lead back here through another animator.
    for (Animator* other : linked)
        if (other && other != this) other->play(state);
    if (states.find(state) == states.end()) {
        engine().log().write("Animator on '" + gameObject().path() + "' has no state \"" + std::string(state) + "\"");
        return;
    }
    current_ = std::string(state);
    time_ = 0.0f;
    apply();
}

bool Animator::isPlaying() const {
    auto it = states.find(current_);
    return it != states.end() && (it->second.loop || time_ < it->second.length());
}

void Animator::finish() {
    for (Animator* other : linked)
        if (other && other != this) other->finish();
    auto it = states.find(current_);
    if (it == states.end()) return;
    time_ = it->second.length();
    apply();
}

void Animator::update() {
    // A settled state is applied again only when the speed is negative, since only running
    // backwards can leave its last keys. Its clock advances either way.
    const bool running = settled_ ? speed < 0.0f : states.find(current_) != states.end();
    if (!settled_ && !running) return;
    time_ += engine().time().deltaTime() * speed;
    if (running) apply();
}

const std::vector<GameObject*>& Animator::targetsOf(const AnimationState& state) {
    const uint64_t version = scene().structureVersion();
    if (targetsFor_ == &state && targetsAt_ == version && targets_.size() == state.tracks.size()) return targets_;
    targets_.clear();
    // A path that finds nothing must keep its null entry, because targets are matched to tracks by
    // index.
    for (const auto& track : state.tracks)
        targets_.push_back(track.path.empty() ? &gameObject() : gameObject().find(track.path));
    targetsFor_ = &state;
    targetsAt_ = version;
    return targets_;
}

void Animator::apply() {
    auto it = states.find(current_);
    if (it == states.end()) return;
    const AnimationState& state = it->second;
    const float length = state.length();
    float t = time_;
    // With a length of 2, time 5 samples at 1.
    if (state.loop && length > 0.0f) t = std::fmod(t, length);
    settled_ = !state.loop && t >= length;
    const std::vector<GameObject*>& targets = targetsOf(state);
    for (size_t i = 0; i < state.tracks.size(); ++i) {
        const AnimationTrack& track = state.tracks[i];
        GameObject* target = targets[i];
        if (track.keys.empty() || !target) continue;
        const auto& keys = track.keys;
        // With keys at 1 and 3, time 1.5 picks the key at 3 as next and blends with f = 0.25.
        // Before the first key or past the last, that key's pose is held.
        auto next = std::find_if(keys.begin(), keys.end(), [t](const Keyframe& k) { return k.time > t; });
        if (next == keys.begin()) {
            target->setLocalPosition(keys.front().localPosition);
            target->setLocalRotation(keys.front().localRotation);
        } else if (next == keys.end()) {
            target->setLocalPosition(keys.back().localPosition);
            target->setLocalRotation(keys.back().localRotation);
        } else {
            const Keyframe& a = *(next - 1);
            const Keyframe& b = *next;
            const float f = (t - a.time) / std::max(1e-6f, b.time - a.time);
            target->setLocalPosition(lerpClamped(a.localPosition, b.localPosition, f));
            target->setLocalRotation(slerpClamped(a.localRotation, b.localRotation, f));
        }
    }
}

}  // namespace engine
