// Feeds any bytes to the clip loader as a recording: it must never crash, hang, take memory the
// file does not hold, or return a clip beyond the bounds it promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/clip_loader.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// The recorder's bound: its longer message.
constexpr double kMaxSeconds = 10.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const engine::ClipPtr clip = engine::ClipLoader::decode(bytes, "a1", kMaxSeconds, error);
    // Either a clip or a reason, never both and never neither.
    require((clip == nullptr) != error.empty());
    if (!clip) return 0;
    require(clip->channels() >= 1 && clip->channels() <= engine::ClipLoader::kMaxChannels);
    require(clip->frequency() >= 1 && clip->frequency() <= engine::ClipLoader::kMaxFrequency);
    require(clip->samples() >= 1);
    require(static_cast<double>(clip->samples()) <= std::floor(kMaxSeconds * clip->frequency()));
    require(clip->data().size() == clip->samples() * static_cast<size_t>(clip->channels()));
    // The same bytes give the same clip: nothing depends on what an earlier input left behind.
    std::string again;
    const engine::ClipPtr second = engine::ClipLoader::decode(bytes, "a1", kMaxSeconds, again);
    require(second != nullptr && again.empty());
    require(second->channels() == clip->channels() && second->frequency() == clip->frequency());
    require(second->samples() == clip->samples());
    return 0;
}
