// The run scene's frame rate in the window: the autopilot drives line 1 and, once the train runs at
// speed on the line, frames are drawn at 1280x720 and timed. Run it under a display (Xvfb will do).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/game_scenes.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/train_controller.h"
#include "game/shared/train_id.h"

#if DEEPLINE_HAS_WINDOW
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace {

#if DEEPLINE_HAS_WINDOW
void BM_RunSceneInWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        const engine::TempFolder folder("deepline-bench");
        {
            engine::Engine engine(folder.path());
            engine.log().setEcho(false);
            engine::sdl::WindowSettings settings;
            settings.fixedFrameTime = 1.0f / 60.0f;
            engine::sdl::SdlBackend window(engine, settings);
            content::registerScenes(engine);
            engine.scenes().loadSceneNow(content::kFirstScene);
            const game::autopilot_player& player =
                game::addAutopilotPlayer(engine, std::string(game::kDefaultTrain), 1);

            // The way to the line is not measured: frames run without drawing until the train is at speed.
            auto trainSpeed = [&] {
                engine::GameObject* root = engine.scenes().findObject("start_position_head");
                auto* train = root ? root->getComponent<game::train_controller>() : nullptr;
                return train ? train->expFloat : 0.0f;
            };
            int approach = 0;
            while (trainSpeed() < 5.0f && !player.gaveUp() && approach++ < 200'000) engine.frame(1.0f / 60.0f);
            if (trainSpeed() < 5.0f) {
                state.SkipWithError(("the train did not reach speed while " + player.doing()).c_str());
                break;
            }
            std::vector<double> frameMs;
            for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
                const auto before = std::chrono::steady_clock::now();
                window.pollEvents(engine);
                engine.frame(window.frameTime());
                window.present(engine);
                frameMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
            }
            std::nth_element(frameMs.begin(), frameMs.begin() + frameMs.size() / 2, frameMs.end());
            const double median = frameMs[frameMs.size() / 2];
            state.counters["quality"] = engine.quality().level();
            state.counters["median_frame_ms"] = median;
            state.counters["median_fps"] = 1000.0 / median;
            state.counters["budget_fps"] = 60.0;
        }
    }
}
BENCHMARK(BM_RunSceneInWindow)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);
#endif

}  // namespace
