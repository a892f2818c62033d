// The mixer's walk over the sources of the live scenes.
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_source.h"

namespace engine {

namespace {
constexpr size_t kMaxRenderedFrames = Mixer::kMaxRenderedSeconds * Mixer::kOutputRate;
}

void Mixer::remove(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void Mixer::setGroupVolume(int group, float volume) {
    if (group < 0 || group >= kGroups) throw std::out_of_range("Mixer: no volume group " + std::to_string(group));
    groupVolumes_[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::groupVolume(int group) const {
    if (group < 0 || group >= kGroups) throw std::out_of_range("Mixer: no volume group " + std::to_string(group));
    return groupVolumes_[static_cast<size_t>(group)];
}

void Mixer::mix(std::vector<float>& out, size_t frames, float dt) {
    out.assign(frames * 2, 0.0f);
    for (AudioSource* src : sources_) {
        // A source on a hidden object or a disabled source is silent but keeps its place.
        const bool audible = src->isActiveAndEnabled();
        // A source of an unknown group plays at its own volume.
        const bool known = src->group >= 0 && src->group < kGroups;
        const float groupGain = known ? groupVolumes_[static_cast<size_t>(src->group)] : 1.0f;
        src->mixInto(audible ? out.data() : nullptr, frames, kOutputRate, dt, groupGain);
    }
    for (float& v : out) v = std::clamp(v * masterVolume, -1.0f, 1.0f);
}

void Mixer::advance(float dt) {
    const double exact = static_cast<double>(dt) * kOutputRate + carry_;
    const auto frames = static_cast<size_t>(std::floor(exact));
    carry_ = exact - static_cast<double>(frames);
    if (!keepRendered) {
        // Nobody would hear the samples: only the places in the clips move on.
        lastFrame_.clear();
        for (AudioSource* src : sources_) src->mixInto(nullptr, frames, kOutputRate, dt);
        return;
    }
    mix(lastFrame_, frames, dt);
    rendered_.insert(rendered_.end(), lastFrame_.begin(), lastFrame_.end());
    // Trimmed back to the bound only once it has doubled, so that a long run with
    // nobody draining costs one copy per bound's worth of sound, not one per frame.
    if (rendered_.size() > kMaxRenderedFrames * 4)
        rendered_.erase(rendered_.begin(), rendered_.end() - static_cast<std::ptrdiff_t>(kMaxRenderedFrames * 2));
}

std::vector<float> Mixer::render(size_t frames) {
    std::vector<float> out;
    mix(out, frames, static_cast<float>(frames) / kOutputRate);
    return out;
}

std::vector<float> Mixer::takeRendered() {
    if (rendered_.size() > kMaxRenderedFrames * 2)
        rendered_.erase(rendered_.begin(), rendered_.end() - static_cast<std::ptrdiff_t>(kMaxRenderedFrames * 2));
    std::vector<float> out;
    out.swap(rendered_);
    return out;
}

}  // namespace engine
