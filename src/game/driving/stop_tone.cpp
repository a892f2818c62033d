// The stop tone's beeps and steady tone, from the distance the driving screen shows.
#include "game/driving/stop_tone.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/driving/final_result.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_ctrl_and_ppl.h"

namespace game {

namespace {

// 1 at the far end of the reach, 0 at the mark.
float farness(float distance) {
    return std::clamp(distance / stop_tone::kReach, 0.0f, 1.0f);
}

}  // namespace

float stop_tone::beepInterval(float distance) {
    return kQuickInterval + (kSlowInterval - kQuickInterval) * farness(distance);
}

float stop_tone::beepPitch(float distance) {
    return kHighPitch - (kHighPitch - kLowPitch) * farness(distance);
}

void stop_tone::start() {
    if (!distances || !stop || !runEnd || !audioUnit || !beep || !steady)
        throw std::runtime_error(
            "stop_tone: not wired to the distances, the station stop, the run's end, its source and clips");
    silence();
}

stop_tone::Sounding stop_tone::wanted(float distance) const {
    // Open doors (and the closed ones after the exchange, until the train leaves) end the aid here.
    const bool doorsOpened = stop->passangersCanMove || stop->sp;
    if (!toneOn || runEnd->once || !stop->process_ || doorsOpened) return Sounding::Silent;
    if (stop->inGreenBand()) return Sounding::Steady;
    // Past the band the train cannot go back: the screen says how far it overran.
    if (distance > 0.0f && distance <= kReach) return Sounding::Beeps;
    return Sounding::Silent;
}

void stop_tone::silence() {
    audioUnit->stop();
    sounding_ = Sounding::Silent;
}

void stop_tone::update() {
    // Without a station on the track ahead there is nothing to beep for.
    const float distance = distances->stopMarkDistance().value_or(std::numeric_limits<float>::infinity());
    const Sounding next = wanted(distance);

    switch (next) {
        case Sounding::Silent:
            if (sounding_ != Sounding::Silent) silence();
            break;
        case Sounding::Steady:
            if (sounding_ != Sounding::Steady) {
                audioUnit->clip = steady;
                audioUnit->loop = true;
                audioUnit->pitch = kHighPitch;
                audioUnit->play();
                sounding_ = Sounding::Steady;
            }
            break;
        case Sounding::Beeps: {
            // The first beep sounds at once; a nearer mark brings the next one sooner.
            if (sounding_ != Sounding::Beeps) {
                audioUnit->stop();
                untilBeep_ = 0.0f;
                sounding_ = Sounding::Beeps;
            }
            const float interval = beepInterval(distance);
            untilBeep_ = std::min(untilBeep_ - engine().time().deltaTime(), interval);
            if (untilBeep_ <= 0.0f) {
                audioUnit->clip = beep;
                audioUnit->loop = false;
                audioUnit->pitch = beepPitch(distance);
                audioUnit->play();
                untilBeep_ = interval;
            }
            break;
        }
    }
}

}  // namespace game
