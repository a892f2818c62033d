// Opening the sound device, with SDL's dummy driver as the silent fallback.
#include "engine/backend/sdl/audio_out.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdl {

namespace {
SDL_AudioDeviceID openDevice() {
    SDL_AudioSpec want{};
    want.freq = Mixer::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the frame loop
    return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}
}  // namespace

AudioOut::AudioOut(Log& log) : log_(log) {
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = openDevice();
        if (!device_) problem = SDL_GetError();
    } else {
        problem = SDL_GetError();
    }
    if (!device_) {
        log.write("No sound device (" + problem + "); the game runs silent. Check that a sound server is running.");
        // The dummy driver takes the sound and plays nothing, so everything downstream behaves the same.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_AudioInit("dummy") == 0) device_ = openDevice();
    }
    if (!device_) return;
    // A little silence first, so that the first frames' jitter does not starve the device.
    const std::vector<float> lead(2048 * 2, 0.0f);
    SDL_QueueAudio(device_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_AudioQuit();
}

void AudioOut::feed(Engine& engine) {
    engine.mixer().keepRendered = device_ != 0;
    if (!device_) return;
    const std::vector<float> sound = engine.mixer().takeRendered();
    if (sound.empty()) return;
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    const auto maxBytes = static_cast<Uint32>(kMaxQueuedSeconds * Mixer::kOutputRate * 2 * sizeof(float));
    // Running ahead of the device (a fixed frame time faster than real time): drop rather than lag.
    if (queued > maxBytes) return;
    SDL_QueueAudio(device_, sound.data(), static_cast<Uint32>(sound.size() * sizeof(float)));
}

void AudioOut::deviceRemoved(SDL_AudioDeviceID device) {
    if (!device_ || device != device_) return;
    log_.write("The sound device was removed; the game goes on silent. Restart it to hear it again.");
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void AudioOut::drain(float maxSeconds) {
    if (!device_) return;
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(maxSeconds * 1000.0f);
    while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() < until) SDL_Delay(5);
}

}  // namespace engine::sdl
