// Frame times in the window at 1280x720, where the player meets them: the run scene at speed on
// every line in each of the three views (cab, saloon, station), the depot (its hall, a cab view and
// the line panel) and the main menu; and the time from nothing to the menu's first frame and from the
// menu to the depot's.
// Each case prints the median and the 95th-percentile frame time, the median as a multiple of the
// floor (one screen covered once by the cheapest lit, textured surface: the least a frame costs on
// this renderer, measured first in the same run), and the pixels each camera and each canvas shaded,
// in screens of 1280x720 (1.0: every pixel once). Run it under a display (Xvfb will do), on a modest
// machine: taskset -c 0,1 with LP_NUM_THREADS=2.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "content/general/cab/cab_names.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/selectable.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/train_controller.h"
#include "game/shared/stored_quality.h"
#include "game/shared/train_id.h"

#if DEEPLINE_HAS_WINDOW
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace {

#if DEEPLINE_HAS_WINDOW
constexpr int kMeasuredFrames = 240;
constexpr int kCountedFrames = 5;
constexpr double kScreenPixels = 1280.0 * 720.0;

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void frame(engine::Engine& engine, engine::sdl::SdlBackend& window) {
    window.pollEvents(engine);
    engine.frame(window.frameTime());
    window.present(engine);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct FrameTimes {
    double median, p95, cpuMs;
};

// Times frames of whatever is on the screen.
FrameTimes timeFrames(engine::Engine& engine, engine::sdl::SdlBackend& window) {
    for (int i = 0; i < 30; ++i) frame(engine, window);  // the first frames upload meshes and textures
    std::vector<double> frameMs;
    const double cpuBefore = processCpuSeconds();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto before = std::chrono::steady_clock::now();
        frame(engine, window);
        frameMs.push_back(millisecondsSince(before));
    }
    // On a shared machine the wall clock also counts other programs' turns; the processor time of
    // all threads (the renderer's included) does not.
    const double cpuMs = (processCpuSeconds() - cpuBefore) * 1000.0 / kMeasuredFrames;
    std::sort(frameMs.begin(), frameMs.end());
    return {frameMs[frameMs.size() / 2], frameMs[frameMs.size() * 95 / 100], cpuMs};
}

double floorMs();

// Times frames of whatever is on the screen and reports them, then counts the pixels of a few more.
void measure(benchmark::State& state, engine::Engine& engine, engine::sdl::SdlBackend& window,
             const std::string& what) {
    const auto [median, p95, cpuMs] = timeFrames(engine, window);
    const double ofFloor = median / floorMs();
    state.counters["quality"] = engine.quality().level();
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["median_fps"] = 1000.0 / median;
    state.counters["cpu_ms"] = cpuMs;
    state.counters["x_floor"] = ofFloor;
    state.counters["draw_calls"] = window.drawCalls() + window.uiDrawCalls();
    state.counters["triangles"] = static_cast<double>(window.trianglesDrawn());

    window.setCountPixels(true);
    std::vector<engine::sdl::PassPixels> total;
    for (int i = 0; i < kCountedFrames; ++i) {
        frame(engine, window);
        for (const auto& p : window.passPixels()) {
            auto it = std::find_if(total.begin(), total.end(), [&](const auto& t) { return t.pass == p.pass; });
            if (it == total.end())
                total.push_back(p);
            else
                it->pixels += p.pixels;
        }
    }
    window.setCountPixels(false);
    // DEEPLINE_BENCH_SHOTS=DIR keeps a picture of each case, to see what was measured.
    if (const char* shots = std::getenv("DEEPLINE_BENCH_SHOTS")) {
        std::string file = what;
        std::replace_if(
            file.begin(), file.end(), [](char c) { return c == ' ' || c == ','; }, '_');
        window.requestScreenshot(std::string(shots) + "/" + file + ".png");
        frame(engine, window);
    }
    double all = 0.0;
    std::string line;
    for (const auto& p : total) {
        const double screens = static_cast<double>(p.pixels) / kCountedFrames / kScreenPixels;
        all += screens;
        char part[160];
        std::snprintf(part, sizeof part, "  %-28s %5.2f\n", p.pass.c_str(), screens);
        line += part;
    }
    state.counters["screens_shaded"] = all;
    std::printf(
        "%s: median %.1f ms (%.2f x the floor), 95th percentile %.1f ms, processor %.1f ms a frame, %d draw calls, "
        "%llu triangles; screens shaded per pass:\n%s",
        what.c_str(), median, ofFloor, p95, cpuMs, window.drawCalls() + window.uiDrawCalls(),
        static_cast<unsigned long long>(window.trianglesDrawn()), line.c_str());
    std::fflush(stdout);
}

struct Window {
    engine::TempFolder folder{"deepline-bench"};
    engine::Engine engine{folder.path()};
    std::unique_ptr<engine::sdl::SdlBackend> window;

    Window() {
        engine.log().setEcho(false);
        // The same dressing of the stations every run, so that runs compare.
        engine.random().seed(1);
        engine::sdl::WindowSettings settings;
        settings.fixedFrameTime = 1.0f / 60.0f;
        settings.frameCap = false;
        window = std::make_unique<engine::sdl::SdlBackend>(engine, settings);
        content::registerScenes(engine);
        engine.scenes().loadSceneNow(content::kFirstScene);
    }
};

// The floor: one textured quad lit by the sun, filling the screen once, at the quality a first launch
// plays at (the menu's first start stores it), without any UI.
constexpr const char* kFloorScene = "bench_floor";

void buildFloor(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject("floor");
    engine::Camera& camera = content::kit::camera(root, "floor_camera", engine::Vec3(0.0f), engine::Vec3(0.0f));
    camera.background = {0, 0, 0, 1};
    // At a distance of 1 a 60-degree view is 1.155 high and 2.05 wide at 16:9; a little more covers it.
    auto material = content::kit::material(
        "floor", engine::Color::white(),
        content::kit::textures::tiles("floor_tiles", {0.8f, 0.8f, 0.78f, 1}, {0.3f, 0.3f, 0.3f, 1}));
    content::kit::shape(root, "floor_quad", engine::shapes::quad(2.2f, 1.3f), material, {0, 0, 1});
    content::kit::light(root, "floor_sun", engine::Light::Type::Directional, engine::Color::white(), 0.8f, 0.0f,
                        engine::Vec3(0.0f), {30, 20, 0});
}

double measureFloor() {
    Window w;
    w.engine.scenes().loadSceneNow("menu");
    w.engine.frame(1.0f / 60.0f);
    const int level = game::storedQual(w.engine.settings());
    w.engine.scenes().registerScene(kFloorScene, buildFloor);
    w.engine.scenes().loadSceneNow(kFloorScene);
    w.engine.quality().setLevel(level, true);
    const FrameTimes t = timeFrames(w.engine, *w.window);
    std::printf(
        "floor: median %.1f ms, 95th percentile %.1f ms, processor %.1f ms a frame, %d draw calls (quality %d)\n",
        t.median, t.p95, t.cpuMs, w.window->drawCalls() + w.window->uiDrawCalls(), level);
    std::fflush(stdout);
    return t.median;
}

// Measured once, before the first case that asks: each case asks before it opens its own window, so
// that the floor's window has come and gone by then.
double floorMs() {
    static const double ms = measureFloor();
    return ms;
}

// A display to draw on, and the floor measured.
bool readyToMeasure(benchmark::State& state) {
    if (std::getenv("DISPLAY")) {
        floorMs();
        return true;
    }
    state.SkipWithError("no display: run under xvfb-run");
    return false;
}

void BM_Floor(benchmark::State& state) {
    if (!readyToMeasure(state)) return;
    for (auto _ : state) state.counters["median_ms"] = floorMs();
}
BENCHMARK(BM_Floor)->Iterations(1)->Unit(benchmark::kSecond);

// The autopilot drives the line; once the train is at speed (for the station view: once it stands at
// the first platform) the view is chosen with its key.
void BM_RunInWindow(benchmark::State& state) {
    if (!readyToMeasure(state)) return;
    const int line = static_cast<int>(state.range(0));
    const int view = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Window w;
        const game::autopilot_player& player =
            game::addAutopilotPlayer(w.engine, std::string(game::kDefaultTrain), line);
        // The way to the line is not measured: frames run without drawing until the train is at speed.
        auto trainSpeed = [&] {
            engine::GameObject* root = w.engine.scenes().findObject("start_position_head");
            auto* train = root ? root->getComponent<game::train_controller>() : nullptr;
            return train ? train->expFloat : 0.0f;
        };
        // The station view opens while the train stands at a platform.
        auto stationViewOpen = [&] {
            engine::GameObject* button = w.engine.scenes().findObject(content::general::cab::kStationViewButton);
            auto* selectable = button ? button->getComponent<engine::Selectable>() : nullptr;
            return selectable && selectable->interactable;
        };
        auto ready = [&] { return view == 3 ? stationViewOpen() : trainSpeed() >= 5.0f; };
        int approach = 0;
        while (!ready() && !player.gaveUp() && approach++ < 200'000) w.engine.frame(1.0f / 60.0f);
        if (!ready()) {
            state.SkipWithError(("the view was not reached while " + player.doing()).c_str());
            break;
        }
        // The autopilot reads the cab's controls and goes back to the cab view as the first station
        // comes: the saloon is measured with the train running on by itself.
        if (view == 2)
            if (auto* driver = w.engine.scenes().findObjectOfType<game::autopilot>(true)) driver->setEnabled(false);
        const std::string key = std::to_string(view);
        w.engine.input().keyDown(key);
        frame(w.engine, *w.window);
        w.engine.input().keyUp(key);
        static const char* kViews[] = {"", "cab", "saloon", "station"};
        measure(state, w.engine, *w.window, "line " + std::to_string(line) + ", " + kViews[view] + " view");
    }
}
BENCHMARK(BM_RunInWindow)
    ->ArgNames({"line", "view"})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Presses a key for one frame and lets the game take it in; nothing is drawn.
void pressKey(engine::Engine& engine, const std::string& key, int framesAfter) {
    engine.input().keyDown(key);
    engine.frame(1.0f / 60.0f);
    engine.input().keyUp(key);
    for (int i = 0; i < framesAfter; ++i) engine.frame(1.0f / 60.0f);
}

// The depot as a new game opens it: the hall with the trains on show, the first train's cab view
// (the hall's camera still placed behind it), and the line panel, which dims the whole hall under
// its list.
void BM_DepotInWindow(benchmark::State& state) {
    if (!readyToMeasure(state)) return;
    const int shown = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Window w;
        game::autopilot_player& player = game::addAutopilotPlayer(w.engine, std::string(game::kDefaultTrain), 1);
        int approach = 0;
        while (player.doing() != "opening the line panel" && !player.gaveUp() && approach++ < 100'000)
            w.engine.frame(1.0f / 60.0f);
        // The autopilot stops once it has opened the line panel; the keys take the depot on from there,
        // and the fades end before anything is measured.
        player.setEnabled(false);
        for (int i = 0; i < 120; ++i) w.engine.frame(1.0f / 60.0f);
        if (shown != 2) pressKey(w.engine, "Backspace", 120);
        if (shown == 1) pressKey(w.engine, "C", 30);
        static const char* kShown[] = {"depot hall", "depot cab view", "depot line panel"};
        measure(state, w.engine, *w.window, kShown[shown]);
    }
}
BENCHMARK(BM_DepotInWindow)->ArgName("shown")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MenuInWindow(benchmark::State& state) {
    if (!readyToMeasure(state)) return;
    for (auto _ : state) {
        Window w;
        w.engine.scenes().loadSceneNow("menu");
        measure(state, w.engine, *w.window, "main menu");
    }
}
BENCHMARK(BM_MenuInWindow)->Iterations(1)->Unit(benchmark::kSecond);

constexpr int kLoads = 5;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From nothing to the menu's first frame, as a player who skips the intro meets it: the window, the
// intro's first frame, then the menu built and drawn once (its pictures made and uploaded); and from
// there to the depot's first frame (the hall, its trains and their textures). Each the median of a
// few fresh starts.
void BM_StartUpAndDepotLoad(benchmark::State& state) {
    if (!readyToMeasure(state)) return;
    for (auto _ : state) {
        std::vector<double> toMenu, toDepot;
        for (int i = 0; i < kLoads; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Window w;
            frame(w.engine, *w.window);
            w.engine.scenes().loadSceneNow("menu");
            frame(w.engine, *w.window);
            toMenu.push_back(millisecondsSince(start));
            const auto depot = std::chrono::steady_clock::now();
            w.engine.scenes().loadSceneNow("general");
            frame(w.engine, *w.window);
            toDepot.push_back(millisecondsSince(depot));
        }
        state.counters["start_up_ms"] = median(toMenu);
        state.counters["depot_load_ms"] = median(toDepot);
        std::printf("start-up to the menu: median %.0f ms; the depot's load: median %.0f ms\n", median(toMenu),
                    median(toDepot));
        std::fflush(stdout);
    }
}
BENCHMARK(BM_StartUpAndDepotLoad)->Iterations(1)->Unit(benchmark::kSecond);
#endif

}  // namespace
