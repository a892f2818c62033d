// The autopilot's run of the game: a whole line from the intro to the result window.
#include "autopilot_main.h"

#include <cstdlib>
#include <iostream>

#include "engine/backend/headless/headless_backend.h"
#include "engine/platform/temp_folder.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/review/run_review.h"

namespace deepline {

namespace {
// Five hours of game time at the headless frame rate: far beyond the longest line.
constexpr uint64_t kFrameLimit = 5ull * 3600ull * 60ull;
}  // namespace

std::filesystem::path freshAutopilotFolder() {
    try {
        // Kept after the run: its log is what to look at when the autopilot gives up.
        return engine::makeTempFolder("deepline-autopilot");
    } catch (const std::exception& e) {
        std::cerr << "deepline: " << e.what() << " for the autopilot; give one with --data-dir\n";
        std::exit(1);
    }
}

int runAutopilotHeadless(engine::Engine& engine, const Options& options) {
    engine::HeadlessBackend backend;
    return runAutopilot(engine, backend, options);
}

int runAutopilot(engine::Engine& engine, engine::Backend& backend, const Options& options) {
    game::autopilot_player& player = game::addAutopilotPlayer(engine, options.train, options.line, options.level);
    game::playUntilResult(engine, backend, player, options.frames.value_or(kFrameLimit));
    if (!player.finished()) {
        std::cerr << "deepline: the autopilot did not reach the result window (it was " << player.doing()
                  << "); see the log in " << engine.dataFolder().string() << "\n";
        return 1;
    }
    std::cout << "Autopilot: train " << options.train << ", line " << options.line << "\n"
              << game::describeResult(player);
    if (const auto* review = engine.scenes().findObjectOfType<game::run_review>(true); review && review->done()) {
        std::cout << game::describeReview(*review);
        if (!review->writeError().empty()) {
            std::cerr << "deepline: the run's record was not written: " << review->writeError() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace deepline
