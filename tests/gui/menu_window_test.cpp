// The main menu in the real window, as a player meets it: its first frame, a click soon after it
// appears, and the way back to it from a finished run (the result, its details and back, OK), clicked
// with the mouse.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "content/game_scenes.h"
#include "content/general/line/line_layout.h"
#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"
#include "engine/render/png_file.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_events.h"
#include "game/depot/control_angar.h"
#include "game/driving/final_result.h"
#include "game/frontend/lesson_offer.h"
#include "game/frontend/menu.h"
#include "game/review/run_review_page.h"
#include "game/shared/process_values.h"
#include "window_fixture.h"

namespace gui {
namespace {

engine::Vec2 centreOf(WindowRun& run, const engine::GameObject& o) {
    const auto& app = run.engine().app();
    return engine::UiEvents::screenCenterOf(o, app.screenWidth(), app.screenHeight());
}

// The pointer moves to the control, goes down and comes up a few frames later, as a hand clicks.
void clickOn(WindowRun& run, const engine::GameObject& o) {
    const engine::Vec2 at = centreOf(run, o);
    pushMouse(SDL_MOUSEMOTION, at);
    run.step(2);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    run.step(3);
    pushMouse(SDL_MOUSEBUTTONUP, at);
    run.step(2);
}

template <class T>
T& find(WindowRun& run) {
    T* t = run.engine().scenes().findObjectOfType<T>(true);
    if (!t) throw std::runtime_error("not in the live scenes");
    return *t;
}

bool stepUntil(WindowRun& run, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        run.step();
    }
    return done();
}

// The game's scenes over a kept translation hub in a language, as after the language screen.
void prepareGame(WindowRun& run, const char* language) {
    engine::Engine& e = run.engine();
    content::translations::prepareLanguage(e, language);
    content::registerScenes(e);
    run.build("hub_host", [](engine::Scene& s) {
        auto& hub = content::translations::addTranslationHub(s);
        s.engine().scenes().keepAlive(hub.gameObject());
    });
    run.step();
    game::resetProcessValues();
    // The first new game offers the lesson; these tests are about what New game starts after it.
    e.settings().setInt(game::lesson_offer::kOfferedKey, 1);
}

// Pixels of two frames that differ by more than a shade.
int pixelsApart(const engine::FramePixels& a, const engine::FramePixels& b) {
    int apart = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++apart;
        }
    return apart;
}

// The first frame drawn of the menu is the menu as its steps set it up: no dialog they hide at the start
// (the controls screen with an empty question, the sound dialog) shows for a frame.
TEST(WindowMenu, ItsFirstFrameShowsNoDialogTheMenuHidesAtItsStart) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        WindowRun run;
        prepareGame(run, language);
        // Asked for during a frame, as the language screen and the transit scene ask: the menu comes in
        // at the end of the frame that is drawn next.
        run.engine().scenes().loadScene("menu");
        const engine::FramePixels first = run.frame();
        ASSERT_TRUE(run.engine().scenes().isSceneLoaded("menu"));
        run.step(5);
        const engine::FramePixels settled = run.frame();
        EXPECT_LT(pixelsApart(first, settled), first.width * first.height / 200);
    }
}

// Clicked at once or a while after the menu appears, "New game" starts the game: the loading overlay
// comes up and no other screen is loaded.
TEST(WindowMenu, NewGameClickedSoonAfterTheMenuAppearsStartsTheGame) {
    for (int framesAfter : {0, 1, 2, 30, 60}) {
        SCOPED_TRACE("clicked " + std::to_string(framesAfter) + " frames after the menu appeared");
        WindowRun run;
        prepareGame(run, "ru");
        engine::Engine& e = run.engine();
        e.scenes().loadScene("menu");
        run.step();
        run.step(framesAfter);
        engine::GameObject& root = find<game::menu>(run).gameObject();
        const engine::Scene* shown = &root.scene();
        // The pointer goes down at once, in the frame after those, and comes up a few frames later.
        const engine::Vec2 at = centreOf(run, *root.find("MainButtons/NewGame"));
        pushMouse(SDL_MOUSEMOTION, at);
        pushMouse(SDL_MOUSEBUTTONDOWN, at);
        run.step(3);
        pushMouse(SDL_MOUSEBUTTONUP, at);
        run.step(2);
        ASSERT_EQ(e.scenes().activeScene(), shown) << "still the menu";
        EXPECT_TRUE(root.find("LoadingOverlay")->activeInHierarchy()) << "the loading overlay is up";
    }
}

TEST(WindowMenu, ItTakesClicksAfterTheResultItsDetailsAndOk) {
    WindowRun run;
    engine::Engine& e = run.engine();
    prepareGame(run, "en");
    e.scenes().loadSceneNow("general");
    run.step(2);

    // On the line, the cab's view dragged about, then the end of the line under the train.
    auto& depot = find<game::Control_angar>(run);
    depot.firstLevelClick();
    depot.showLineBgInit();
    ASSERT_TRUE(stepUntil(
        run, [&] { return depot.onLine() && !depot.canStartShowLineBg; }, 600));
    run.step(60);
    const engine::Vec2 view{900, 300};
    pushMouse(SDL_MOUSEMOTION, view);
    pushMouse(SDL_MOUSEBUTTONDOWN, view);
    run.step(2);
    for (int i = 1; i <= 5; ++i) {
        pushMouse(SDL_MOUSEMOTION, view + engine::Vec2(30.0f * static_cast<float>(i), 5.0f));
        run.step();
    }
    pushMouse(SDL_MOUSEBUTTONUP, view + engine::Vec2(150, 25));
    run.step(2);
    auto& end = find<game::final_result>(run);
    end.overPoint->setPosition(end.trainFrontRadar->position() - engine::Vec3(1, 0, 0));
    end.setEnabled(true);
    ASSERT_TRUE(stepUntil(
        run, [&] { return end.resultWindow->activeInHierarchy(); }, 3600));
    run.step(30);

    auto& page = find<game::run_review_page>(run);
    clickOn(run, page.detailsButton->gameObject());
    ASSERT_TRUE(page.page->activeInHierarchy()) << "the details page opened";
    clickOn(run, page.backButton->gameObject());
    ASSERT_FALSE(page.page->activeInHierarchy()) << "back at the result";
    clickOn(run, page.okButton->gameObject());
    ASSERT_TRUE(stepUntil(
        run, [&] { return e.scenes().isSceneLoaded("menu"); }, 600))
        << "OK leaves for the menu";
    run.step(30);

    auto& menu = find<game::menu>(run);
    clickOn(run, *menu.aboutButton);
    EXPECT_TRUE(menu.aboutBg->activeInHierarchy()) << "a click on About opens it";
}

}  // namespace
}  // namespace gui
