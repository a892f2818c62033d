// Trims any sample sequence and saves it as a WAV file, then checks both against a plain model
// of the rules and reads the file back: the header, every stored sample and the loaded clip.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip_loader.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"
#include "game/informator/save_audio.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// One data folder for the whole run, removed when the run ends (scripts/fuzz puts it in memory).
engine::Engine& theEngine() {
    struct Run {
        engine::TempFolder folder{"deepline-wav-fuzz"};
        engine::Engine engine{folder.path()};
        Run() { engine.log().setEcho(false); }
    };
    static Run run;
    return run.engine;
}

// Takes bytes off the front of the input.
struct Input {
    const uint8_t* data;
    size_t size;
    template <class T>
    T take() {
        T v{};
        const size_t n = std::min(sizeof v, size);
        if (n > 0) std::memcpy(&v, data, n);
        data += n;
        size -= n;
        return v;
    }
};

// The rule of the trimming, written as plainly as it reads: whole frames; from the first frame
// holding a loud value, up to but not including the last such frame after it.
std::vector<float> trimmedModel(const std::vector<float>& values, float min, size_t width) {
    const size_t frames = values.size() / width;
    const auto loudFrame = [&](size_t f) {
        for (size_t c = 0; c < width; ++c)
            if (std::fabs(values[f * width + c]) > min) return true;
        return false;
    };
    size_t first = 0;
    while (first < frames && !loudFrame(first)) ++first;
    size_t last = 0;
    for (size_t f = frames; f > first + 1; --f)
        if (loudFrame(f - 1)) {
            last = f - 1 - first;
            break;
        }
    return {values.begin() + static_cast<std::ptrdiff_t>(first * width),
            values.begin() + static_cast<std::ptrdiff_t>((first + last) * width)};
}

// v x 32767 truncated toward zero, held at the ends; NaN stored as 0.
int16_t pcmModel(float v) {
    if (std::isnan(v)) return 0;
    const float scaled = v * 32767.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled <= -32767.0f) return -32767;
    return static_cast<int16_t>(std::trunc(scaled));
}

// The same values bit for bit (NaNs included).
bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{data, size};
    const int channels = 1 + in.take<uint8_t>() % engine::ClipLoader::kMaxChannels;
    const int hz = 1 + static_cast<int>(in.take<uint32_t>() % engine::ClipLoader::kMaxFrequency);
    const float min = in.take<float>();
    std::vector<float> values(in.size / sizeof(float));
    if (!values.empty()) std::memcpy(values.data(), in.data, values.size() * sizeof(float));

    // Trimming.
    const size_t width = static_cast<size_t>(channels);
    const std::vector<float> expected = trimmedModel(values, min, width);
    std::vector<float> trimmed = values;
    const engine::ClipPtr clip = game::SaveAudio::TrimSilence(trimmed, min, channels, hz);
    require(clip && clip->name() == "TempClip" && clip->channels() == channels && clip->frequency() == hz);
    require(sameBits(trimmed, expected) && sameBits(clip->data(), expected));

    // Saving the untrimmed sequence, as the recorder does.
    auto& engine = theEngine();
    const auto source = engine::AudioClip::create("fz", channels, hz, values);
    require(game::SaveAudio::Save(engine, "fz", *source));
    const auto path = engine.dataFolder() / "fz.wav";
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const size_t count = source->data().size();
    require(bytes.size() == 44 + 2 * count);
    require(std::memcmp(bytes.data(), "RIFF", 4) == 0 && le32(bytes, 4) == bytes.size() - 8);
    require(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) == 0 && le32(bytes, 16) == 16 && le16(bytes, 20) == 1);
    require(le16(bytes, 22) == channels && le32(bytes, 24) == static_cast<uint32_t>(hz));
    require(le32(bytes, 28) == static_cast<uint32_t>(hz * channels * 2) && le16(bytes, 32) == channels * 2);
    require(le16(bytes, 34) == 16 && std::memcmp(bytes.data() + 36, "data", 4) == 0 && le32(bytes, 40) == 2 * count);
    for (size_t i = 0; i < count; ++i)
        require(static_cast<int16_t>(le16(bytes, 44 + 2 * i)) == pcmModel(source->data()[i]));

    // Read back by the game's own loader: the same frames, at 1/32768 a step.
    std::string error;
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const double seconds = static_cast<double>(source->samples()) / hz + 1.0;
    const engine::ClipPtr back = engine::ClipLoader::decode(view, "fz", seconds, error);
    if (source->samples() == 0) {
        require(back == nullptr);
        return 0;
    }
    require(back != nullptr && back->channels() == channels && back->frequency() == hz);
    require(back->data().size() == count);
    for (size_t i = 0; i < count; ++i)
        require(back->data()[i] == static_cast<float>(pcmModel(source->data()[i])) / 32768.0f);
    return 0;
}
