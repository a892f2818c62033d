// The start sequence of a run: the start button, the air charging, and keeping the pressure up afterwards.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class message_creator;
class trainSystemsControl;
class StationAnnouncer;
struct TrainMotion;

class train_prepare : public engine::Component {
public:
    engine::GameObject* start_buttonObj = nullptr;
    engine::GameObject* doorsBtn = nullptr;
    engine::GameObject* LightBtn = nullptr;
    engine::GameObject* HeadLbtn = nullptr;
    engine::GameObject* controllerBg = nullptr;
    engine::GameObject* controlPress = nullptr;
    engine::GameObject* controlSys = nullptr;
    engine::GameObject* hornBtnObj = nullptr;
    engine::Button* start_button = nullptr;
    engine::Button* controller_t = nullptr;
    engine::Button* controller_x = nullptr;
    engine::Button* head_light_button = nullptr;
    engine::Button* cab_light_button = nullptr;
    engine::Text* controllerText = nullptr;
    engine::Text* compressorText = nullptr;
    engine::AudioSource* generalAudio = nullptr;
    engine::AudioSource* trainAudio = nullptr;
    engine::ClipPtr compressor_au;
    engine::ClipPtr check_au;
    engine::ClipPtr beep_au;
    engine::Image* akb_img = nullptr;
    engine::Image* cs_image = nullptr;
    engine::RectTransform* progressBar = nullptr;
    message_creator* msg_sender = nullptr;
    TrainMotion* tr_ctrl = nullptr;  // the train controller
    trainSystemsControl* trs_control = nullptr;
    float counter = 0.0f;
    StationAnnouncer* w_build = nullptr;  // the line builder
    TextTranslationHub* textHub = nullptr;
    bool canStartCounter = false;
    bool canPlayCompressor = false;
    bool canManageCompressor = false;
    bool startPress = false;

    // Bar widths, in layout units, at which the sequence changes.
    static constexpr float kBatteryLampWidth = 100.0f;
    static constexpr float kSecondLampWidth = 105.0f;
    static constexpr float kFullWidth = 120.0f;
    static constexpr float kRefillWidth = 80.0f;
    static constexpr float kFillRate = 3.0f;
    // The colour of the systems panel's lamps once lit.
    static constexpr engine::Color kLampOn{0, 1, 0, 1};

    void startButtonClick();
    // The first compressor sound; started once, never again.
    void playCompressor();
    // The compressor is filling the bar: while charging, and in a refill.
    bool compressorRunning() const { return (canStartCounter && counter > 4.0f) || startPress; }

protected:
    void start() override;
    void update() override;

private:
    // A text of the hub; without a hub the step ends with an error the dispatcher logs.
    std::string text(const char* textId);
    void info(const char* textId);
    float barWidth() const;
    void growBar(float dt);
};

}  // namespace game
