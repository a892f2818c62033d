// Clip sample access.
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {

// Keeps a clip's samples in one flat array, channel values side by side, and reads or writes them
// as if the clip were a ring. The constructor makes a silent clip of a given length, while
// create() takes over samples that already exist. Channels and frequency are raised to at least 1,
// because samples() and length() divide by them; the array size uses the same raised count, so 0
// channels and 100 frames give 100 values. getData() and setData() take their offset in frames but
// count their buffers in single values.
AudioClip::AudioClip(std::string name, int channels, int frequency, size_t lengthFrames)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      data_(lengthFrames * static_cast<size_t>(std::max(1, channels)), 0.0f) {}

// Builds an empty clip first, so that the constructor's limits on channels and frequency apply,
// and then moves the samples in without copying them.
std::shared_ptr<AudioClip> AudioClip::create(std::string name, int channels, int frequency,
                                             std::vector<float> interleaved) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, 0);
    clip->data_ = std::move(interleaved);
    // Drops an unfinished last frame so that the array holds whole frames only: 7 values in 2
    // channels become 6, which is 3 frames. It uses the clip's own channel count because the
    // argument may be 0.
    clip->data_.resize(clip->data_.size() - clip->data_.size() % static_cast<size_t>(clip->channels_));
    return clip;
}

// The size of out decides how much is read, so the caller must size it first. An empty clip
// returns false and leaves out untouched.
bool AudioClip::getData(std::vector<float>& out, size_t frameOffset) const {
    if (data_.empty()) return false;
    // Turns frames into values and wraps them: with 3 stereo frames, offset 4 becomes 8 % 6 = 2,
    // the start of frame 1. The check for an empty clip has to come first, since a remainder by 0
    // is undefined.
    const size_t start = (frameOffset * static_cast<size_t>(channels_)) % data_.size();
    for (size_t i = 0; i < out.size(); ++i) out[i] = data_[(start + i) % data_.size()];
    return true;
}

// The clip keeps its length whatever is written. Input longer than the clip goes round again and
// overwrites its own beginning: 8 values into a clip of 6 leave the last two in places 0 and 1
// when the offset is 0.
bool AudioClip::setData(const std::vector<float>& in, size_t frameOffset) {
    if (data_.empty()) return false;
    const size_t start = (frameOffset * static_cast<size_t>(channels_)) % data_.size();
    for (size_t i = 0; i < in.size(); ++i) data_[(start + i) % data_.size()] = in[i];
    return true;
}

}  // namespace engine
