// Playback state that advances with game time, so a headless run and a windowed run agree.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

// Plays one main clip and any number of overlapping one-shots, adding them into a stereo buffer
// that belongs to the caller. awake() registers the source with the engine's mixer and onDestroy()
// takes it out again. play() and playOneShot() only set up voices; mixInto() does the work,
// passing each voice to advanceVoice(), which adds sound and moves the position on. Positions are
// counted in clip frames and move by game time, so they advance even when nothing is audible. A
// voice that reports its end is dropped there.
void AudioSource::awake() {
    engine().mixer().add(*this);
    registered_ = true;
    if (playOnAwake && clip) play();
}

void AudioSource::onDestroy() {
    stop();
    // The flag keeps a source whose awake() has not run from being removed from a mixer it was not
    // added to.
    if (registered_) engine().mixer().remove(*this);
    registered_ = false;
}

// Starts from the beginning even if the clip is already playing, and also lifts a pause. One-shots
// that are sounding carry on.
void AudioSource::play() {
    // The voice takes its own share of the clip, so assigning another one to the public field
    // changes nothing until the next play().
    main_.clip = clip;
    main_.position = 0.0;
    main_.volume = 1.0f;
    // A clip without frames must not start: looping it would take the remainder by a length of 0
    // and leave the position as not a number.
    mainPlaying_ = clip && clip->samples() > 0;
    paused_ = false;
}

// Ends the one-shots too, not just the main clip. The main voice keeps its clip, so time() answers
// 0 afterwards.
void AudioSource::stop() {
    mainPlaying_ = false;
    main_.position = 0.0;
    oneShots_.clear();
}

void AudioSource::playOneShot(ClipPtr oneShot, float volumeScale) {
    if (!oneShot || oneShot->samples() == 0) return;
    oneShots_.push_back({std::move(oneShot), 0.0, volumeScale});
}

float AudioSource::time() const {
    if (!main_.clip) return 0.0f;
    return static_cast<float>(main_.position / main_.clip->frequency());
}

// Must follow play(), which puts the position back to 0. Negative times become 0; a time beyond
// the end is settled by the next advanceVoice(), which wraps a looping clip and ends any other.
void AudioSource::setTime(float seconds) {
    if (main_.clip) main_.position = std::max(0.0, static_cast<double>(seconds) * main_.clip->frequency());
}

bool AudioSource::advanceVoice(Voice& v, bool looping, float* stereo, size_t frames, int outputRate, float dt,
                               float gain) {
    const AudioClip& c = *v.clip;
    const double length = static_cast<double>(c.samples());
    // Clip frames to move per output frame: a 22050 Hz clip at pitch 1 in a 44100 Hz output moves
    // 0.5, so each clip frame is used twice. A negative pitch counts as 0 and holds the voice in
    // place.
    const double step = static_cast<double>(c.frequency()) * std::max(0.0f, pitch) / outputRate;
    const int channels = c.channels();
    const auto& data = c.data();
    // Without a buffer or with no gain only the mixing is skipped. The position below still moves,
    // so a muted source comes back where it would have been.
    if (stereo && gain > 0.0f) {
        // Mixing walks on a copy, because the real position is moved by dt further down; advancing
        // it here as well would count the same time twice.
        double pos = v.position;
        for (size_t f = 0; f < frames; ++f) {
            if (pos >= length) {
                if (!looping) break;
                // The remainder keeps the part of the step that went past the end, so a loop does
                // not lose a little time at each seam.
                pos = std::fmod(pos, length);
            }
            // Cuts the position down to a whole frame, with no blending between neighbours, and
            // then scales it to that frame's first channel.
            const size_t i = static_cast<size_t>(pos) * static_cast<size_t>(channels);
            const float left = data[i];
            // A mono clip sounds the same on both sides; of a clip with more than two channels,
            // only the first two are heard.
            const float right = channels > 1 ? data[i + 1] : left;
            // Adds to what is there, so that voices and sources can share one buffer. The sum is
            // not limited here and may go beyond 1.
            stereo[2 * f] += left * gain * v.volume;
            stereo[2 * f + 1] += right * gain * v.volume;
            pos += step;
        }
    }
    // The position follows game time exactly, whatever the buffer length.
    v.position += static_cast<double>(dt) * c.frequency() * std::max(0.0f, pitch);
    // In a loop of 100 frames, position 130 becomes 30. A voice that does not loop returns false
    // here, which tells mixInto() to let it go.
    if (v.position >= length) {
        if (!looping) return false;
        v.position = std::fmod(v.position, length);
    }
    return true;
}

void AudioSource::mixInto(float* stereo, size_t frames, int outputRate, float dt, float groupGain) {
    // A pause freezes the main clip and the one-shots alike, as no position moves until it is
    // lifted.
    if (paused_) return;
    // Each factor is limited before they are multiplied: a volume of 1.5 in a group at 0.5 gives
    // 0.5, not 0.75. The one-shot's own scale is applied later and is not limited.
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::clamp(groupGain, 0.0f, 1.0f);
    // The result becomes the new playing state, so isPlaying() turns false in the same step in
    // which the clip runs out.
    if (mainPlaying_ && main_.clip) mainPlaying_ = advanceVoice(main_, loop, stereo, frames, outputRate, dt, gain);
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        // One-shots pass false for looping whatever the source's own loop setting is. Erasing
        // already yields the next voice, so the iterator is moved on only when a voice is kept.
        if (advanceVoice(*it, false, stereo, frames, outputRate, dt, gain))
            ++it;
        else
            it = oneShots_.erase(it);
    }
}

}  // namespace engine
