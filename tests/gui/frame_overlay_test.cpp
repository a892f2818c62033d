// The frame-time overlay on F3, and the frame cap that keeps an idle window from spinning.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/scene.h"
#include "fixture_scene.h"
#include "window_fixture.h"

namespace gui {
namespace {

void pressF3(WindowRun& run) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&e);
    run.step(1);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    run.step(1);
}

// Pixels of the overlay's corner that differ from the same corner without it.
int changedPixels(const engine::sdl::FramePixels& a, const engine::sdl::FramePixels& b, int w, int h) {
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
        }
    return changed;
}

TEST(FrameOverlay, F3ShowsFrameTimesAndDrawCallsAndHidesThemAgain) {
    WindowRun run;
    run.build("fixture", fixture::build);
    run.step(5);
    const engine::sdl::FramePixels without = run.frame();
    EXPECT_FALSE(run.backend().overlayShown());

    pressF3(run);
    ASSERT_TRUE(run.backend().overlayShown());
    run.step(20);
    const engine::sdl::FramePixels with = run.frame();
    if (const char* shots = std::getenv("DEEPLINE_GUI_SHOTS")) {
        std::string error;
        engine::sdl::writePng(std::string(shots) + "/frame_overlay.png", with, error);
    }
    const auto& lines = run.backend().overlayLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(" fps"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" ms median"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" ms worst"), std::string::npos) << lines[2];
    // The fixture scene's boxes, quad and text, and its UI panel, take some draw calls.
    EXPECT_NE(lines[3].find(" draw calls"), std::string::npos) << lines[3];
    EXPECT_GT(std::atoi(lines[3].c_str()), 2) << lines[3];
    // A dark box with light text in the top left corner; the rest of the frame as it was.
    const Rgb corner = pixelAt(with, 4, 4), before = pixelAt(without, 4, 4);
    EXPECT_LE(corner.r + corner.g + corner.b, before.r + before.g + before.b);
    int bright = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x) bright += pixelAt(with, x, y).r > 200 && pixelAt(with, x, y).g > 200;
    EXPECT_GT(bright, 50) << "no text in the overlay";
    EXPECT_EQ(changedPixels(with, without, 1280, 720) - changedPixels(with, without, 250, 110), 0)
        << "the overlay reaches beyond its corner";

    pressF3(run);
    EXPECT_FALSE(run.backend().overlayShown());
    EXPECT_EQ(changedPixels(run.frame(), without, 250, 110), 0);
}

// Xvfb has no vertical sync: the window must still keep to 60 frames a second, unless the cap is lifted.
TEST(FrameCap, WithoutVerticalSyncTheLoopKeepsToTheRefreshRate) {
    unsetenv("DEEPLINE_NO_FRAME_CAP");
    WindowRun run(std::nullopt);
    run.build("empty", [](engine::Scene&) {});
    // Long enough for the window to find out that the display does not wait.
    run.step(40);
    ASSERT_GT(run.backend().frameRateCap(), 0);
    const auto started = std::chrono::steady_clock::now();
    run.step(30);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(seconds, 29.0 / run.backend().frameRateCap());
}

TEST(FrameCap, TheEnvironmentLiftsIt) {
    setenv("DEEPLINE_NO_FRAME_CAP", "1", 1);
    WindowRun run(std::nullopt);
    unsetenv("DEEPLINE_NO_FRAME_CAP");
    run.build("empty", [](engine::Scene&) {});
    run.step(40);
    EXPECT_EQ(run.backend().frameRateCap(), 0);
}

}  // namespace
}  // namespace gui
