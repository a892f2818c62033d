// Synthesising the depot's sounds.
#include "content/general/depot/depot_sounds.h"

#include <cmath>
#include <random>
#include <vector>

namespace content::general {

namespace {
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

engine::ClipPtr depotClickSound() {
    // A short knock: a decaying mid tone with a little noise.
    const int n = kRate * 35 / 1000;
    std::vector<float> s(static_cast<size_t>(n));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::exp(-t * 140.0f);
        s[static_cast<size_t>(i)] = env * (0.55f * std::sin(kTwoPi * 1800.0f * t) + 0.25f * noise(rng));
    }
    return engine::AudioClip::create("depot_click", 1, kRate, std::move(s));
}

engine::ClipPtr depotArrowSound() {
    // Two rising blips.
    const int n = kRate * 90 / 1000;
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = t < 0.045f ? 880.0f : 1320.0f;
        const float local = t < 0.045f ? t : t - 0.045f;
        s[static_cast<size_t>(i)] = 0.4f * std::exp(-local * 60.0f) * std::sin(kTwoPi * f * t);
    }
    return engine::AudioClip::create("depot_arrow", 1, kRate, std::move(s));
}

engine::ClipPtr depotAmbienceSound() {
    // The hall's hum: mains hum and a ventilation rumble; whole periods so the loop has no seam.
    const int n = kRate * 4;
    std::vector<float> s(static_cast<size_t>(n));
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    float low = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += 0.02f * (noise(rng) - low);
        const float swell = 0.75f + 0.25f * std::sin(kTwoPi * 0.25f * t);
        s[static_cast<size_t>(i)] =
            0.12f * std::sin(kTwoPi * 50.0f * t) + 0.05f * std::sin(kTwoPi * 100.0f * t) + 0.6f * low * swell;
    }
    // Cross-fade the end into the start and drop it: the last kept sample runs on into the first.
    const int blend = kRate / 10;
    for (int i = 0; i < blend; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(blend);
        auto& head = s[static_cast<size_t>(i)];
        const auto& tail = s[static_cast<size_t>(n - blend + i)];
        head = head * w + tail * (1.0f - w);
    }
    s.resize(static_cast<size_t>(n - blend));
    return engine::AudioClip::create("depot_ambience", 1, kRate, std::move(s));
}

}  // namespace content::general
