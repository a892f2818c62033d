// Whatever the translation folder holds (something else in its place, files that are no files, damaged,
// huge or hundreds of them), the autopilot gets from the intro through consent and the language screen
// to the main menu, as a player would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/platform/temp_folder.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because an ofstream makes none and would fail without a word.
// The stream is a temporary, so it is flushed and closed by the end of the statement, before an
// engine reads the file.
void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each case lays its own contents into a new data folder, starts an engine of its own on it and
// lets the autopilot play until the menu scene is active.
TEST(AutopilotTranslationFolder, TheMenuIsReachedWhateverTheFolderHolds) {
    // Declared before the table, since the link case captures it by reference and the linked
    // folder has to outlive the loop.
    const engine::TempFolder outside("deepline-outside");
    write(outside.path() / "en.qordata", "$lang:Elsewhere\n@menu_exit:x\n");
    const struct {
        const char* what;
        // Returns void, which the ASSERT macros inside some of the lambdas require.
        std::function<void(const fs::path& folder)> make;
    } cases[] = {
        {"a file in the folder's place", [](const fs::path& f) { write(f, "not a folder"); }},
        {"a named pipe in the folder's place", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a link to a folder elsewhere", [&](const fs::path& f) { fs::create_symlink(outside.path(), f); }},
        {"a named pipe for English",
         [](const fs::path& f) {
             fs::create_directories(f);
             // mkfifo makes no parent folders, so the folder has to exist by now.
             ASSERT_EQ(::mkfifo((f / "en.qordata").c_str(), 0644), 0);
         }},
        {"a folder for English", [](const fs::path& f) { fs::create_directories(f / "en.qordata"); }},
        {"bytes that are no text",
         [](const fs::path& f) { write(f / "en.qordata", std::string("\0\xff\xfe\x01@", 5)); }},
        {"a file too large", [](const fs::path& f) { write(f / "en.qordata", std::string(2 << 20, '@')); }},
        {"a language name of a hundred kilobytes",
         [](const fs::path& f) { write(f / "xx.qordata", "$lang:" + std::string(100000, '\x1b') + "\n"); }},
        {"empty texts for the menu",
         [](const fs::path& f) { write(f / "en.qordata", "$lang:English\n@menu_new_game:\n"); }},
        {"a second English",
         [](const fs::path& f) { write(f / "en-x.qordata", "$lang:English too\n@menu_new_game:\n"); }},
        {"three hundred languages",
         [](const fs::path& f) {
             // Both the file names and the language names differ, from l0 with "Aa 0" to l299 with
             // "Aa 299".
             for (int i = 0; i < 300; ++i)
                 write(f / ("l" + std::to_string(i) + ".qordata"), "$lang:Aa " + std::to_string(i) + "\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the harness, so it is destroyed after it and the engine never outlives
        // its data folder.
        const engine::TempFolder data("deepline-data");
        c.make(data.path() / "Translation");
        engine::Harness h(data.path());
        content::registerScenes(h.engine());
        h.load(content::kFirstScene);
        game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "81-717", 1);
        // The wait also ends when the player gives up, so a true result alone does not mean the
        // menu was reached.
        const bool reached =
            h.stepUntil([&] { return h.engine().scenes().activeScene()->name() == "menu" || player.gaveUp(); }, 120.0f);
        // An EXPECT, so one stuck case does not keep the later ones from running.
        EXPECT_TRUE(reached && !player.gaveUp()) << "stuck while " << player.doing();
    }
}

}  // namespace
