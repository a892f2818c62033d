// The microphone through SDL's capture API: one channel of floats at the asked frequency.
#pragma once

#include <SDL.h>

#include "engine/audio/microphone.h"

namespace engine::sdl {

class SdlCaptureDevice : public CaptureDevice {
public:
    explicit SdlCaptureDevice(Log& log) : log_(log) {}
    ~SdlCaptureDevice() override { close(); }

    bool open(int frequency) override;
    void close() override;
    void read(std::vector<float>& out) override;

private:
    Log& log_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine::sdl
