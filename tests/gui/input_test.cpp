// Real SDL events become the engine's pointer events and key names.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/kit/ui_kit.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_events.h"
#include "fixture_scene.h"
#include "window_fixture.h"

namespace gui {
namespace {

void pushMouse(Uint32 type, engine::Vec2 at) {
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

// A press and release at the element's centre, as the player's mouse would make them.
void clickAt(WindowRun& run, const char* path) {
    engine::GameObject* o = run.engine().scenes().activeScene()->findPath(path);
    ASSERT_NE(o, nullptr);
    const engine::Vec2 at = engine::UiEvents::screenCenterOf(*o, WindowRun::kWidth, WindowRun::kHeight);
    pushMouse(SDL_MOUSEMOTION, at);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    run.step(1);
    pushMouse(SDL_MOUSEBUTTONUP, at);
    run.step(1);
}

TEST(WindowInput, AClickRunsTheButtonUnderThePointerButNotAnUnusableOne) {
    WindowRun run;
    engine::Scene& scene = run.build("fixture", fixture::build);
    int ok = 0, locked = 0;
    content::ui::buttonOf(*scene.findPath(fixture::kButtonPath)).addListener([&] { ++ok; });
    content::ui::buttonOf(*scene.findPath(fixture::kLockedPath)).addListener([&] { ++locked; });
    run.step(1);

    clickAt(run, fixture::kButtonPath);
    EXPECT_EQ(ok, 1);
    clickAt(run, fixture::kLockedPath);
    EXPECT_EQ(locked, 0);
    // A click on the empty scene takes no button.
    pushMouse(SDL_MOUSEBUTTONDOWN, {1200, 40});
    pushMouse(SDL_MOUSEBUTTONUP, {1200, 40});
    run.step(2);
    EXPECT_EQ(ok, 1);
}

TEST(WindowInput, TheButtonUnderThePointerIsDrawnHighlighted) {
    WindowRun run;
    engine::Scene& scene = run.build("fixture", fixture::build);
    auto& button = content::ui::buttonOf(*scene.findPath(fixture::kButtonPath));
    button.colors.highlightedColor = {0.0f, 1.0f, 0.0f, 1.0f};
    const engine::Vec2 at =
        engine::UiEvents::screenCenterOf(*scene.findPath(fixture::kButtonPath), WindowRun::kWidth, WindowRun::kHeight);
    // The X server's own pointer would move the hover back: put that pointer there.
    SDL_WarpMouseInWindow(run.backend().window(), static_cast<int>(at.x), static_cast<int>(at.y));
    run.step(2);
    const Rgb p = pixelAt(run.frame(), static_cast<int>(at.x) - 60, static_cast<int>(at.y));
    EXPECT_LT(p.r, 40);
    EXPECT_GT(p.g, 215);
}

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void pushPad(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST(WindowInput, KeysAndGamepadButtonsReachTheirActions) {
    WindowRun run;
    run.build("empty", [](engine::Scene&) {});
    auto& input = run.engine().input();
    struct Case {
        const char* key;
        SDL_Keycode sdl;
    };
    const Case keys[] = {{"W", SDLK_w},           {"Up", SDLK_UP}, {"Space", SDLK_SPACE},
                         {"Return", SDLK_RETURN}, {"1", SDLK_1},   {"H", SDLK_h}};
    for (const auto& c : keys) {
        SCOPED_TRACE(c.key);
        input.bind(std::string("act") + c.key, c.key);
        pushKey(SDL_KEYDOWN, c.sdl);
        run.step(1);
        EXPECT_TRUE(input.actionPressed(std::string("act") + c.key));
        pushKey(SDL_KEYUP, c.sdl);
        run.step(1);
        EXPECT_TRUE(input.actionReleased(std::string("act") + c.key));
    }

    // Escape is "back" without any binding of the game's.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    run.step(1);
    EXPECT_TRUE(input.actionPressed("back"));
    pushKey(SDL_KEYUP, SDLK_ESCAPE);

    input.bind("horn", "Pad.A");
    pushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    run.step(1);
    EXPECT_TRUE(input.actionHeld("horn"));
    pushPad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    run.step(1);
    EXPECT_FALSE(input.actionHeld("horn"));
}

TEST(WindowInput, F12SavesAScreenshotIntoTheDataFolder) {
    WindowRun run;
    run.build("fixture", fixture::build);
    pushKey(SDL_KEYDOWN, SDLK_F12);
    run.step(1);
    pushKey(SDL_KEYUP, SDLK_F12);
    run.step(1);
    const auto folder = run.folder() / "screenshots";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int pngs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_GT(entry.file_size(), 1000u);
        EXPECT_TRUE(run.engine().log().contains("Screenshot saved to " + entry.path().string()));
        ++pngs;
    }
    EXPECT_EQ(pngs, 1);
}

}  // namespace
}  // namespace gui
