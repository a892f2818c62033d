// Real SDL events become the engine's pointer events and key names.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/kit/ui_kit.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_events.h"
#include "fixture_scene.h"
#include "window_fixture.h"

namespace gui {
namespace {

// A press and release at the element's centre, as the player's mouse would make them.
void clickAt(WindowRun& run, const char* path) {
    engine::GameObject* o = run.engine().scenes().activeScene()->findPath(path);
    // ASSERT_NE returns from this helper only, so after a missing path the calling test goes on to
    // its own checks.
    ASSERT_NE(o, nullptr);
    // The size comes from the running app and not from WindowRun's constants, so the point is
    // still right after a test has resized the window.
    const auto& app = run.engine().app();
    const engine::Vec2 at = engine::UiEvents::screenCenterOf(*o, app.screenWidth(), app.screenHeight());
    pushMouse(SDL_MOUSEMOTION, at);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    // The move and the press are handled in this step, before the release is queued, so button
    // down and button up fall in different frames.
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
    // Still 1 from the first click; a press that had reached the button from the empty corner
    // would make it 2.
    EXPECT_EQ(ok, 1);
}

TEST(WindowInput, TheButtonUnderThePointerIsDrawnHighlighted) {
    WindowRun run;
    engine::Scene& scene = run.build("fixture", fixture::build);
    auto& button = content::ui::buttonOf(*scene.findPath(fixture::kButtonPath));
    // Pure green is far from the fixture's normal orange: red has to fall from 255 to under 40 and
    // green to rise from about 127 to over 215, so the normal tint cannot pass the checks below.
    button.colors.highlightedColor = {0.0f, 1.0f, 0.0f, 1.0f};
    const engine::Vec2 at =
        engine::UiEvents::screenCenterOf(*scene.findPath(fixture::kButtonPath), WindowRun::kWidth, WindowRun::kHeight);
    pushMouse(SDL_MOUSEMOTION, at);
    run.step(1);
    // Sampled 60 pixels left of the centre, to read the button's face and not the glyphs of its
    // caption.
    const Rgb p = pixelAt(run.frame(), static_cast<int>(at.x) - 60, static_cast<int>(at.y));
    EXPECT_LT(p.r, 40);
    EXPECT_GT(p.g, 215);
}

// Fills in the type, the press state and the key symbol, but no scancode. SDL_PushEvent copies the
// event into the queue, so the local may go out of scope at once; nothing reacts until the next
// run.step.
void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// Queues the button event directly, without opening a controller or naming one in the event.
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
        // Each key gets an action of its own, such as "actW" for W, so one key's press cannot
        // satisfy the check of another.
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
    // No step follows here: this release waits in the queue and is handled together with the
    // gamepad press below.
    pushKey(SDL_KEYUP, SDLK_ESCAPE);

    input.bind("horn", "Pad.A");
    pushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    run.step(1);
    EXPECT_TRUE(input.actionHeld("horn"));
    pushPad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    run.step(1);
    EXPECT_FALSE(input.actionHeld("horn"));

    // A trigger is a key once pulled past half way; a small jitter at rest presses nothing.
    input.bind("brake", "Pad.LeftTrigger");
    // Each call queues one axis position and runs one frame, so the checks after it see the effect
    // of that position alone.
    auto trigger = [&](Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        e.caxis.value = value;
        SDL_PushEvent(&e);
        run.step(1);
    };
    // SDL's trigger values run from 0 to 32767, so 3000 is about 9%, 30000 about 92% and 12000
    // about 37%. The order matters: 12000 is short of the half way that a press needs, and counts
    // as held only because the pull to 30000 came first.
    trigger(3000);
    EXPECT_FALSE(input.actionHeld("brake"));
    trigger(30000);
    EXPECT_TRUE(input.actionPressed("brake"));
    trigger(12000);  // easing off a little keeps it held
    EXPECT_TRUE(input.actionHeld("brake"));
    trigger(0);
    EXPECT_TRUE(input.actionReleased("brake"));
}

TEST(WindowInput, F11SwitchesFullScreenAndBack) {
    WindowRun run;
    run.build("empty", [](engine::Scene&) {});
    pushKey(SDL_KEYDOWN, SDLK_F11);
    run.step(3);
    EXPECT_TRUE(run.backend().fullscreen());
    // The release goes in ahead of the second press, so that F11 goes down afresh and is not a key
    // still held.
    pushKey(SDL_KEYUP, SDLK_F11);
    pushKey(SDL_KEYDOWN, SDLK_F11);
    run.step(3);
    EXPECT_FALSE(run.backend().fullscreen());
    EXPECT_EQ(run.engine().app().screenWidth(), WindowRun::kWidth);
}

TEST(WindowInput, F12SavesAScreenshotIntoTheDataFolder) {
    WindowRun run;
    run.build("fixture", fixture::build);
    pushKey(SDL_KEYDOWN, SDLK_F12);
    run.step(1);
    pushKey(SDL_KEYUP, SDLK_F12);
    run.step(1);
    const auto folder = run.folder() / "screenshots";
    // This has to be an ASSERT: directory_iterator throws when the folder does not exist.
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int pngs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_GT(entry.file_size(), 1000u);
        EXPECT_TRUE(run.engine().log().contains("Screenshot saved to " + entry.path().string()));
        ++pngs;
    }
    // One press gives one file, although a second frame ran for the release.
    EXPECT_EQ(pngs, 1);
}

// A screenshots folder that is a link out of the data folder is not written to.
TEST(WindowInput, F12DoesNotWriteThroughAScreenshotsFolderThatIsALink) {
    WindowRun run;
    // A sibling of the run's data folder, named after it: a folder called "run" would give
    // "run-outside" next to it.
    const std::filesystem::path outside = run.folder().parent_path() / (run.folder().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    // The link has to stand before F12 is pressed, and the data folder before the link, since
    // creating a link makes no parent folders.
    std::filesystem::create_directory_symlink(outside, run.folder() / "screenshots");
    run.build("fixture", fixture::build);
    pushKey(SDL_KEYDOWN, SDLK_F12);
    run.step(1);
    pushKey(SDL_KEYUP, SDLK_F12);
    run.step(1);
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_TRUE(run.engine().log().contains("Screenshot not saved: " + (run.folder() / "screenshots").string() +
                                            " is a symbolic link"));
    // The target lies outside the run's own folder, so the test removes it itself. The checks
    // above are EXPECTs, which lets a failed one still reach this line.
    std::filesystem::remove_all(outside);
}

// Dragging a slider's handle with the mouse moves its value, and the handle is drawn where the value is.
TEST(WindowInput, ASliderFollowsAMouseDrag) {
    WindowRun run;
    // Set inside the build callback and used straight after it; the scene owns the slider, so the
    // pointer is good only while that scene lives.
    engine::Slider* slider = nullptr;
    run.build("slider", [&](engine::Scene& scene) {
        engine::GameObject& canvas = content::ui::canvas(scene, "Canvas");
        engine::GameObject& o = content::ui::slider(canvas, "volume", {0, 0}, {800, 60}, 0, 10, 0, true);
        slider = o.getComponent<engine::Slider>();
    });
    // Starts outside the slider's range of 0 to 10, so a listener that never ran cannot look like
    // a correct value.
    float seen = -1;
    slider->addListener([&](float v) { seen = v; });
    run.step(1);
    // The slider spans 800 canvas units of 1920 on a 1280 pixel screen: 533 pixels around the centre.
    const float left = WindowRun::kWidth / 2.0f - 800.0f * WindowRun::kWidth / 1920.0f / 2.0f;
    // 800 * 1280 / 1920 is about 533 pixels, and the left end is 640 - 267, about 373.
    const float width = 800.0f * WindowRun::kWidth / 1920.0f;
    const float y = WindowRun::kHeight / 2.0f;
    pushMouse(SDL_MOUSEBUTTONDOWN, {left + 1, y});
    run.step(1);
    // One pixel in is about 0.02 on a range of 10, yet the value must be exactly 0.
    EXPECT_EQ(slider->value(), 0.0f);
    // Seven moves, each a tenth of the track further, are handled in one frame; the last, at about
    // x = 747, decides the value: 0.7 * 10 = 7.
    for (int i = 1; i <= 7; ++i) pushMouse(SDL_MOUSEMOTION, {left + width * 0.1f * static_cast<float>(i), y});
    run.step(1);
    pushMouse(SDL_MOUSEBUTTONUP, {left + width * 0.7f, y});
    run.step(1);
    EXPECT_EQ(slider->value(), 7.0f);
    EXPECT_EQ(seen, 7.0f);
    // The handle (the accent colour) sits at 70% of the track, not at its start.
    const auto& f = run.frame();
    const engine::Color accent = content::ui::palette::kAccent;
    auto isAccent = [&](int x) {
        // The slider's 60 units come to 40 pixels here, so 20 above the middle line is at its top
        // edge, where the handle is looked for.
        const Rgb p = pixelAt(f, x, static_cast<int>(y) - 20);
        return std::abs(p.r - static_cast<int>(accent.r * 255)) < 25 &&
               std::abs(p.g - static_cast<int>(accent.g * 255)) < 25;
    };
    EXPECT_TRUE(isAccent(static_cast<int>(left + width * 0.7f)));
    EXPECT_FALSE(isAccent(static_cast<int>(left + 5)));
}

// A resized window is the screen the UI lays out on and hit-tests against.
TEST(WindowInput, AResizedWindowKeepsTheUiInProportion) {
    WindowRun run;
    engine::Scene& scene = run.build("fixture", fixture::build);
    int ok = 0;
    content::ui::buttonOf(*scene.findPath(fixture::kButtonPath)).addListener([&] { ++ok; });
    SDL_SetWindowSize(run.backend().window(), 960, 540);
    // The new size reaches the app through the window's events, so a few frames run before it is
    // checked.
    run.step(3);
    ASSERT_EQ(run.engine().app().screenWidth(), 960);
    ASSERT_EQ(run.engine().app().screenHeight(), 540);
    const auto& f = run.frame();
    ASSERT_EQ(f.width, 960);
    // The panel's centre moves with the scale: (-560, -300) canvas units at half of 1920x1080.
    const engine::Vec2 panel(480.0f - 560.0f * 0.5f, 270.0f + 300.0f * 0.5f);
    // The point works out at (200, 420): 480 - 280 across and 270 + 150 down. The 300 is added
    // because canvas y grows upwards and screen y downwards.
    const Rgb p = pixelAt(f, static_cast<int>(panel.x), static_cast<int>(panel.y));
    EXPECT_NEAR(p.b, static_cast<int>(fixture::kPanel.b * 255), 10);
    EXPECT_NEAR(p.r, static_cast<int>(fixture::kPanel.r * 255), 10);
    // Hit-testing must use the new size as well: the button is clicked where the 960x540 layout
    // puts it.
    clickAt(run, fixture::kButtonPath);
    EXPECT_EQ(ok, 1);
}

}  // namespace
}  // namespace gui
