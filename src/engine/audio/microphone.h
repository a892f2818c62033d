// Microphone capture into a clip that fills as samples arrive. The capture
// source is injected: the window backend connects a device, tests feed samples.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Log;

// Where captured samples come from (mono floats at the requested frequency).
class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    virtual bool open(int frequency) = 0;
    virtual void close() = 0;
    // Moves the samples captured since the last call into out.
    virtual void read(std::vector<float>& out) = 0;
};

// A capture device fed by hand: tests and the headless backend.
class FedCaptureDevice : public CaptureDevice {
public:
    bool open(int) override { return available; }
    void close() override {}
    void read(std::vector<float>& out) override {
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    }
    void feed(const std::vector<float>& samples) { pending.insert(pending.end(), samples.begin(), samples.end()); }

    bool available = true;
    std::vector<float> pending;
};

class Microphone {
public:
    explicit Microphone(Log& log);

    void setDevice(std::unique_ptr<CaptureDevice> device) { device_ = std::move(device); }
    CaptureDevice* device() const { return device_.get(); }

    // Starts recording into a new clip of lengthSeconds at frequency (one channel).
    // Without a usable device: no clip and a log line.
    ClipPtr start(const std::string& deviceName, bool loop, int lengthSeconds, int frequency);
    void end(const std::string& deviceName);
    bool isRecording(const std::string& deviceName) const;
    // The write position in the clip, in samples.
    size_t position() const { return position_; }

    // Once a frame: moves captured samples into the clip; a non-looping clip stops when full.
    void poll();

private:
    Log& log_;
    std::unique_ptr<CaptureDevice> device_;
    ClipPtr clip_;
    bool recording_ = false;
    bool loop_ = false;
    size_t position_ = 0;
    std::vector<float> buffer_;
};

}  // namespace engine
