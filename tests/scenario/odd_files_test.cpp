// Named pipes, devices and folders in the data folder under the names the game opens or replaces: a
// first launch through the real scenes neither waits on them nor replaces them, says what it found and
// goes on without them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/platform/temp_folder.h"
#include "frontend_test_support.h"
#include "game/informator/save_audio.h"
#include "game/review/line_best_results.h"
#include "game/review/run_record.h"

namespace fs = std::filesystem;
using namespace frontend_test;

namespace {

enum class Odd { Pipe, Device, Folder };

// Puts one at the name; false when this machine does not let it be made (a device needs root).
bool plant(const fs::path& at, Odd kind) {
    fs::create_directories(at.parent_path());
    switch (kind) {
        case Odd::Pipe:
            return ::mkfifo(at.c_str(), 0644) == 0;
        case Odd::Device:
            // The null device's numbers: harmless, whatever were written to it.
            return ::mknod(at.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
        case Odd::Folder:
            return fs::create_directory(at);
    }
    return false;
}

bool stillThere(const fs::path& at, Odd kind) {
    const auto status = fs::symlink_status(at);
    switch (kind) {
        case Odd::Pipe:
            return fs::is_fifo(status);
        case Odd::Device:
            return fs::is_character_file(status);
        case Odd::Folder:
            return fs::is_directory(status);
    }
    return false;
}

struct Planted {
    const char* name;
    Odd kind;
};

TEST(OddFiles, AFirstLaunchWaitsOnNoneReplacesNoneAndSaysWhatItFound) {
    const engine::TempFolder folder{"deepline-odd"};
    const fs::path data = folder.path();
    const Planted planted[] = {{"deepline.log", Odd::Pipe},
                               {"settings.sqlite", Odd::Pipe},
                               {"Translation/en.qordata", Odd::Pipe},
                               {"Translation/ru.qordata", Odd::Device},
                               {"a1.wav", Odd::Pipe},
                               {"a2.wav", Odd::Folder},
                               {"runs/records.index", Odd::Pipe},
                               {"runs/run-20240101000000-81-717-line1.json", Odd::Pipe}};
    bool devices = true;
    for (const Planted& p : planted)
        if (!plant(data / p.name, p.kind)) {
            ASSERT_EQ(p.kind, Odd::Device) << p.name;
            devices = false;
            plant(data / p.name, Odd::Pipe);
        }
    {
        engine::Harness h(data);
        ASSERT_TRUE(firstLaunchToMenu(h));
        // The built-in texts stand in for the translation files the game could not read.
        EXPECT_EQ(h.text("Canvas/Menu/MainButtons/NewGame/Text"), "New game");

        // A recording refused, saying why; the recorder shows it as failed.
        const auto clip = engine::AudioClip::create("rec", 1, 8000, std::vector<float>(800, 0.5f));
        for (const auto& [slot, found] : {std::pair{"a1", "it is a named pipe (FIFO), not a file"},
                                          std::pair{"a2", "it is a folder, not a file"}}) {
            try {
                game::SaveAudio::Save(h.engine(), slot, *clip);
                ADD_FAILURE() << slot << " was saved";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(found), std::string::npos) << e.what();
            }
        }
        EXPECT_TRUE(game::loadRecords(data / game::kRunsFolder, h.engine().log()).empty());

        const engine::Log& log = h.engine().log();
        for (const char* said :
             {"deepline.log (it is a named pipe (FIFO), not a file)",
              "settings.sqlite is not used: it is a named pipe (FIFO), not a file", "en.qordata is skipped",
              "ru.qordata is skipped", "run-20240101000000-81-717-line1.json: it is a named pipe (FIFO), not a file"})
            EXPECT_TRUE(log.contains(said)) << said;
    }
    for (const Planted& p : planted)
        EXPECT_TRUE(
            stillThere(data / p.name, devices || std::string(p.name) != "Translation/ru.qordata" ? p.kind : Odd::Pipe))
            << p.name;
}

// A sound database beside a journal that is no file: SQLite would wait on it for ever, so the session
// keeps its settings in memory and leaves both files as they are.
TEST(OddFiles, ASettingsJournalThatIsNoFileKeepsTheSettingsInMemory) {
    for (Odd kind : {Odd::Pipe, Odd::Folder}) {
        const engine::TempFolder folder{"deepline-odd"};
        { engine::Harness(folder.path()).engine().settings().setInt("firstRun", 1); }
        ASSERT_TRUE(plant(folder.path() / "settings.sqlite-journal", kind));
        engine::Harness h(folder.path());
        EXPECT_FALSE(h.engine().settings().persistent());
        EXPECT_TRUE(h.engine().log().contains("settings.sqlite-journal is a"));
        h.engine().settings().setInt("firstRun", 2);
        EXPECT_TRUE(stillThere(folder.path() / "settings.sqlite-journal", kind));
    }
}

}  // namespace
