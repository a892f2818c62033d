// Capture through a queued SDL device, drained once a frame.
#include "engine/backend/sdl/sdl_capture_device.h"

#include <string_view>

#include "engine/core/log.h"

namespace engine::sdl {

bool SdlCaptureDevice::open(int frequency) {
    close();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        log_.write("The microphone needs the sound system, which did not start.");
        return false;
    }
    // The silent fallback driver's "microphone" would record silence as if it were speech.
    if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string_view(driver) == "dummy") return false;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, nullptr, 0);
    // The microphone writes its own line when there is none.
    if (!device_) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlCaptureDevice::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlCaptureDevice::read(std::vector<float>& out) {
    if (!device_) return;
    float buffer[4096];
    for (;;) {
        const Uint32 got = SDL_DequeueAudio(device_, buffer, sizeof buffer);
        if (got == 0) break;
        out.insert(out.end(), buffer, buffer + got / sizeof(float));
    }
}

}  // namespace engine::sdl
