// A sound: float samples interleaved by channel, at a frequency.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, size_t lengthFrames);
    static std::shared_ptr<AudioClip> create(std::string name, int channels, int frequency,
                                             std::vector<float> interleaved);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Length in sample frames (one value per channel each).
    size_t samples() const { return data_.size() / static_cast<size_t>(channels_); }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

    // Copies interleaved values from the frame offset on, as many as out holds (wrapping around the clip).
    bool getData(std::vector<float>& out, size_t frameOffset) const;
    // Writes interleaved values from the frame offset on (wrapping around the clip).
    bool setData(const std::vector<float>& in, size_t frameOffset);
    const std::vector<float>& data() const { return data_; }
    std::vector<float>& data() { return data_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

using ClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
