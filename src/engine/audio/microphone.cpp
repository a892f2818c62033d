// Recording state of the microphone clip.
#include "engine/audio/microphone.h"

#include "engine/core/log.h"

namespace engine {

Microphone::Microphone(Log& log) : log_(log), device_(std::make_unique<FedCaptureDevice>()) {}

ClipPtr Microphone::start(const std::string& deviceName, bool loop, int lengthSeconds, int frequency) {
    // A restart closes the device before opening it again, so it is never opened twice in a row.
    if (recording_) end(deviceName);
    if (!device_ || lengthSeconds <= 0 || frequency <= 0 || !device_->open(frequency)) {
        log_.write("No microphone is available; nothing is recorded. Connect a microphone and try again.");
        return nullptr;
    }
    // Both factors are widened before the product, which could overflow an int. Ten seconds at
    // 16000 Hz give 160000 samples.
    clip_ = std::make_shared<AudioClip>("Microphone", 1, frequency,
                                        static_cast<size_t>(lengthSeconds) * static_cast<size_t>(frequency));
    recording_ = true;
    loop_ = loop;
    position_ = 0;
    // Samples captured before this start belong to nobody.
    buffer_.clear();
    device_->read(buffer_);
    buffer_.clear();
    return clip_;
}

// The device name is ignored. The clip and the write position stay as they were, so position()
// still tells how much was recorded.
void Microphone::end(const std::string&) {
    if (!recording_) return;
    recording_ = false;
    if (device_) device_->close();
}

bool Microphone::isRecording(const std::string&) const {
    return recording_;
}

void Microphone::poll() {
    if (!recording_ || !device_) return;
    buffer_.clear();
    device_->read(buffer_);
    auto& data = clip_->data();
    // The wrap waits for the next sample: a looping clip of 4 samples rests at position 4 when
    // full, and the fifth sample goes to index 0.
    for (float v : buffer_) {
        if (position_ >= data.size()) {
            if (!loop_) {
                end("");
                return;
            }
            position_ = 0;
        }
        data[position_++] = v;
    }
    if (!loop_ && position_ >= data.size()) end("");
}

}  // namespace engine
