// The main loop shared by every backend.
#include "engine/core/backend.h"

#include "engine/core/engine.h"

namespace engine {

// Polls events before each frame, so a close or quit request ends the loop without another frame;
// a maxFrames of 0 returns without polling.
uint64_t runLoop(Engine& engine, Backend& backend, std::optional<uint64_t> maxFrames) {
    uint64_t frames = 0;
    while (!maxFrames || frames < *maxFrames) {
        if (!backend.pollEvents(engine) || engine.app().quitRequested()) break;
        engine.frame(backend.frameTime());
        backend.present(engine);
        ++frames;
    }
    return frames;
}

}  // namespace engine
