// The game's entry point: parse the options, pick a backend, run the loop.
#include <iostream>

#include "autopilot_main.h"
#include "content/game_scenes.h"
#include "deepline_version.h"
#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/system_language.h"
#include "game/review/tidy_data_folder.h"
#include "game/shared/stored_sound.h"
#include "options.h"
#include "replay_main.h"
#include "run.h"
#include "tour.h"

int main(int argc, char** argv) {
    std::string error;
    const deepline::Options options = deepline::parseOptions({argv + 1, argv + argc}, error);
    if (!error.empty()) {
        std::cerr << "deepline: " << error << "\n\n" << deepline::usage();
        return 2;
    }
    if (options.help) {
        std::cout << deepline::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "deepline " << deepline::kVersion << "\n";
        return 0;
    }
    if (options.tourDir) return deepline::runTour(options);

    // The autopilot starts as a first launch does, in a data folder of its own unless one is given.
    std::optional<std::filesystem::path> dataDir = options.dataDir;
    if ((options.autopilot || options.replay) && !dataDir) dataDir = deepline::freshAutopilotFolder();
    const engine::DataFolderChoice choice = engine::chooseDataFolder(dataDir);
    if (!choice.note.empty()) std::cerr << "deepline: " << choice.note << ".\n";
    const std::filesystem::path& dataFolder = choice.folder;
    // One game per data folder: two would write the same settings and recordings over each other.
    const engine::InstanceLock lock(dataFolder);
    if (lock.state() == engine::InstanceLock::State::HeldElsewhere) {
        std::cerr << "deepline: the game is already running with the data folder " << dataFolder.string()
                  << "; close it first, or give another folder with --data-dir.\n";
        return 1;
    }
    if (lock.state() == engine::InstanceLock::State::Unavailable)
        std::cerr << "deepline: " << lock.problem() << "; going on without guarding the folder.\n";
    engine::Engine engine(dataFolder);
    engine.log().setVerbose(options.verbose);
    // Until the player chooses, the front end speaks the system's language where the game has it.
    engine.app().setSystemLanguage(engine::systemLanguage());
    // What an earlier game cut short is cleared, while no other game can be writing there.
    if (lock.state() == engine::InstanceLock::State::Held) game::tidyDataFolder(dataFolder, engine.log());
    content::registerScenes(engine);
    game::applySound(engine.mixer(), game::storedSound(engine.settings()));
    if (options.replay) return deepline::runReplayHeadless(engine, *options.replay);
    engine.scenes().loadSceneNow(content::kFirstScene);

    if (options.autopilot) {
        if (options.headless || !deepline::windowAvailable()) return deepline::runAutopilotHeadless(engine, options);
        return deepline::runAutopilotWindow(engine, options);
    }

    if (options.headless || !deepline::windowAvailable()) return deepline::runHeadless(engine, options);
    return deepline::runWindow(engine, options);
}
