// The frame dispatcher's cost per component: 1,000 objects, each with a trivial per-frame step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/harness.h"

namespace {

constexpr int kObjects = 1000;

class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void update() override { ++ticks; }
};

void buildField(engine::Harness& h) {
    h.engine().log().setEcho(false);
    h.engine().mixer().keepRendered = false;
    h.build("field", [](engine::Scene& s) {
        // Spread over a few parents, as a scene's objects are.
        for (int group = 0; group < kObjects / 100; ++group) {
            auto& parent = s.createObject("group" + std::to_string(group));
            for (int i = 0; i < 100; ++i) parent.createChild("object" + std::to_string(i)).addComponent<Ticker>();
        }
    });
    h.step();  // creation and start steps are behind us: only per-frame steps are measured
}

// The dispatcher's walk alone: start checks and per-frame steps of every live component.
void BM_DispatcherFrame(benchmark::State& state) {
    engine::Harness h;
    buildField(h);
    engine::FrameDispatcher dispatcher;
    const auto& scenes = h.engine().scenes().liveSceneList();
    for (auto _ : state) dispatcher.runFrame(h.engine(), scenes);
    // Reported as time per component.
    state.counters["per_component"] =
        benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Ten repetitions; the median of them is the figure to report.
BENCHMARK(BM_DispatcherFrame)->Repetitions(10)->ReportAggregatesOnly(true);

// A whole headless frame of the same scene: time, input, UI, sound and the end-of-frame work around the walk.
void BM_EngineFrame(benchmark::State& state) {
    engine::Harness h;
    buildField(h);
    for (auto _ : state) h.engine().frame(1.0f / 60.0f);
    state.counters["per_component"] =
        benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
