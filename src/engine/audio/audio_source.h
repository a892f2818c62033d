// A sound source on a scene object: its main clip, and one-shots that overlap it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    // The mixer's volume group this source plays in (Mixer::setGroupVolume); 0 unless told.
    int group = 0;

    void play();
    void stop();
    void pause() { paused_ = true; }
    void unPause() { paused_ = false; }
    // Plays a clip once over whatever is playing; the volume scales this one-shot.
    void playOneShot(ClipPtr oneShot, float volumeScale = 1.0f);
    // The main clip or a one-shot is still sounding.
    bool isPlaying() const { return mainPlaying_ || !oneShots_.empty(); }
    // Seconds into the main clip.
    float time() const;
    void setTime(float seconds);

    // The mixer's step: advance by dt of game time (scaled by pitch) and add this
    // source's sound into a stereo buffer at the output rate.
    // groupGain is the volume of the source's group.
    void mixInto(float* stereo, size_t frames, int outputRate, float dt, float groupGain = 1.0f);

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Voice {
        ClipPtr clip;
        double position = 0.0;  // in clip frames
        float volume = 1.0f;
    };
    // Returns false when a non-looping voice has ended.
    bool advanceVoice(Voice& v, bool looping, float* stereo, size_t frames, int outputRate, float dt, float gain);

    Voice main_;
    bool mainPlaying_ = false;
    bool paused_ = false;
    bool registered_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
