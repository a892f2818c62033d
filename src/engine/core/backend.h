// What a backend gives the loop: events in, a frame time, and the frame out (pixels, sound).
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    // Takes the platform's events into the engine; false once the player closes the game.
    virtual bool pollEvents(Engine& engine) = 0;
    // Seconds the next frame advances.
    virtual float frameTime() = 0;
    // Shows the frame and feeds its sound.
    virtual void present(Engine& engine) = 0;
};

// Runs frames until the backend or the game asks to stop, or maxFrames have run.
// Returns the number of frames run.
uint64_t runLoop(Engine& engine, Backend& backend, std::optional<uint64_t> maxFrames = std::nullopt);

}  // namespace engine
