// The stop tone, an aid for drivers who cannot judge the stop from the picture: beeps that quicken and
// rise on the way to a station's stop mark, a steady tone inside the indicator's green band.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class final_result;
class stop_and_limit_distances;
class stop_ctrl_and_ppl;

// Over the last kReach before the stop mark it beeps, each beep sooner and higher than the one
// before as the distance falls; standing or rolling in the green band it holds one steady tone. The
// doors opening silences it until the next station, and so does a station the train passes through
// and the end of the run.
// It sounds where the run's level has it: on the assisted level always, on the standard level where the
// player switched it on in the sound dialog (game/driving/challenge_rules).
class stop_tone : public engine::Component {
public:
    // The beeps begin this far before the stop mark, in metres, as the screen shows it.
    static constexpr float kReach = 50.0f;
    // From one beep to the next, and the beep's pitch: at the far end of the reach, and at the mark.
    static constexpr float kSlowInterval = 0.9f;
    static constexpr float kQuickInterval = 0.12f;
    static constexpr float kLowPitch = 1.0f;
    static constexpr float kHighPitch = 1.8f;

    enum class Sounding { Silent, Beeps, Steady };

    // Whether it sounds on this run, set as the run begins.
    bool toneOn = false;
    stop_and_limit_distances* distances = nullptr;
    stop_ctrl_and_ppl* stop = nullptr;
    final_result* runEnd = nullptr;  // once it brakes the train, the run is over
    engine::AudioSource* audioUnit = nullptr;
    engine::ClipPtr beep;    // one short beep
    engine::ClipPtr steady;  // the band's tone, a seamless loop at the beep's frequency

    Sounding sounding() const { return sounding_; }
    // The beeps' spacing and pitch at a distance before the stop mark.
    static float beepInterval(float distance);
    static float beepPitch(float distance);

protected:
    void start() override;
    void update() override;

private:
    Sounding wanted(float distance) const;
    void silence();

    Sounding sounding_ = Sounding::Silent;
    float untilBeep_ = 0.0f;
};

}  // namespace game
