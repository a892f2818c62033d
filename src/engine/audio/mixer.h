// Advances every live, playing source each frame and, while a backend or a test
// listens, mixes them into a stereo float buffer for it to play or inspect.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class AudioSource;

class Mixer {
public:
    static constexpr int kOutputRate = 44100;
    static constexpr size_t kMaxRenderedSeconds = 10;

    // Advances every source by dt and renders the matching stretch of sound.
    void advance(float dt);
    // Renders a stretch of the given length without the frame loop (tests, offline renders).
    std::vector<float> render(size_t frames);

    // Sources join when they are created with their scene and leave when destroyed.
    void add(AudioSource& source) { sources_.push_back(&source); }
    void remove(AudioSource& source);

    // What the last frame rendered, interleaved stereo; empty when nobody listens.
    const std::vector<float>& lastFrame() const { return lastFrame_; }
    // Everything rendered since the last take, bounded; the window backend drains this.
    std::vector<float> takeRendered();
    float masterVolume = 1.0f;
    // Volume groups let a game set the loudness of a kind of sound (effects, speech) at once: each
    // source plays at its own volume times its group's, 0 to 1. A group outside 0..kGroups-1 is refused.
    static constexpr int kGroups = 4;
    void setGroupVolume(int group, float volume);
    float groupVolume(int group) const;
    // Whether a sound device or a test listens: the sound is then mixed and kept for takeRendered.
    // Without a listener the sources only advance, exactly as they would while mixing.
    bool keepRendered = false;

private:
    void mix(std::vector<float>& out, size_t frames, float dt);

    std::vector<AudioSource*> sources_;
    std::array<float, kGroups> groupVolumes_{1.0f, 1.0f, 1.0f, 1.0f};

    double carry_ = 0.0;
    std::vector<float> lastFrame_;
    std::vector<float> rendered_;
};

}  // namespace engine
