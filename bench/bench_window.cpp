// Frames per second of the window on a busy scene: 300 lit boxes, 30 UI elements
// and 20 lines of text at 1280x720, pinned to 2 cores, against the 60 fps budget,
// at every quality level.
// Run under a display, for instance: xvfb-run -a build/release/bench/bench_window
#include <benchmark/benchmark.h>

#ifdef DEEPLINE_HAS_WINDOW
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/kit/ui_kit.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace {

using namespace engine;

constexpr double kBudgetFps = 60.0;

// The software renderer uses as many threads as cores; keep it to two, as on a modest machine.
void pinToTwoCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two), ++taken;
    sched_setaffinity(0, sizeof two, &two);
    setenv("LP_NUM_THREADS", "2", 0);
}

// Which parts of the busy scene are built: the whole of it, or one part to see what each costs.
enum Part { kWhole = 0, kEmpty = 1, kBoxes = 2, kUi = 3 };

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void buildBusyScene(Scene& scene, Part part) {
    scene.environment().ambientColor = {0.25f, 0.25f, 0.3f, 1.0f};
    GameObject& cam = scene.createObject("Camera");
    cam.setLocalPosition({0.0f, 6.0f, -22.0f});
    cam.setLocalEulerAngles({15.0f, 0.0f, 0.0f});
    cam.addComponent<Camera>().background = {0.1f, 0.1f, 0.15f, 1.0f};

    GameObject& sun = scene.createObject("Sun");
    sun.setLocalEulerAngles({50.0f, 30.0f, 0.0f});
    auto& sunLight = sun.addComponent<Light>();
    sunLight.type = Light::Type::Directional;
    for (int i = 0; i < 7; ++i) {
        GameObject& lamp = scene.createObject("Lamp" + std::to_string(i));
        lamp.setLocalPosition({-12.0f + 4.0f * static_cast<float>(i), 2.0f, static_cast<float>(i % 3) * 6.0f});
        auto& l = lamp.addComponent<Light>();
        l.type = i % 2 ? Light::Type::Spot : Light::Type::Point;
        l.range = 10.0f;
        l.color = {1.0f, 0.9f, 0.7f, 1.0f};
        if (i % 2) lamp.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }

    const bool boxes = part == kWhole || part == kBoxes, ui = part == kWhole || part == kUi;
    const MeshPtr box = shapes::box({0.8f, 0.8f, 0.8f});
    for (int i = 0; boxes && i < 300; ++i) {
        auto material = std::make_shared<Material>("Box");
        material->color = {0.3f + 0.002f * static_cast<float>(i), 0.5f, 0.8f - 0.002f * static_cast<float>(i), 1.0f};
        GameObject& o = scene.createObject("Box" + std::to_string(i));
        o.setLocalPosition({-14.5f + static_cast<float>(i % 30), 0.5f + static_cast<float>(i / 150),
                            static_cast<float>((i / 30) % 5) * 3.0f});
        o.addComponent<MeshRenderer>(box, std::vector<MaterialPtr>{material});
    }

    if (!ui) return;
    GameObject& canvas = content::ui::canvas(scene, "Canvas");
    for (int i = 0; i < 10; ++i) {
        const float x = -860.0f + 190.0f * static_cast<float>(i);
        content::ui::image(canvas, "Tile" + std::to_string(i), {x, 470}, {170, 80}, content::ui::palette::kPanel);
        content::ui::button(canvas, "Button" + std::to_string(i), {x, -470}, {170, 80}, "",
                            content::ui::palette::kButton);
        content::ui::image(canvas, "Lamp" + std::to_string(i), {x, 380}, {40, 40}, content::ui::palette::kAccent);
    }
    for (int i = 0; i < 20; ++i)
        content::ui::text(canvas, "Line" + std::to_string(i), {-500, 330 - 34.0f * static_cast<float>(i)}, {800, 34},
                          "Станция " + std::to_string(i + 1) + ": speed 42 km/h, next stop in 3 min", 26,
                          content::ui::palette::kText, Text::Align::MiddleLeft);
}

void measureFrames(benchmark::State& state, int quality, Part part) {
    pinToTwoCores();
    const TempFolder folder("deepline-bench-window");
    {
        Engine engine(folder.path());
        engine.log().setEcho(false);
        sdl::WindowSettings settings;
        settings.fixedFrameTime = 1.0f / 60.0f;
        std::unique_ptr<sdl::SdlBackend> backend;
        try {
            backend = std::make_unique<sdl::SdlBackend>(engine, settings);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        engine.scenes().registerScene("busy", [part](Scene& scene) { buildBusyScene(scene, part); });
        engine.scenes().loadSceneNow("busy");
        engine.quality().setLevel(quality, true);
        // DEEPLINE_BENCH_SHOT=FILE saves what is measured, to see it.
        if (const char* shot = std::getenv("DEEPLINE_BENCH_SHOT")) backend->requestScreenshot(shot);
        runLoop(engine, *backend, 10);  // uploads and glyphs happen once

        // Wall time per frame, and the processor time of all the process's threads (the software
        // renderer's too), which a busy machine disturbs less.
        std::vector<double> seconds, cpuSeconds;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = processSeconds();
            runLoop(engine, *backend, 1);
            cpuSeconds.push_back(processSeconds() - cpuStart);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["median_fps"] = 1.0 / median(seconds);
        state.counters["cpu_ms"] = 1000.0 * median(cpuSeconds);
        state.counters["budget_fps"] = kBudgetFps;
        state.counters["draw_calls"] = backend->drawCalls();
        state.counters["ui_elements"] = backend->uiElementsDrawn();
    }
}
void BM_WindowFrame(benchmark::State& state) {
    measureFrames(state, static_cast<int>(state.range(0)), kWhole);
}
// One part of the scene at the starting quality: 1 camera only, 2 the boxes only, 3 the UI only.
void BM_WindowPart(benchmark::State& state) {
    measureFrames(state, 3, static_cast<Part>(state.range(0)));
}

// At each quality level; 3 is the one a new player starts with.
BENCHMARK(BM_WindowFrame)
    ->ArgName("quality")
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_WindowPart)->ArgName("part")->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

#else
namespace {
void BM_WindowFrame(benchmark::State& state) {
    state.SkipWithError("built without the window (configure with -DDEEPLINE_WINDOW=ON)");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_WindowFrame);
}  // namespace
#endif
