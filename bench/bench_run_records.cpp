// The depot's line panel reads the best results from every run's record. With the records' index a
// player's hundreds of runs cost a listing of the folder and one small file; without it (the first
// depot after an update, or a lost index) every record is parsed, its whole trace included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/temp_folder.h"
#include "game/review/record_trace.h"
#include "game/review/run_breakdown.h"
#include "game/review/run_record.h"
#include "game/review/run_record_index.h"

namespace {

// Runs of some twenty kilometres, a trace sample a metre, as the game writes them.
const engine::TempFolder& folderOfRuns(int runs) {
    static const engine::TempFolder folder("deepline-bench-records");
    static int written = 0;
    const std::vector<game::TraceSample> samples(20000, game::TraceSample{480, 90, 4});
    const std::vector<game::TraceEvent> events;
    for (; written < runs; ++written) {
        const game::RunResult r{written % 2 ? "81-720" : "R143", 1 + written % 5, 0, 400, 900 + written % 100, 90, 5};
        std::ofstream(folder.path() / ("run-" + std::to_string(written) + ".json"))
            << game::recordJson("2026-12-24T17:00:00Z", r, game::breakdownOf(events), samples, events);
    }
    return folder;
}

void loadRuns(benchmark::State& state, bool keepIndex) {
    const auto& folder = folderOfRuns(static_cast<int>(state.range(0)));
    engine::Log log;
    log.setEcho(false);
    for (auto _ : state) {
        if (!keepIndex) {
            state.PauseTiming();
            std::filesystem::remove(folder.path() / game::kRecordIndexFile);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(
            game::bestResults(game::loadRecords(folder.path(), log), "81-720", game::ChallengeLevel::Standard));
    }
}

void BM_BestResultsFromTheIndex(benchmark::State& state) {
    loadRuns(state, true);
}
void BM_BestResultsParsingEveryRecord(benchmark::State& state) {
    loadRuns(state, false);
}
BENCHMARK(BM_BestResultsFromTheIndex)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestResultsParsingEveryRecord)->Arg(300)->Unit(benchmark::kMillisecond);

// As a run goes on the line it reads the best run's trace to race against: a line-5 run of some 30 km.
void BM_BestRunTraceOfALongLine(benchmark::State& state) {
    const engine::TempFolder folder("deepline-bench-best");
    std::vector<game::TraceSample> samples(30000, game::TraceSample{480, 90, 4});
    for (uint32_t m = 0; m < samples.size(); ++m) samples[m].timeTenths = 200 + m;
    const game::RunResult r{"81-720", 5, 0, 400, 900, 90, 5};
    std::ofstream(folder.path() / "run-best.json") << game::recordJson("2026-12-24T17:00:00Z", r, {}, samples, {});
    game::BestResult best;
    best.file = "run-best.json";
    engine::Log log;
    log.setEcho(false);
    for (auto _ : state) benchmark::DoNotOptimize(game::bestRunTrace(folder.path(), best, log));
}
BENCHMARK(BM_BestRunTraceOfALongLine)->Unit(benchmark::kMillisecond);

}  // namespace
