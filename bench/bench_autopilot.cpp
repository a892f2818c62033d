// The autopilot's whole run of the fifth line, headless: wall time, game time, median cost of a frame,
// and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/shared/train_id.h"

namespace {

// Steps a headless engine as fast as the machine allows until the autopilot finishes, gives up or
// two million frames have passed. Each step is timed on its own for the median, while one clock
// around the whole loop gives the wall time. The counters are worked out after the loop.
void BM_AutopilotFifthLine(benchmark::State& state) {
    for (auto _ : state) {
        engine::Harness h;
        // As in the game's headless run, no sound device listens.
        h.engine().mixer().keepRendered = false;
        content::registerScenes(h.engine());
        h.load(content::kFirstScene);
        const game::autopilot_player& player =
            game::addAutopilotPlayer(h.engine(), std::string(game::kDefaultTrain), 5);
        std::vector<double> frameMicros;
        // Room for 200,000 samples up front keeps reallocation out of the wall time; a longer run
        // still fits by growing.
        frameMicros.reserve(200000);
        const auto started = std::chrono::steady_clock::now();
        while (!player.finished() && !player.gaveUp() && frameMicros.size() < 2'000'000) {
            const auto before = std::chrono::steady_clock::now();
            h.step();
            frameMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count());
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // This marks the run as failed but does not return, so the lines below still execute.
        if (!player.finished()) state.SkipWithError(("the autopilot stopped while " + player.doing()).c_str());
        // Places only the middle sample, without a full sort, and loses the frames' time order; of
        // four samples it picks index 2, the third smallest.
        std::nth_element(frameMicros.begin(), frameMicros.begin() + frameMicros.size() / 2, frameMicros.end());
        state.counters["wall_s"] = wall;
        state.counters["game_s"] = player.gameSeconds();
        state.counters["game_per_wall"] = player.gameSeconds() / wall;
        state.counters["frames"] = static_cast<double>(frameMicros.size());
        state.counters["median_frame_us"] = frameMicros[frameMicros.size() / 2];
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB; it is the peak since the
        // process began.
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
// One pass is fixed because the counters are assigned, not summed: of several passes only the last
// would show.
BENCHMARK(BM_AutopilotFifthLine)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
