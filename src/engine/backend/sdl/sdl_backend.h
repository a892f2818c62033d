// The window backend: an SDL2 window with an OpenGL 3.3 core context that shows
// the engine's scenes and UI, turns mouse, keyboard and gamepad input into the
// engine's pointer events and key names, plays the mixer's sound and connects
// the microphone.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl/pixel_counter.h"
#include "engine/backend/sdl/png_writer.h"
#include "engine/core/backend.h"
#include "engine/core/frame_stats.h"
#include "engine/render/texture.h"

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
    // Keeps the loop to the display's refresh rate (else 60 a second) when the display gives no
    // vertical sync; benchmarks lift it, and so does DEEPLINE_NO_FRAME_CAP=1 in the environment.
    // A fixed frame time always runs as fast as it can.
    bool frameCap = true;
};

class SdlBackend : public Backend {
public:
    // The longest frame the game is told about, so a stall does not jump the world ahead.
    static constexpr float kMaxFrameTime = 0.1f;
    // The frame rate kept when the display reports no refresh rate.
    static constexpr int kFallbackRefreshRate = 60;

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
    // F12: a screenshot into the data folder's "screenshots" folder.
    void saveScreenshotOnKey(Engine& engine);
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

    // The frame rate the loop keeps to itself; 0 when the display paces it or nothing caps it.
    int frameRateCap() const { return displayPaces_ || capPeriod_ <= 0.0 ? 0 : refreshRate_; }

    // The frame-time overlay (F3): frames a second, the median and worst frame time of the last
    // second, and the draw calls of the last frame.
    void setOverlayShown(bool shown) { overlayShown_ = shown; }
    bool overlayShown() const { return overlayShown_; }
    const std::vector<std::string>& overlayLines() const { return overlayLines_; }

    // What the last frame drew (benchmarks read it): the 3D view's draw calls, and the UI's.
    int drawCalls() const;
    int uiDrawCalls() const;
    uint64_t trianglesDrawn() const;
    // The pixels each camera and each canvas shaded in the last frame, once counting is on.
    void setCountPixels(bool on);
    std::vector<PassPixels> passPixels() const;
    int uiElementsDrawn() const;
    // Whether the cube map's faces have been drawn (only a cube map that a surface reflects is).
    bool cubemapDrawn(const CubemapPtr& cubemap) const;

private:
    // The renderers, the GL context, the window and SDL itself, in that order; what was never made is skipped.
    void releaseWindow();
    void renderFrame(Engine& engine);
    FramePixels readPixels(int width, int height) const;
    void handleKey(Engine& engine, const SDL_KeyboardEvent& e);
    void updateScreenSize(Engine& engine);
    void keepToFrameRate(double elapsed);
    void recordFrame();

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
    // The cap: the display's frame period, whether its vertical sync really paces the loop (a
    // virtual display accepts the swap interval and still returns at once), and the next frame's start.
    int refreshRate_ = kFallbackRefreshRate;
    double capPeriod_ = 0.0;
    bool displayPaces_ = false;
    std::vector<double> recentIntervals_;
    std::chrono::steady_clock::time_point nextFrameStart_{};
    std::set<unsigned> reportedGlErrors_;
    FrameStats frameStats_;
    bool overlayShown_ = false;
    std::vector<std::string> overlayLines_;
    std::chrono::steady_clock::time_point lastPresent_{}, overlayUpdated_{};
};

}  // namespace engine::sdl
