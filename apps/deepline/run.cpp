// Running the loop on the headless backend or in the window.
#include "run.h"

#include <iostream>

#include "autopilot_main.h"
#include "engine/backend/headless/headless_backend.h"
#ifdef DEEPLINE_HAS_WINDOW
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace deepline {

// Drives the engine's loop on the chosen backend and turns the way it ended into an exit code. The
// window variants build an SDL backend from the options and report a failed start as exit code 1.
// In a build without the window, the same two functions pass on to their headless counterparts, so
// callers need no conditions of their own.
int runHeadless(engine::Engine& engine, const Options& options) {
    engine::HeadlessBackend backend;
    const uint64_t frames = engine::runLoop(engine, backend, options.frames);
    std::cout << "Ran " << frames << " frames headless; the scene at the end was \""
              << engine.scenes().activeScene()->name() << "\".\n";
    return 0;
}

#ifdef DEEPLINE_HAS_WINDOW
namespace {
engine::sdl::WindowSettings windowSettings(const Options& options) {
    engine::sdl::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.fullscreen = options.fullscreen;
    settings.fixedFrameTime = options.fixedDt;
    return settings;
}
}  // namespace

// The backend is built inside the try because its startup is what may fail; other exceptions are
// not handled here.
int runAutopilotWindow(engine::Engine& engine, const Options& options) {
    try {
        engine::sdl::SdlBackend backend(engine, windowSettings(options));
        return runAutopilot(engine, backend, options);
    } catch (const engine::sdl::StartupError& e) {
        std::cerr << "deepline: " << e.what() << "\n";
        return 1;
    }
}

int runWindow(engine::Engine& engine, const Options& options) {
    try {
        engine::sdl::SdlBackend backend(engine, windowSettings(options));
        // From here on the frame count is read without a check: parseOptions refuses --screenshot
        // without --frames, and refuses 0 frames.
        if (!options.screenshot) {
            engine::runLoop(engine, backend, options.frames);
            return 0;
        }
        // The last of the frames is the one saved.
        const uint64_t before = *options.frames - 1;
        // With --frames 100 this runs 99 frames, leaving the last for the picture. A smaller count
        // returned means the game ended early, so there is no such frame to save.
        if (engine::runLoop(engine, backend, before) < before) {
            std::cerr << "deepline: the game ended before frame " << *options.frames << "; no screenshot taken\n";
            return 1;
        }
        // The request has to be made before the final frame runs, and whether it was saved can be
        // asked only after that frame.
        backend.requestScreenshot(*options.screenshot);
        engine::runLoop(engine, backend, 1);
        if (!backend.lastScreenshotSaved()) {
            std::cerr << "deepline: the screenshot could not be saved (see the log)\n";
            return 1;
        }
        std::cout << "Saved frame " << *options.frames << " to " << options.screenshot->string() << "\n";
        return 0;
    } catch (const engine::sdl::StartupError& e) {
        std::cerr << "deepline: " << e.what() << "\n";
        return 1;
    }
}
#else
int runWindow(engine::Engine& engine, const Options& options) {
    return runHeadless(engine, options);
}

int runAutopilotWindow(engine::Engine& engine, const Options& options) {
    return runAutopilotHeadless(engine, options);
}
#endif

}  // namespace deepline
