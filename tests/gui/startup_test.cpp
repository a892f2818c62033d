// Starting the window: a missing OpenGL is a clear error, and every scene of the game draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/game_scenes.h"
#include "engine/core/scene.h"
#include "window_fixture.h"

namespace gui {
namespace {

TEST(WindowStartup, WithoutOpenGlTheErrorNamesTheFix) {
    // SDL's dummy video driver has no OpenGL at all.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        WindowRun run;
        FAIL() << "the window opened without OpenGL";
    } catch (const engine::sdl::StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("Unable to create OpenGL 3.3 context: install Mesa (libgl1-mesa-dri)"),
                  std::string::npos)
            << e.what();
    }
}

// Each of the game's scenes, loaded on its own, draws something and makes the driver report no error.
TEST(WindowStartup, EveryRegisteredSceneDraws) {
    WindowRun run;
    content::registerScenes(run.engine());
    for (const char* name : {"intro", "lic", "gdpr", "menu", "general", "Out"}) {
        SCOPED_TRACE(name);
        run.engine().scenes().loadSceneNow(name);
        run.step(30);
        const auto& f = run.frame();
        std::set<uint32_t> colours;
        for (size_t i = 0; i < f.rgba.size(); i += 4 * 31)
            colours.insert(f.rgba[i] | (f.rgba[i + 1] << 8) | (f.rgba[i + 2] << 16));
        EXPECT_GT(colours.size(), 3u) << "a blank frame";
        EXPECT_EQ(run.engine().log().count("OpenGL error"), 0u);
        if (std::getenv("DEEPLINE_GUI_SHOTS")) {
            std::string error;
            engine::sdl::writePng(std::string(std::getenv("DEEPLINE_GUI_SHOTS")) + "/" + name + ".png", f, error);
        }
    }
}

}  // namespace
}  // namespace gui
