// Window, context, events and the frame's presentation.
#include "engine/backend/sdl/sdl_backend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/backend/sdl/audio_out.h"
#include "engine/backend/sdl/font_atlas.h"
#include "engine/backend/sdl/gpu_cache.h"
#include "engine/backend/sdl/key_names.h"
#include "engine/backend/sdl/render_targets.h"
#include "engine/backend/sdl/scene_renderer.h"
#include "engine/backend/sdl/sdl_capture_device.h"
#include "engine/backend/sdl/ui_renderer.h"
#include "engine/core/engine.h"
#include "engine/platform/safe_file.h"

namespace engine::sdl {

namespace {
// Puts the engine's frames on screen through SDL and OpenGL and feeds player input back to it. The
// constructor builds window, context, renderers and sound in the order they depend on each other,
// and the destructor undoes that. In the loop, pollEvents turns SDL events into key names and
// pointer calls, frameTime measures and paces the frame, and present draws, feeds the sound, swaps
// and records statistics. The frame counter is shared: renderFrame raises it, and frameTime takes
// zero to mean that nothing has been drawn yet.
constexpr Sint16 kTriggerDown = 16000, kTriggerUp = 8000;  // hysteresis so a resting trigger does not flicker
// The counter is raised before the test, so the first sweep comes with frame 120, about every two
// seconds at 60 frames a second.
constexpr int kSweepEveryFrames = 120;
}  // namespace

// A constructor that throws never gets its destructor run, so the failure paths from the window
// onwards call releaseWindow themselves before throwing.
SdlBackend::SdlBackend(Engine& engine, const WindowSettings& settings) : engine_(engine), settings_(settings) {
    // Must come before SDL_Init, which would otherwise install its own handlers and turn an
    // interrupt into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        throw StartupError(std::string("Unable to open a window (") + SDL_GetError() +
                           "): start the game from a desktop session, or run it with --headless");
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, settings.width), std::max(1, settings.height), flags);
    if (!window_) {
        // Copied before releaseWindow, because the SDL calls made there may replace the message
        // that SDL_GetError points to.
        const std::string why = SDL_GetError();
        releaseWindow();
        throw StartupError(
            "Unable to create OpenGL 3.3 context: install Mesa (libgl1-mesa-dri) or update the driver (" + why + ")");
    }
    context_ = SDL_GL_CreateContext(window_);
    // The version is major times ten plus minor, so 3.3 is 33, and a driver giving 31 is reported
    // as "3.1". It can be asked only with a current context, hence the null test first.
    if (!context_ || epoxy_gl_version() < 33) {
        const std::string why = context_ ? "the driver offers OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                                               std::to_string(epoxy_gl_version() % 10)
                                         : std::string(SDL_GetError());
        releaseWindow();
        throw StartupError(
            "Unable to create OpenGL 3.3 context: install Mesa (libgl1-mesa-dri) or update the driver (" + why + ")");
    }
    // On a software renderer multisampling costs more than the rest of the frame together, and
    // drawing at a reduced scale costs more than it saves.
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null; the empty name then matches none of the software renderers, and
    // the driver is treated as hardware.
    const std::string renderer = rendererName ? rendererName : "";
    softwareRenderer_ = renderer.find("llvmpipe") != std::string::npos ||
                        renderer.find("softpipe") != std::string::npos ||
                        renderer.find("Software") != std::string::npos;
    if (softwareRenderer_)
        engine.log().write(
            "Drawing with the software renderer (" + renderer +
            "): multisampling is off, the render scale is full and only the highest quality levels light per "
            "pixel; a graphics driver gives smoother edges and light.");
    // A fixed frame time is for runs as fast as possible; otherwise keep to the display.
    vsync_ = !settings.fixedFrameTime && SDL_GL_SetSwapInterval(1) == 0;
    // With a fixed frame time the condition above stops before asking for vertical sync, so the
    // interval is set to 0 explicitly instead of relying on the driver's default.
    if (settings.fixedFrameTime) SDL_GL_SetSwapInterval(0);
    SDL_DisplayMode mode{};
    // A failed display lookup gives a negative index, which becomes display 0. A refresh rate of 0
    // means unknown and leaves the fallback of 60.
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 && mode.refresh_rate > 0)
        refreshRate_ = mode.refresh_rate;
    const char* uncapped = std::getenv("DEEPLINE_NO_FRAME_CAP");
    // Unset, empty and "0" all leave the cap in place; any other value, such as "1", lifts it.
    const bool capLifted = uncapped && *uncapped && std::string(uncapped) != "0";
    // In seconds: 60 Hz gives about 0.0167. Left at 0, it makes keepToFrameRate return at once.
    if (settings.frameCap && !capLifted && !settings.fixedFrameTime) capPeriod_ = 1.0 / refreshRate_;
    // Trusted until the frames show otherwise.
    displayPaces_ = vsync_;
    try {
        // The atlas and the cache come first because both renderers are built from them, and all
        // of these need the context to be current.
        atlas_ = std::make_unique<FontAtlas>();
        cache_ = std::make_unique<GpuCache>();
        scene_ = std::make_unique<SceneRenderer>(*cache_, *atlas_);
        scene_->setSoftwareRenderer(softwareRenderer_);
        ui_ = std::make_unique<UiRenderer>(*cache_, *atlas_);
        targets_ = std::make_unique<RenderTargets>();
    } catch (const std::exception& e) {
        releaseWindow();
        throw StartupError(e.what());
    }

    audio_ = std::make_unique<AudioOut>(engine.log());
    // Failing to open a sound device does not stop the start; the game then runs with keepRendered
    // off.
    engine.mixer().keepRendered = audio_->open();
    engine.microphone().setDevice(std::make_unique<SdlCaptureDevice>(engine.log()));
    engine.app().setUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    engine.app().setKeepAwakeHandler([](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    engine.input().bind("back", "Escape");
    // A pad sends its button and axis events only once it is opened. Joysticks without a
    // controller mapping are passed over.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    updateScreenSize(engine);
    // The starting point for the first measurement in frameTime.
    lastTicks_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    // The engine outlives the window: take back everything that points into SDL.
    engine_.microphone().setDevice(std::make_unique<FedCaptureDevice>());
    engine_.app().setUrlOpener(nullptr);
    engine_.app().setKeepAwakeHandler(nullptr);
    engine_.mixer().keepRendered = false;
    // The sound device goes before releaseWindow, which ends by shutting down SDL as a whole.
    audio_.reset();
    releaseWindow();
}

void SdlBackend::releaseWindow() {
    // The renderers hold GL objects: they go while their context is still there.
    targets_.reset();
    // Reverse of the order of creation: the UI and scene renderers go before the cache and the
    // atlas they use.
    ui_.reset();
    scene_.reset();
    cache_.reset();
    atlas_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

// The size is in window units, the same ones mouse events use; renderFrame asks for the drawable
// size in pixels separately. A side of 0 is passed on as 1.
void SdlBackend::updateScreenSize(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    engine.app().setScreenSize(std::max(1, w), std::max(1, h));
}

bool SdlBackend::fullscreen() const {
    // The desktop flag includes the plain fullscreen bit, so the result is nonzero for either kind
    // of fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A rebuilt window takes the quality level's waiting changes.
    engine_.quality().clearExpensivePending();
    updateScreenSize(engine_);
}

std::filesystem::path SdlBackend::nextScreenshotPath() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path folder = engine_.dataFolder() / "screenshots";
    std::filesystem::path file = folder / ("deepline-" + std::string(stamp) + ".png");
    std::error_code ec;
    // The stamp is only exact to the second, so a second shot within it gets "-2", the next "-3".
    // The link itself is examined, so even a link that leads nowhere counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(file, ec)); ++n)
        file = folder / ("deepline-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

void SdlBackend::saveScreenshotOnKey(Engine& engine) {
    // The folder is the game's own: a link in its place is not followed out of the data folder.
    if (const std::string problem = prepareOwnFolder(engine.dataFolder() / "screenshots"); !problem.empty()) {
        engine.log().write("Screenshot not saved: " + problem + ".");
        return;
    }
    // This only stores the path; the file is written by the next renderFrame.
    requestScreenshot(nextScreenshotPath());
}

void SdlBackend::handleKey(Engine& engine, const SDL_KeyboardEvent& e) {
    // Held keys repeat their down event, which would flip fullscreen and the overlay back and
    // forth.
    if (e.repeat) return;
    const std::string name = keyName(e.keysym.sym);
    if (name.empty()) return;
    if (e.type == SDL_KEYDOWN) {
        if (e.keysym.sym == SDLK_F11) setFullscreen(!fullscreen());
        if (e.keysym.sym == SDLK_F12) saveScreenshotOnKey(engine);
        if (e.keysym.sym == SDLK_F3) overlayShown_ = !overlayShown_;
        // The function keys handled above also reach the game as ordinary keys.
        engine.input().keyDown(name);
    } else {
        engine.input().keyUp(name);
    }
}

// Returns false as soon as a quit event is met, leaving the events behind it in the queue.
bool SdlBackend::pollEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine.quality().clearExpensivePending();
                    updateScreenSize(engine);
                }
                // The release of a key held while focus leaves goes to another window, so without
                // this the key would stay down.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.input().releaseAll();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(engine, e.key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    engine.ui().pointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    engine.ui().pointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                engine.ui().pointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_AUDIODEVICEREMOVED:
                // Capture devices are skipped: audio_ plays sound and has no part in the
                // microphone.
                if (!e.adevice.iscapture) audio_->deviceRemoved(e.adevice.which);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // Here the event carries a device index, while on removal it carries an instance
                // id, which is why the other case looks the pad up first.
                SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
                    SDL_GameControllerClose(pad);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const std::string name = padButtonName(e.cbutton.button);
                if (name.empty()) break;
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    engine.input().keyDown(name);
                else
                    engine.input().keyUp(name);
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                const std::string name = padTriggerName(e.caxis.axis);
                if (name.empty()) break;
                // The two thresholds keep a state between them: a trigger rising to 17000 goes
                // down, easing back to 12000 stays down, and falling to 7000 goes up. Slot 0 is
                // the left trigger.
                bool& down = triggerDown_[e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1];
                if (!down && e.caxis.value > kTriggerDown) {
                    down = true;
                    engine.input().keyDown(name);
                } else if (down && e.caxis.value < kTriggerUp) {
                    down = false;
                    engine.input().keyUp(name);
                }
                break;
            }
            default:
                break;
        }
    }
    // Repeated on every poll, so the engine's size is current even when no size event came.
    updateScreenSize(engine);
    return true;
}

// Works in two phases. While the display is believed to pace the loop, it only collects frame
// times and judges them; once that belief fails, it is not taken up again, and each call sleeps
// until the next planned start.
void SdlBackend::keepToFrameRate(double elapsed) {
    if (capPeriod_ <= 0.0) return;
    if (displayPaces_) {
        // A display that really waits for its refresh gives frames of about its period; one that
        // returns at once gives much shorter ones, and then the loop rests by itself.
        recentIntervals_.push_back(elapsed);
        if (recentIntervals_.size() < 32) return;
        // Only the middle value has to be in place, so a full sort is not needed. The median keeps
        // a few stalls or very short frames from deciding the matter.
        std::nth_element(recentIntervals_.begin(), recentIntervals_.begin() + 16, recentIntervals_.end());
        const double median = recentIntervals_[16];
        recentIntervals_.clear();
        // At 60 Hz the period is 16.7 ms and the limit 12.5 ms: a median of 16.6 ms keeps trusting
        // the display and a new group of 32 begins, while 1 ms ends the trust.
        if (median >= 0.75 * capPeriod_) return;
        displayPaces_ = false;
        engine_.log().write("The display does not wait for its refresh: the game keeps to " +
                            std::to_string(refreshRate_) + " frames a second by itself.");
    }
    const auto now = std::chrono::steady_clock::now();
    const auto period =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(capPeriod_));
    // A frame that ran late starts the count again instead of hurrying the ones after it.
    if (now > nextFrameStart_ + period) {
        // The first call normally lands here too, since nextFrameStart_ begins at the clock's
        // epoch.
        nextFrameStart_ = now + period;
        return;
    }
    if (now < nextFrameStart_) std::this_thread::sleep_until(nextFrameStart_);
    // Counted from the planned start, not from now, so waking 2 ms late does not push back later
    // frames and the average rate holds.
    nextFrameStart_ += period;
}

// A fixed frame time returns before any measuring or pacing. The first frame reports 1/60, because
// the time since construction would include loading.
float SdlBackend::frameTime() {
    if (settings_.fixedFrameTime) return *settings_.fixedFrameTime;
    const auto ticksToSeconds = [](Uint64 ticks) {
        return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
    };
    Uint64 now = SDL_GetPerformanceCounter();
    if (frames_ > 0) {
        keepToFrameRate(ticksToSeconds(now - lastTicks_));
        // Read again after the possible sleep, so the wait counts as part of this frame and not of
        // the next.
        now = SDL_GetPerformanceCounter();
    }
    const double elapsed = ticksToSeconds(now - lastTicks_);
    lastTicks_ = now;
    if (frames_ == 0) return 1.0f / 60.0f;
    // A stall of two seconds is reported as 0.1, so the game falls behind the wall clock instead
    // of taking one huge step.
    return std::clamp(static_cast<float>(elapsed), 0.0f, kMaxFrameTime);
}

// Must run before the buffers are swapped, since the back buffer's content is undefined
// afterwards.
FramePixels SdlBackend::readPixels(int width, int height) const {
    FramePixels f;
    f.width = width;
    f.height = height;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    f.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // OpenGL delivers the bottom row first and images start at the top: with a height of 3, row 0
    // is taken from row 2 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row), row,
                    f.rgba.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * row));
    // Blending can leave any alpha in the window's buffer, which would make parts of a saved
    // picture see-through.
    for (size_t i = 3; i < f.rgba.size(); i += 4) f.rgba[i] = 255;
    return f;
}

void SdlBackend::renderFrame(Engine& engine) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    dw = std::max(1, dw), dh = std::max(1, dh);
    atlas_->beginFrame();
    // Without real-time reflections a cube map is drawn once and then kept.
    const bool realtimeReflections =
        engine.quality().current().realtimeReflections && engine.quality().realtimeReflectionProbes;
    // Cube maps are drawn before the scene, so surfaces can reflect them in this same frame.
    for (const auto& request : engine.renderRequests().take())
        if (realtimeReflections || !scene_->hasCubemap(request.target)) scene_->renderCubemap(engine, request);

    // appliedSamples_ starts at -1, so the first frame takes the preset's sample count. Later, a
    // pending change holds the old count back, while the render scale follows the preset at once.
    const QualityPreset& preset = engine.quality().current();
    // Multisampling changes wait for a window rebuild unless the level was applied at once.
    if (appliedSamples_ < 0 || !engine.quality().expensiveChangesPending()) appliedSamples_ = preset.multisampling;
    if (softwareRenderer_) appliedSamples_ = 0;
    // Stretching a smaller picture costs a software renderer more than drawing it at full size.
    targets_->begin(dw, dh, softwareRenderer_ ? 1.0f : preset.renderScale, appliedSamples_);
    // A veil the UI draws over the whole screen darkens the 3D pass as it is drawn.
    const float keep = ui_->findVeil(engine, engine.app().screenWidth(), engine.app().screenHeight());
    scene_->render(engine, targets_->width(), targets_->height(), keep);
    targets_->finish();
    // Drawn after the targets are finished and at the full drawable size, so a reduced render
    // scale does not blur text. Layout uses window units, and the last two arguments give the
    // pixels.
    ui_->render(engine, engine.app().screenWidth(), engine.app().screenHeight(), dw, dh);
    if (overlayShown_)
        ui_->renderOverlay(overlayLines_, engine.app().screenWidth(), engine.app().screenHeight(), dw, dh);

    // Read after the overlay, which therefore appears in screenshots when shown. A screenshot also
    // replaces the frame kept for capturedFrame.
    if (captureNext_ || screenshotFile_) {
        captured_ = readPixels(dw, dh);
        captureNext_ = false;
    }
    if (screenshotFile_) {
        std::string error;
        screenshotSaved_ = writePng(*screenshotFile_, captured_, error);
        engine.log().write(screenshotSaved_ ? "Screenshot saved to " + screenshotFile_->string()
                                            : "Screenshot not saved: " + error);
        // Cleared even when writing failed, so one request gives one attempt.
        screenshotFile_.reset();
    }
    if (++frames_ % kSweepEveryFrames == 0) cache_->sweep();
    // A driver error is a fault of ours: say so once per kind, not every frame.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        // OpenGL can hold several errors at once, so the loop reads until none is left. insert
        // reports true only for a code not seen before; a repeated 0x0502 is logged once.
        if (reportedGlErrors_.insert(error).second) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%04X", error);
            engine.log().write(std::string("OpenGL error ") + code + " while drawing frame " + std::to_string(frames_));
        }
    }
}

// The sound is fed before the swap because the swap may block until the display refreshes.
// Recording comes last, so the interval covers that wait.
void SdlBackend::present(Engine& engine) {
    renderFrame(engine);
    audio_->feed(engine);
    SDL_GL_SwapWindow(window_);
    recordFrame();
}

void SdlBackend::recordFrame() {
    const auto now = std::chrono::steady_clock::now();
    // A default time point means there is no earlier frame to measure from; the first call only
    // sets the starting time.
    const bool first = lastPresent_ == std::chrono::steady_clock::time_point{};
    const double interval = std::chrono::duration<double>(now - lastPresent_).count();
    lastPresent_ = now;
    if (first) return;
    // Every later frame enters the statistics, even when the overlay is hidden or its text is not
    // due for an update.
    frameStats_.record(std::chrono::duration<double>(now.time_since_epoch()).count(), interval,
                       drawCalls() + uiDrawCalls());
    // Four times a second: numbers that change every frame cannot be read.
    if (now - overlayUpdated_ < std::chrono::milliseconds(250)) return;
    overlayUpdated_ = now;
    const FrameStats::Summary s = frameStats_.summary();
    char fps[32], median[32], worst[32], calls[32];
    std::snprintf(fps, sizeof fps, "%.0f fps", s.framesPerSecond);
    std::snprintf(median, sizeof median, "%.1f ms median", s.medianMs);
    std::snprintf(worst, sizeof worst, "%.1f ms worst", s.worstMs);
    std::snprintf(calls, sizeof calls, "%d draw calls", s.drawCalls);
    overlayLines_ = {fps, median, worst, calls};
}

bool SdlBackend::audioOpen() const {
    // The null test covers the time before the sound is created and after the destructor drops it.
    return audio_ && audio_->open();
}

void SdlBackend::drainAudio(float maxSeconds) {
    audio_->drain(maxSeconds);
}

int SdlBackend::drawCalls() const {
    return scene_->drawCalls();
}

void SdlBackend::setCountPixels(bool on) {
    scene_->setCountPixels(on);
    ui_->setCountPixels(on);
}

std::vector<PassPixels> SdlBackend::passPixels() const {
    // A copy, so the UI's passes can be appended: cameras come first, then canvases.
    std::vector<PassPixels> all = scene_->passPixels();
    all.insert(all.end(), ui_->passPixels().begin(), ui_->passPixels().end());
    return all;
}

uint64_t SdlBackend::trianglesDrawn() const {
    return scene_->trianglesDrawn();
}

int SdlBackend::uiDrawCalls() const {
    return ui_->drawCalls();
}

int SdlBackend::uiElementsDrawn() const {
    return ui_->elementsDrawn();
}

bool SdlBackend::cubemapDrawn(const CubemapPtr& cubemap) const {
    // The same test by which renderFrame leaves out a cube map already drawn when real-time
    // reflections are off.
    return scene_->hasCubemap(cubemap);
}

}  // namespace engine::sdl
