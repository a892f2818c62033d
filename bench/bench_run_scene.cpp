// The cost of one headless frame of the run: the real driving scene with the train running at speed
// along the line (line builder, controller, speed, limits, messages and everything else the scene runs).
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/shared/process_values.h"
#include "game/texts/text_translation_hub.h"

namespace {

// "general" after the front end, line 5 chosen in the depot, the train brought up to its top speed.
void startRun(engine::Harness& h) {
    // Each case starts as a new process does, with the default train.
    game::resetProcessValues();
    h.engine().log().setEcho(false);
    h.engine().mixer().keepRendered = false;
    content::translations::prepareLanguage(h.engine(), "en");
    content::registerScenes(h.engine());
    h.build("hub_host", [](engine::Scene& s) {
        auto& hub = content::translations::addTranslationHub(s);
        s.engine().scenes().keepAlive(hub.gameObject());
    });
    h.step();
    h.load("general");
    h.step();
    auto& depot = *h.engine().scenes().findObjectOfType<game::Control_angar>(true);
    depot.fiveLevelClick();
    depot.showLineBgInit();
    h.advance(5.0f);
    // (Assigned from a string rather than a literal: g++ 12 warns falsely on the literal form here.)
    game::train_controller::controllerPosition = std::string("X3");
    h.advance(45.0f);
}

void BM_RunSceneFrame(benchmark::State& state) {
    engine::Harness h;
    startRun(h);
    for (auto _ : state) h.step();
    const auto* tc = h.engine().scenes().findObjectOfType<game::train_controller>(true);
    state.counters["speed_at_end"] = tc ? tc->expFloat : 0.0f;
}
// 6,000 frames (100 s of the run) per repetition; the median of ten is the figure to report.
BENCHMARK(BM_RunSceneFrame)
    ->Iterations(6000)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same frame with only the driving components running (train motion, line builder, speed and clock,
// limits, articulation and the rear car on the track, messages): the other parts' steps are switched off
// after the train is at speed.
void BM_RunSceneDrivingOnly(benchmark::State& state) {
    engine::Harness h;
    startRun(h);
    const std::set<std::string> driving = {"train_controller", "way_builder",     "spd_calculator",  "time",
                                           "spd_ctrl_system",  "rotation",        "rotation_point",  "coupled_car",
                                           "message_creator",  "information_bar", "continue_message"};
    std::set<std::string> running;
    for (engine::Scene* scene : h.engine().scenes().liveScenes())
        for (engine::Component* c : scene->components()) {
            if (driving.count(c->typeName()))
                running.insert(c->typeName());
            else if (!dynamic_cast<engine::AudioSource*>(c))
                c->setEnabled(false);
        }
    // A name the scene no longer has would leave its cost out unseen.
    for (const std::string& name : driving)
        if (!running.count(name)) {
            state.SkipWithError(("the run scene has no " + name).c_str());
            return;
        }
    for (auto _ : state) h.step();
}
BENCHMARK(BM_RunSceneDrivingOnly)
    ->Iterations(6000)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
