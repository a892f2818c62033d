// The mixer's sound to SDL's queued audio: fed from the frame loop, kept a few
// frames ahead, silent (with one log line) when no device can be opened.
#pragma once

#include <SDL.h>

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace engine::sdl {

class AudioOut {
public:
    // Never queued further ahead than this, so that sound keeps up with the picture.
    static constexpr float kMaxQueuedSeconds = 0.25f;

    explicit AudioOut(Log& log);
    SDL_AudioDeviceID device() const { return device_; }
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool open() const { return device_ != 0; }
    // Moves what the mixer rendered this frame into the device queue.
    void feed(Engine& engine);
    // The device went away (unplugged): the game goes on silent.
    void deviceRemoved(SDL_AudioDeviceID device);
    // Waits (up to maxSeconds) until the queue has played out (tests, a clean exit).
    void drain(float maxSeconds);

private:
    Log& log_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine::sdl
