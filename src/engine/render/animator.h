// Plays named states: keyframed local positions and rotations of the object's descendants over time.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// One animated object, by a path of names below the animator's object ("" is the object itself).
struct AnimationTrack {
    std::string path;
    std::vector<Keyframe> keys;
};

struct AnimationState {
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    float length() const;
};

class Animator : public Component {
public:
    std::map<std::string, AnimationState, std::less<>> states;
    float speed = 1.0f;
    // Animators that play every state this one plays, from the same moment, such as the same doors
    // on a coupled car. Each holds the states itself; one without a state logs it as play() does.
    std::vector<Animator*> linked;

    void addState(std::string name, AnimationState state) { states[std::move(name)] = std::move(state); }
    // Plays a state from its beginning, and on the linked animators; an unknown name is logged and
    // changes nothing here.
    void play(std::string_view state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool isPlaying() const;
    // Jumps to the end of the current state, here and on the linked animators.
    void finish();

protected:
    void update() override;

private:
    void apply();

    std::string current_;
    float time_ = 0.0f;
};

}  // namespace engine
