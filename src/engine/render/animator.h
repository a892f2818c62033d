// Plays named states: keyframed local positions and rotations of the object's descendants over time.
// A state that is not looped lets go of its objects once it has set them at its last keys, so a
// finished animation costs nothing and whatever moves those objects afterwards keeps them there.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class GameObject;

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
    // Set up with addState: a state changed in place here keeps the objects found for it before.
    std::map<std::string, AnimationState, std::less<>> states;
    float speed = 1.0f;
    // Animators that play every state this one plays, from the same moment, such as the same doors
    // on a coupled car. Each holds the states itself; one without a state logs it as play() does.
    std::vector<Animator*> linked;

    void addState(std::string name, AnimationState state) {
        states[std::move(name)] = std::move(state);
        targetsFor_ = nullptr;
    }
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
    // The objects of the state's tracks, looked up by path again only when the state or the tree changes.
    const std::vector<GameObject*>& targetsOf(const AnimationState& state);

    std::string current_;
    float time_ = 0.0f;
    bool settled_ = false;  // the current state has set its last keys and is not looped
    const AnimationState* targetsFor_ = nullptr;
    uint64_t targetsAt_ = 0;  // the scene's structure version the targets were found in
    std::vector<GameObject*> targets_;
};

}  // namespace engine
