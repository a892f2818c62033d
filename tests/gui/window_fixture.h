// A real window under Xvfb for the GUI tests: an engine with its own temporary
// data folder, the SDL backend at a fixed frame time, and readable frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"

namespace gui {

class WindowRun {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    // A fixed frame time unless none is given: then the window keeps to the clock and its frame cap.
    explicit WindowRun(std::optional<float> fixedFrameTime = 1.0f / 60.0f);
    ~WindowRun();

    engine::Engine& engine() { return *engine_; }
    engine::sdl::SdlBackend& backend() { return *backend_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    engine::Scene& build(const std::string& name, const std::function<void(engine::Scene&)>& builder);
    // Runs frames through the real loop (events, frame, present).
    void step(int frames = 1);
    // Runs one frame and returns its pixels.
    const engine::sdl::FramePixels& frame();
    // Where a world point appears on the screen, for a camera at eye looking along +z with fov degrees.
    static engine::Vec2 project(const engine::Vec3& world, const engine::Vec3& eye, float fovDegrees);

private:
    engine::TempFolder folder_;  // removed after the engine
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::SdlBackend> backend_;
};

// A left-button mouse event at a window point, queued for SDL as the X server would send it: the
// type is SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP.
void pushMouse(uint32_t sdlEventType, engine::Vec2 at);

// Red, green and blue channels of a pixel, 0..255.
struct Rgb {
    int r, g, b;
};
Rgb pixelAt(const engine::sdl::FramePixels& f, int x, int y);

}  // namespace gui
