// Saving a 10-second recording, next to what the disk allows: the same bytes in one plain write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"
#include "game/informator/save_audio.h"

namespace {

constexpr size_t kFrames = 10 * 44100;
constexpr size_t kFileBytes = 44 + kFrames * 2;  // 882044

engine::ClipPtr recording() {
    std::vector<float> samples(kFrames);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>((i * 37) % 2001) / 1000.0f - 1.0f;
    return engine::AudioClip::create("Microphone", 1, 44100, std::move(samples));
}

void BM_SaveTenSecondClip(benchmark::State& state) {
    const engine::TempFolder folder("deepline-bench");
    {
        engine::Engine engine(folder.path());
        engine.log().setEcho(false);
        const auto clip = recording();
        for (auto _ : state) benchmark::DoNotOptimize(game::SaveAudio::Save(engine, "a2", *clip));
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
    }
}

// One write of the file's size into a fresh file; with sync = 1 it is also flushed to the
// disk before closing, as Save does before renaming the file into place.
void BM_PlainWrite(benchmark::State& state) {
    const engine::TempFolder folder("deepline-bench");
    const std::string path = (folder.path() / "plain.bin").string();
    const std::vector<char> bytes(kFileBytes, 7);
    const bool sync = state.range(0) != 0;
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            state.SkipWithError("plain write failed");
            break;
        }
        if (sync) fsync(fd);
        close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

BENCHMARK(BM_SaveTenSecondClip)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainWrite)
    ->ArgName("sync")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
