// The driver's panel: doors, cab and head lights, the three views and the controller buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class GameObject;
class Image;
class Light;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class camera_position;
class light_and_sound_station;
struct TrainInfo;
struct TrainMotion;

// The panel finds the selected train's lights, doors and cameras by name on every press,
// so the same panel serves every train of the train table. It is switched on by the depot at the start of
// the run, so its start step copies the final train.
class trainSystemsControl : public engine::Component {
public:
    // Indicator colours.
    static constexpr engine::Color kGrey{0.54509807f, 0.54509807f, 0.54509807f, 1.0f};
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.12941177f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    // The doors' lamp while they are shut: a red light enough to stand out of the dark button (3:1).
    static constexpr engine::Color kDoorsShut{1.0f, 0.32f, 0.26f, 1.0f};
    static constexpr engine::Color kBlue{0.0f, 0.58431375f, 1.0f, 1.0f};
    static constexpr engine::Color kOrange{1.0f, 0.5568628f, 0.08235294f, 1.0f};
    static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    engine::GameObject* doorsButton = nullptr;
    engine::Text* doorsButtonIndicator = nullptr;
    engine::GameObject* cabLightButton = nullptr;
    engine::Text* cabLightButtonIndicator = nullptr;
    engine::GameObject* headLightButton = nullptr;
    engine::Text* headLightButtonIndicator = nullptr;
    engine::GameObject* trainCabCameraButton = nullptr;
    engine::Text* trainCabCameraButtonIndicator = nullptr;
    engine::GameObject* trainSalonCameraButton = nullptr;
    engine::Text* trainSalonCameraButtonIndicator = nullptr;
    engine::GameObject* stationCameraButton = nullptr;
    engine::Text* stationCameraButtonIndicator = nullptr;
    engine::Button* controllerUp = nullptr;
    engine::Button* controllerDown = nullptr;
    engine::Text* controllerText = nullptr;
    engine::Text* controllerHeading = nullptr;
    engine::Text* setupButtonText = nullptr;
    engine::GameObject* controller_bg = nullptr;
    engine::GameObject* headLightTextureObj = nullptr;
    engine::GameObject* sliderObj = nullptr;
    engine::GameObject* hornBtnObj = nullptr;
    engine::GameObject* stopPositionControlWindow = nullptr;
    camera_position* cam_pos_script = nullptr;
    light_and_sound_station* light_st_script = nullptr;
    engine::ClipPtr controllerChangeAudio;
    engine::ClipPtr controller717Audio;
    engine::ClipPtr anyChangeAudio;
    engine::ClipPtr camerasChangeAudio;
    engine::ClipPtr r143DoorsClosed, r143DoorsOpen;
    engine::ClipPtr _717dooropen, _717doorsclose;
    engine::RectTransform* pressIndicator = nullptr;
    bool doorsClosed = true;
    std::string cameraButtonClicked;
    bool clearToShow = false;
    std::array<std::string, 7> controllerVal{"T3", "T2", "T1", "N", "X1", "X2", "X3"};
    int32_t controllerValInt = 3;
    engine::AudioSource* audioUnit = nullptr;
    engine::AudioSource* bpsn_source = nullptr;
    engine::GameObject* trainCabCamera = nullptr;
    engine::GameObject* trainSalonCamera = nullptr;
    engine::GameObject* stationCamera = nullptr;
    engine::GameObject* compressorBg = nullptr;
    engine::GameObject* sysInformatorBg = nullptr;
    engine::Light* cabLight = nullptr;
    engine::Light* headLight = nullptr;
    engine::Animator* LeftDoorsAnimator = nullptr;
    engine::Animator* RightDoorsAnimator = nullptr;
    std::string currentTrain;
    engine::Image* setupButtonImage = nullptr;
    TrainMotion* tr_ctrl = nullptr;  // the train controller
    engine::Button* camSetup = nullptr;
    engine::TexturePtr wallTexture, lightMap;
    engine::GameObject* tunnelStr = nullptr;
    engine::GameObject* tunnelTurn = nullptr;
    std::array<engine::Color, 6> firsterColors{};
    std::array<engine::Color, 6> seconderColors{};
    bool stopPosWasActive = false;

    // Button handlers.
    void cabLightFunction();
    void headLightFunction();
    void doorsControlFunction();
    void cabCamButtonClick();
    void salonCamButtonClick();
    void stationCameraButtonClick();
    void controllerUpClick();
    void controllerDownClick();

    // Applies the current controller index.
    void controllerState();
    // Applies the current view.
    void camerasControlFunction();
    // Shows the panel's controls again (once the start button has been pressed).
    void etc();

    // The tunnel materials whose colours and light maps the head light touches: materials 0 to 5 of the
    // straight tunnel (0 takes the wall texture), these of the curved one (4 takes the wall texture).
    static constexpr size_t kStrMaterials = 6;
    static constexpr size_t kStrWallMaterial = 0;
    static constexpr std::array<size_t, 6> kTurnMaterials{0, 1, 2, 4, 8, 9};
    static constexpr size_t kTurnWallMaterial = 4;

protected:
    void start() override;

private:
    // The selected train's row, and a named part of its object: found, or the step ends naming it.
    const TrainInfo& selectedTrain() const;
    engine::GameObject& trainPart(std::string_view name) const;
    engine::Text& indicatorOf(const engine::GameObject& button) const;
    // The controls the station view hides and the cab and saloon views bring back (the horn aside).
    void showControls(bool on);
};

}  // namespace game
