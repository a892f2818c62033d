// Synthesis of the run's sounds.
#include "content/general/line/line_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace content::sounds {

namespace {

constexpr float kTwoPi = 6.28318530718f;

std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

// White noise low-passed by a one-pole filter run twice around the buffer, so its end flows into its start.
std::vector<float> loopedNoise(size_t n, float cutoffHz, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> white(n), out(n);
    for (auto& w : white) w = d(rng);
    const float a = std::exp(-kTwoPi * cutoffHz / kRate);
    float y = 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            y = a * y + (1.0f - a) * white[i];
            out[i] = y;
        }
    float peak = 1e-6f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    for (auto& v : out) v /= peak;
    return out;
}

void normalise(std::vector<float>& s, float peakTo) {
    float peak = 1e-6f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    for (auto& v : s) v *= peakTo / peak;
}

// The stop tone: a plain sine with a touch of its octave, apart from the overspeed beep's harsher 1 kHz.
// A whole number of cycles fits in a second, so the held tone loops without a seam.
constexpr float kStopToneHz = 660.0f;
float stopToneWave(float t) {
    return 0.8f * std::sin(kTwoPi * kStopToneHz * t) + 0.2f * std::sin(kTwoPi * 2.0f * kStopToneHz * t);
}

engine::ClipPtr make(const char* name, std::vector<float> samples) {
    return engine::AudioClip::create(name, 1, kRate, std::move(samples));
}

}  // namespace

engine::ClipPtr engineHum() {
    static const engine::ClipPtr clip = [] {
        // Two seconds; every partial has a whole number of cycles in it, so the loop has no seam.
        auto s = silence(2.0f);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float wobble = 1.0f + 0.12f * std::sin(kTwoPi * 3.0f * t);
            s[i] = wobble * (0.50f * std::sin(kTwoPi * 100.0f * t) + 0.30f * std::sin(kTwoPi * 200.0f * t) +
                             0.18f * std::sin(kTwoPi * 300.0f * t) + 0.12f * std::sin(kTwoPi * 650.0f * t) +
                             0.06f * std::sin(kTwoPi * 1300.0f * t));
        }
        normalise(s, 0.7f);
        return make("engine_hum", std::move(s));
    }();
    return clip;
}

engine::ClipPtr runningNoise() {
    static const engine::ClipPtr clip = [] {
        // Rumble of the wheels, and a double knock of the bogies over a rail joint twice per loop.
        auto s = loopedNoise(static_cast<size_t>(2.0f * kRate), 180.0f, 7);
        auto hiss = loopedNoise(s.size(), 2500.0f, 8);
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.8f * s[i] + 0.12f * hiss[i];
        for (float at : {0.10f, 0.24f, 1.10f, 1.24f}) {
            const auto start = static_cast<size_t>(at * kRate);
            for (size_t k = 0; k < static_cast<size_t>(0.06f * kRate); ++k) {
                const float t = static_cast<float>(k) / kRate;
                s[(start + k) % s.size()] += 0.9f * std::exp(-t * 70.0f) * std::sin(kTwoPi * 90.0f * t);
            }
        }
        normalise(s, 0.75f);
        return make("running_noise", std::move(s));
    }();
    return clip;
}

engine::ClipPtr startMove() {
    static const engine::ClipPtr clip = [] {
        // The air of the brakes let out, then the couplers taking the load.
        auto s = silence(1.4f);
        auto hiss = loopedNoise(s.size(), 4000.0f, 21);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            s[i] = 0.5f * hiss[i] * std::exp(-t * 3.0f);
            if (t > 0.55f) {
                const float u = t - 0.55f;
                s[i] += 0.8f * std::exp(-u * 12.0f) * std::sin(kTwoPi * 55.0f * u);
            }
        }
        normalise(s, 0.8f);
        return make("start_move", std::move(s));
    }();
    return clip;
}

engine::ClipPtr motorStart() {
    static const engine::ClipPtr clip = [] {
        // The inverter's whine climbing as the motors take current.
        auto s = silence(1.8f);
        float phase = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float f = 180.0f + 520.0f * (t / 1.8f);
            phase += kTwoPi * f / kRate;
            const float env = std::min(1.0f, t * 4.0f) * std::min(1.0f, (1.8f - t) * 3.0f);
            s[i] = env * (0.6f * std::sin(phase) + 0.25f * std::sin(2.0f * phase) + 0.1f * std::sin(3.0f * phase));
        }
        normalise(s, 0.6f);
        return make("motor_start", std::move(s));
    }();
    return clip;
}

engine::ClipPtr overspeedBeep() {
    static const engine::ClipPtr clip = [] {
        auto s = silence(0.5f);
        for (size_t i = 0; i < static_cast<size_t>(0.3f * kRate); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::min(1.0f, t * 200.0f) * std::min(1.0f, (0.3f - t) * 200.0f);
            s[i] = env * (0.6f * std::sin(kTwoPi * 1000.0f * t) + 0.2f * std::sin(kTwoPi * 3000.0f * t));
        }
        normalise(s, 0.6f);
        return make("overspeed_beep", std::move(s));
    }();
    return clip;
}

engine::ClipPtr stationAmbience() {
    static const engine::ClipPtr clip = [] {
        // Voices as band-limited noise rising and falling in slow waves, whole cycles in four seconds.
        const size_t n = static_cast<size_t>(4.0f * kRate);
        auto low = loopedNoise(n, 300.0f, 31);
        auto mid = loopedNoise(n, 1200.0f, 32);
        std::vector<float> s(n);
        for (size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float swell = 0.7f + 0.2f * std::sin(kTwoPi * 0.5f * t) + 0.1f * std::sin(kTwoPi * 1.25f * t);
            s[i] = swell * (mid[i] - 0.6f * low[i]);
        }
        normalise(s, 0.5f);
        return make("station_ambience", std::move(s));
    }();
    return clip;
}

engine::ClipPtr stopToneBeep() {
    static const engine::ClipPtr clip = [] {
        // 70 ms with 5 ms edges, so the beeps do not click.
        constexpr float length = 0.07f;
        constexpr float edge = 0.005f;
        auto s = silence(length);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::min({1.0f, t / edge, (length - t) / edge});
            s[i] = std::max(0.0f, env) * stopToneWave(t);
        }
        normalise(s, 0.5f);
        return make("stop_tone_beep", std::move(s));
    }();
    return clip;
}

engine::ClipPtr stopToneSteady() {
    static const engine::ClipPtr clip = [] {
        auto s = silence(1.0f);
        for (size_t i = 0; i < s.size(); ++i) s[i] = stopToneWave(static_cast<float>(i) / kRate);
        normalise(s, 0.4f);
        return make("stop_tone_steady", std::move(s));
    }();
    return clip;
}

engine::ClipPtr overspeedChime() {
    static const engine::ClipPtr clip = [] {
        // Two soft falling notes, 660 then 550 Hz, each fading out: a hint, not an alarm.
        constexpr float note = 0.18f;
        auto s = silence(2.0f * note + 0.1f);
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const bool second = t >= note;
            const float local = second ? t - note : t;
            const float f = second ? 550.0f : 660.0f;
            const float env = std::min(1.0f, local / 0.01f) * std::exp(-9.0f * local);
            s[i] = env * std::sin(kTwoPi * f * t);
        }
        normalise(s, 0.3f);
        return make("overspeed_chime", std::move(s));
    }();
    return clip;
}

engine::ClipPtr vigilanceTone() {
    static const engine::ClipPtr clip = [] {
        // Pulses four times a second whose pitch climbs from 600 to 1500 Hz over the five seconds the
        // driver has to answer, louder as it goes.
        constexpr float length = 5.0f;
        auto s = silence(length);
        float phase = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float share = t / length;
            phase += kTwoPi * (600.0f + 900.0f * share) / kRate;
            const float local = std::fmod(t, 0.25f);
            const float pulse = local < 0.17f ? std::sin(std::numbers::pi_v<float> * local / 0.17f) : 0.0f;
            const float edge = std::min({1.0f, t / 0.005f, (length - t) / 0.005f});
            s[i] = edge * pulse * (0.5f + 0.5f * share) * std::sin(phase);
        }
        normalise(s, 0.55f);
        return make("vigilance_tone", std::move(s));
    }();
    return clip;
}

}  // namespace content::sounds
