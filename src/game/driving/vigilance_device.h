// The vigilance device: while the train moves it asks the driver, now and then, to show that it is awake;
// unanswered, it brakes the train to a stand and gives a fine.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class TextTranslationHub;
class final_result;
class message_creator;
class spd_ctrl_system;
class trainSystemsControl;
class train_controller;

// At a random time 40 to 70 s of moving after the last answer its lamp flashes and a rising tone sounds;
// the driver answers with its button (or the key and pad button of "cab.vigilance", which press it). Not
// answered within 5 s, the controller goes to full brake and stays locked until the train stands, and
// the run is fined as for a red signal. It works only where the run's level has it, and rests once the
// run's end brakes the train.
class vigilance_device : public engine::Component {
public:
    static constexpr float kShortestWait = 40.0f;
    static constexpr float kLongestWait = 70.0f;
    static constexpr float kAnswerWithin = 5.0f;
    // The lamp: dark while quiet, flashing amber while asking, red while it brakes.
    static constexpr engine::Color kDark{0.18f, 0.18f, 0.18f, 1.0f};
    static constexpr engine::Color kAsking{1.0f, 0.75f, 0.0f, 1.0f};
    static constexpr engine::Color kBraking{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float kFlash = 0.25f;  // seconds lit, then as long dark

    enum class State { Quiet, Asking, Braking };

    train_controller* motion = nullptr;
    trainSystemsControl* panel = nullptr;  // its controller, braked and locked
    spd_ctrl_system* limits = nullptr;     // the run's fines and score
    message_creator* msg_create = nullptr;
    final_result* runEnd = nullptr;
    engine::GameObject* display = nullptr;  // the lamp and its button, shown where the level has the device
    engine::Button* answer = nullptr;
    engine::Image* lamp = nullptr;
    engine::AudioSource* audioUnit = nullptr;
    engine::ClipPtr rising;  // the asking tone, as long as the time to answer
    TextTranslationHub* translationHub = nullptr;

    // Whether the run's level has the device (set when the run starts).
    bool on = false;

    State state() const { return state_; }
    // Seconds of moving left before it asks, and how long it has been asking.
    float untilAsking() const { return untilAsking_; }
    float asking() const { return askingFor_; }
    int32_t asked() const { return asked_; }
    int32_t answered() const { return answered_; }
    int32_t missed() const { return missed_; }

    // Its button was pressed: an answer while it asks.
    void acknowledge();

protected:
    void start() override;
    void update() override;

private:
    void ask();
    void brake();
    void rest();
    void newWait();

    State state_ = State::Quiet;
    float untilAsking_ = 0.0f;
    float askingFor_ = 0.0f;
    int32_t asked_ = 0;
    int32_t answered_ = 0;
    int32_t missed_ = 0;
};

}  // namespace game
