// The GUI test window.
#include "window_fixture.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/backend.h"

namespace gui {

// Ties an engine and a hidden SDL window together, so that a test can build a scene, queue mouse
// events, step frames and read pixels back. The engine is made first, because the backend is built
// on a reference to it. What pushMouse queues waits in SDL until step or frame runs the loop.
WindowRun::WindowRun(std::optional<float> fixedFrameTime) : folder_("deepline-gui") {
    engine_ = std::make_unique<engine::Engine>(folder_.path());
    engine_->log().setEcho(std::getenv("DEEPLINE_LOG_ECHO") != nullptr);
    engine_->log().setVerbose(true);
    engine::sdl::WindowSettings s;
    s.width = kWidth;
    s.height = kHeight;
    s.fixedFrameTime = fixedFrameTime;
    // Hidden, so that the X server's own pointer and other tests' windows never reach it.
    s.hidden = true;
    backend_ = std::make_unique<engine::sdl::SdlBackend>(*engine_, s);
}

WindowRun::~WindowRun() {
    // The backend was given the engine by reference, so it goes first; folder_, a member, outlives
    // both.
    backend_.reset();
    engine_.reset();
}

engine::Scene& WindowRun::build(const std::string& name, const std::function<void(engine::Scene&)>& builder) {
    engine_->scenes().registerScene(name, builder);
    return engine_->scenes().loadSceneNow(name);
}

void WindowRun::step(int frames) {
    engine::runLoop(*engine_, *backend_, static_cast<uint64_t>(frames));
}

const engine::sdl::FramePixels& WindowRun::frame() {
    // Asked for before the step, so that the one frame run here is the one captured.
    backend_->requestCapture();
    step(1);
    return backend_->capturedFrame();
}

engine::Vec2 WindowRun::project(const engine::Vec3& world, const engine::Vec3& eye, float fovDegrees) {
    const engine::Vec3 v = world - eye;
    const float f = 1.0f / std::tan(fovDegrees * 0.5f * 3.14159265f / 180.0f);
    const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
    // Needs v.z above zero. With 90 degrees, f is 1: a point at (1, 1, 2) from the eye gives
    // 0.28125 and 0.5, so pixel (820, 180), y counted downwards.
    const float ndcX = v.x * f / aspect / v.z, ndcY = v.y * f / v.z;
    return {(ndcX * 0.5f + 0.5f) * kWidth, (0.5f - ndcY * 0.5f) * kHeight};
}

void pushMouse(uint32_t type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(at.x);
        e.motion.y = static_cast<Sint32>(at.y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
    }
    SDL_PushEvent(&e);
}

Rgb pixelAt(const engine::sdl::FramePixels& f, int x, int y) {
    const uint8_t* p = f.at(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace gui
