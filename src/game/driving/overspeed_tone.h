// A gentle tone while the train runs over its limit, before the overspeed is fined: an aid of the
// assisted level.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class final_result;
class spd_calculator;
class spd_ctrl_system;

// From the speedometer showing more than the limit in force to where the fining begins (the limit + 5, which
// has its own beep), a soft chime every kInterval; nothing once the run's end brakes the train.
class overspeed_tone : public engine::Component {
public:
    static constexpr float kInterval = 1.2f;

    spd_ctrl_system* limits = nullptr;
    spd_calculator* speed = nullptr;
    final_result* runEnd = nullptr;
    engine::AudioSource* audioUnit = nullptr;
    engine::ClipPtr chime;

    // Whether the run's level has it (set when the run starts).
    bool on = false;

    bool warning() const { return warning_; }
    static bool warns(float shownSpeed, float limit);

protected:
    void start() override;
    void update() override;

private:
    bool warning_ = false;
    float untilChime_ = 0.0f;
};

}  // namespace game
