// Synthesis of the cab's sounds from tones, noise and envelopes.
#include "content/general/cab/cab_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content::sounds {

namespace {

// Each builder allocates a buffer of silence, mixes tones and filtered noise into it through
// add(), and hands it to clip(), which clamps it and makes the engine clip. The buffer needs its
// full length first, because add() drops whatever falls past its end, and makeLoop() must follow
// the last layer, as it folds the tail into the head. Noise seeds are fixed, so a run gives the
// same sounds as the one before. cabSounds() triggers all of this on its first call and then
// returns the same set.
constexpr int kRate = 22050;
constexpr float kTau = 6.2831853f;

using Samples = std::vector<float>;

Samples silence(float seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

// A repeatable white noise.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits are used because the low bits of such a generator repeat quickly. They
        // fit a float exactly, and dividing by 2^23 gives 0 to just under 2, so the result lies in
        // [-1, 1).
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// Adds f(t) for t in [at, at + length) seconds.
void add(Samples& s, float at, float length, const std::function<float(float)>& f) {
    const auto from = static_cast<size_t>(std::max(0.0f, at) * kRate);
    const auto to = std::min(s.size(), static_cast<size_t>((at + length) * kRate));
    // Layers are summed, not overwritten. f gets time counted from the layer's own start and is
    // called in sample order, which the filters that carry state between calls rely on.
    for (size_t i = from; i < to; ++i) s[i] += f(static_cast<float>(i - from) / kRate);
}

// Attack and exponential decay.
float pluck(float t, float attack, float decay) {
    // Peaks at 1 when t reaches attack, then falls to about 0.37 after each further decay seconds.
    // An attack of 0 skips the ramp, so nothing is divided by zero.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// A noise burst through a one-pole low-pass: clunks, hisses and rumbles.
void noiseBurst(Samples& s, float at, float length, float gain, float smoothing, uint32_t seed,
                const std::function<float(float)>& envelope) {
    Noise n{seed};
    float y = 0.0f;
    add(s, at, length, [&](float t) {
        // y carries over from sample to sample. A smoothing near 1 lets the noise through almost
        // unchanged, while 0.03 leaves mostly rumble.
        y += (n.next() - y) * smoothing;
        return y * gain * envelope(t);
    });
}

void tone(Samples& s, float at, float length, float hz, float gain, float attack, float decay) {
    add(s, at, length, [=](float t) { return std::sin(kTau * hz * t) * gain * pluck(t, attack, decay); });
}

// A flat tone with short edges, for signals and beeps.
void beepTone(Samples& s, float at, float length, float hz, float gain) {
    add(s, at, length, [=](float t) {
        // Ramps over 10 ms at both ends to avoid clicks: with a length of 0.25, edge is 0.5 at t =
        // 0.245. A beep shorter than 0.02 s would not reach full level.
        const float edge = std::min({1.0f, t / 0.01f, (length - t) / 0.01f});
        return (std::sin(kTau * hz * t) + 0.25f * std::sin(kTau * 2 * hz * t)) * gain * edge;
    });
}

// Blends the end into the start so the clip loops without a click.
void makeLoop(Samples& s, float fadeSeconds) {
    const auto n = static_cast<size_t>(fadeSeconds * kRate);
    // A clip no longer than two fades is left as it is, so the head and tail being mixed never
    // overlap.
    if (s.size() <= 2 * n) return;
    for (size_t i = 0; i < n; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(n);
        // At i = 0 the result is purely the tail's first sample, which directly follows the last
        // sample kept below, so the wrap is continuous.
        s[i] = s[i] * w + s[s.size() - n + i] * (1.0f - w);
    }
    // The tail now lives in the head and would be heard twice if kept. The clip gets shorter by
    // the fade: 8.5 s with a 0.5 s fade becomes 8 s.
    s.resize(s.size() - n);
}

engine::ClipPtr clip(const char* name, Samples s) {
    // Overlapping layers can add up to more than full scale.
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
    return engine::AudioClip::create(name, 1, kRate, std::move(s));
}

engine::ClipPtr controllerStep() {
    Samples s = silence(0.18f);
    noiseBurst(s, 0.0f, 0.03f, 0.5f, 0.6f, 11, [](float t) { return pluck(t, 0.001f, 0.008f); });
    tone(s, 0.0f, 0.15f, 180.0f, 0.35f, 0.002f, 0.03f);
    // A second, quieter burst 60 ms later makes the step a double click.
    noiseBurst(s, 0.06f, 0.03f, 0.3f, 0.7f, 12, [](float t) { return pluck(t, 0.001f, 0.006f); });
    return clip("controller_step", s);
}

engine::ClipPtr controllerStep717() {
    Samples s = silence(0.3f);
    tone(s, 0.0f, 0.25f, 95.0f, 0.5f, 0.003f, 0.06f);
    noiseBurst(s, 0.0f, 0.08f, 0.6f, 0.25f, 21, [](float t) { return pluck(t, 0.002f, 0.02f); });
    noiseBurst(s, 0.09f, 0.05f, 0.35f, 0.5f, 22, [](float t) { return pluck(t, 0.001f, 0.012f); });
    return clip("controller_step_717", s);
}

engine::ClipPtr click(const char* name, float hz, float gain) {
    Samples s = silence(0.06f);
    noiseBurst(s, 0.0f, 0.02f, gain, 0.8f, 31, [](float t) { return pluck(t, 0.0005f, 0.004f); });
    tone(s, 0.0f, 0.05f, hz, gain * 0.5f, 0.001f, 0.01f);
    return clip(name, s);
}

// Air let out, the leaves sliding, and the stop; closing doors chime first.
engine::ClipPtr doors(const char* name, bool closing, bool plug) {
    const float slide = plug ? 1.6f : 1.2f;
    // Only closing plug doors chime. Their second tone ends at 0.82 s, just before the air starts
    // at 0.9 s.
    const float start = closing && plug ? 0.9f : 0.0f;
    // Leaves 0.65 s after the leaves stop, enough for the 0.4 s thud. Closing plug doors last 3.4
    // s, with the stop at 2.75 s.
    Samples s = silence(start + 0.4f + slide + 0.5f);
    if (closing && plug) {
        beepTone(s, 0.0f, 0.35f, 784.0f, 0.25f);
        beepTone(s, 0.42f, 0.4f, 622.0f, 0.25f);
    }
    noiseBurst(s, start, 0.5f, 0.6f, 0.9f, plug ? 41u : 42u, [](float t) { return pluck(t, 0.01f, 0.15f); });
    // Starts while the air is still fading. The half sine swells from zero to its peak mid-slide
    // and back to zero at the stop.
    noiseBurst(s, start + 0.25f, slide, plug ? 0.35f : 0.5f, 0.06f, 43,
               [slide](float t) { return std::sin(3.14159f * t / slide); });
    const float end = start + 0.25f + slide;
    tone(s, end, 0.4f, closing ? 70.0f : 110.0f, closing ? 0.7f : 0.4f, 0.002f, 0.07f);
    noiseBurst(s, end, 0.15f, closing ? 0.6f : 0.3f, 0.3f, 44, [](float t) { return pluck(t, 0.001f, 0.03f); });
    return clip(name, s);
}

// A piston compressor: a motor drone with a knock per stroke, faded in and out.
engine::ClipPtr compressor() {
    const float length = 30.0f;
    Samples s = silence(length);
    Noise n{51};
    float y = 0.0f;
    add(s, 0.0f, length, [&](float t) {
        const float run = std::min({1.0f, t / 0.6f, (length - t) / 0.3f});
        const float stroke = std::fmod(t * 11.0f, 1.0f);
        // stroke runs from 0 to 1 eleven times a second, so each knock dies away within a few
        // hundredths of a second.
        const float knock = std::exp(-stroke * 18.0f);
        y += (n.next() - y) * 0.2f;
        const float drone = std::sin(kTau * 55.0f * t) * 0.3f + std::sin(kTau * 110.0f * t) * 0.12f;
        // The noise keeps a floor of 0.25 between strokes and jumps to 0.85 at the start of each.
        return (drone + y * (0.25f + 0.6f * knock)) * 0.6f * run;
    });
    return clip("compressor", s);
}

engine::ClipPtr check() {
    Samples s = silence(0.45f);
    beepTone(s, 0.0f, 0.15f, 880.0f, 0.3f);
    beepTone(s, 0.18f, 0.22f, 1318.5f, 0.3f);
    return clip("check", s);
}

engine::ClipPtr beep() {
    Samples s = silence(0.3f);
    beepTone(s, 0.0f, 0.25f, 1000.0f, 0.3f);
    return clip("beep", s);
}

engine::ClipPtr leaveSignal() {
    Samples s = silence(1.6f);
    beepTone(s, 0.0f, 0.45f, 659.3f, 0.3f);
    beepTone(s, 0.5f, 0.45f, 523.3f, 0.3f);
    beepTone(s, 1.0f, 0.55f, 392.0f, 0.3f);
    return clip("leave_signal", s);
}

// A hall: murmur, footsteps of noise and a low rumble, looping.
engine::ClipPtr stationAmbience() {
    const float length = 8.5f;
    Samples s = silence(length);
    noiseBurst(s, 0.0f, length, 0.35f, 0.03f, 61, [](float t) { return 0.7f + 0.3f * std::sin(kTau * 0.37f * t); });
    noiseBurst(s, 0.0f, length, 0.12f, 0.35f, 62, [](float t) { return 0.5f + 0.5f * std::sin(kTau * 1.3f * t); });
    add(s, 0.0f, length, [](float t) { return std::sin(kTau * 40.0f * t) * 0.08f; });
    // The 0.37 Hz swell does not fit a whole number of times into 8 s, so the crossfade has to
    // hide the seam. The 40 Hz rumble does fit, and stays in phase through it.
    makeLoop(s, 0.5f);
    return clip("station_ambience", s);
}

// Two reeds a minor third apart with their overtones; whole cycles per second, so it loops.
engine::ClipPtr horn() {
    Samples s = silence(1.0f);
    add(s, 0.0f, 1.0f, [](float t) {
        float v = 0.0f;
        for (float hz : {311.0f, 370.0f})
            for (int k = 1; k <= 5; ++k) v += std::sin(kTau * hz * static_cast<float>(k) * t) / static_cast<float>(k);
        // The overtones of both reeds sum to at most about 4.57, so this factor keeps the peak
        // near 1 and the clamp in clip() hardly matters.
        return v * 0.22f;
    });
    return clip("horn", s);
}

engine::ClipPtr converterHum() {
    Samples s = silence(2.0f);
    // 100, 400 and 800 Hz all complete whole cycles in 2 s, so the hum loops without makeLoop(). A
    // changed pitch or length must keep that true.
    add(s, 0.0f, 2.0f, [](float t) {
        return std::sin(kTau * 400.0f * t) * 0.12f + std::sin(kTau * 800.0f * t) * 0.05f +
               std::sin(kTau * 100.0f * t) * 0.06f;
    });
    return clip("converter_hum", s);
}

CabSounds make() {
    CabSounds c;
    c.controllerStep = controllerStep();
    c.controllerStep717 = controllerStep717();
    c.click = click("click", 2400.0f, 0.4f);
    c.viewClick = click("view_click", 1600.0f, 0.3f);
    c.doorsOpenR143 = doors("doors_open_r143", false, true);
    c.doorsCloseR143 = doors("doors_close_r143", true, true);
    c.doorsOpen717 = doors("doors_open_717", false, false);
    c.doorsClose717 = doors("doors_close_717", true, false);
    c.compressor = compressor();
    c.check = check();
    c.beep = beep();
    c.leaveSignal = leaveSignal();
    c.stationAmbience = stationAmbience();
    c.horn = horn();
    c.converterHum = converterHum();
    return c;
}

}  // namespace

const CabSounds& cabSounds() {
    // Initialised once even if several threads call at the same time. The first caller waits for
    // the whole synthesis, including the 30 s compressor.
    static const CabSounds sounds = make();
    return sounds;
}

}  // namespace content::sounds
