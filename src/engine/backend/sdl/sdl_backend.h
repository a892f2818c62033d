// The window backend: an SDL2 window with an OpenGL 3.3 core context that shows
// the engine's scenes and UI, turns mouse, keyboard and gamepad input into the
// engine's pointer events and key names, plays the mixer's sound and connects
// the microphone.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/png_writer.h"
#include "engine/core/backend.h"

namespace engine::sdl {

class AudioOut;
class FontAtlas;
class GpuCache;
class SceneRenderer;
class UiRenderer;
class RenderTargets;

// A failure that stops the game from starting; the message names the fix.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // A fixed frame time (deterministic runs); measured wall-clock time otherwise.
    std::optional<float> fixedFrameTime;
    bool hidden = false;
    std::string title = "Deepline";
};

class SdlBackend : public Backend {
public:
    // The longest frame the game is told about, so a stall does not jump the world ahead.
    static constexpr float kMaxFrameTime = 0.1f;
    // The shortest frame when the display does not pace the loop (about 240 frames a second).
    static constexpr double kMinFrameTime = 1.0 / 240.0;

    // Opens the window, the context, the fonts and the sound; throws StartupError.
    SdlBackend(Engine& engine, const WindowSettings& settings);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pollEvents(Engine& engine) override;
    float frameTime() override;
    void present(Engine& engine) override;

    // Saves the next presented frame as a PNG and logs its path.
    void requestScreenshot(const std::filesystem::path& file) { screenshotFile_ = file; }
    // The screenshot F12 takes: a new file in <data folder>/screenshots/.
    std::filesystem::path nextScreenshotPath() const;
    // Whether the last requested screenshot was written.
    bool lastScreenshotSaved() const { return screenshotSaved_; }
    // Keeps the pixels of the next presented frame (tests read them).
    void requestCapture() { captureNext_ = true; }
    const FramePixels& capturedFrame() const { return captured_; }

    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    SDL_Window* window() const { return window_; }
    bool audioOpen() const;
    // Waits until queued sound has played (tests read the sound device's output).
    void drainAudio(float maxSeconds);

    // What the last frame drew (benchmarks read it).
    int drawCalls() const;
    int uiElementsDrawn() const;

private:
    // The renderers, the GL context, the window and SDL itself, in that order; what was never made is skipped.
    void releaseWindow();
    void renderFrame(Engine& engine);
    FramePixels readPixels(int width, int height) const;
    void handleKey(Engine& engine, const SDL_KeyboardEvent& e);
    void updateScreenSize(Engine& engine);

    Engine& engine_;
    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<FontAtlas> atlas_;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<RenderTargets> targets_;
    std::unique_ptr<AudioOut> audio_;
    Uint64 lastTicks_ = 0;
    uint64_t frames_ = 0;
    std::optional<std::filesystem::path> screenshotFile_;
    bool screenshotSaved_ = false;
    bool captureNext_ = false;
    FramePixels captured_;
    bool triggerDown_[2] = {false, false};
    int appliedSamples_ = -1;
    bool softwareRenderer_ = false;
    bool vsync_ = false;
    std::set<unsigned> reportedGlErrors_;
};

}  // namespace engine::sdl
