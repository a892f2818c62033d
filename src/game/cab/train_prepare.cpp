// The start button, the air charging and the compressor that keeps the pressure up.
#include "game/cab/train_prepare.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_systems_control.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/station_announcer.h"
#include "game/shared/train_motion.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {
constexpr engine::Color kLockRed{1, 0, 0, 1};
constexpr engine::Color kUnlockedWhite{1, 1, 1, 1};
}  // namespace

// The linked fields are checked before the listener is added, so a press cannot find one of them
// missing. The screen light is not in this list; it is looked up at the press itself.
void train_prepare::start() {
    requireLinks({{"start_buttonObj", start_buttonObj},
                  {"doorsBtn", doorsBtn},
                  {"LightBtn", LightBtn},
                  {"HeadLbtn", HeadLbtn},
                  {"controllerBg", controllerBg},
                  {"controlPress", controlPress},
                  {"controlSys", controlSys},
                  {"hornBtnObj", hornBtnObj},
                  {"start_button", start_button},
                  {"controller_t", controller_t},
                  {"controller_x", controller_x},
                  {"head_light_button", head_light_button},
                  {"cab_light_button", cab_light_button},
                  {"controllerText", controllerText},
                  {"compressorText", compressorText},
                  {"generalAudio", generalAudio},
                  {"trainAudio", trainAudio},
                  {"compressor_au", compressor_au},
                  {"check_au", check_au},
                  {"beep_au", beep_au},
                  {"akb_img", akb_img},
                  {"cs_image", cs_image},
                  {"progressBar", progressBar},
                  {"msg_sender", msg_sender},
                  {"tr_ctrl", tr_ctrl},
                  {"trs_control", trs_control},
                  {"w_build", w_build}});
    textHub = TextTranslationHub::find(engine());
    start_button->addListener([this] { startButtonClick(); });
}

std::string train_prepare::text(const char* textId) {
    return hubText(engine(), textHub, textId);
}

void train_prepare::info(const char* textId) {
    const std::string shown = text(textId);
    msg_sender->createMessage(kMessageInfo, shown, 0);
}

float train_prepare::barWidth() const {
    return progressBar->sizeDelta.x;
}

void train_prepare::growBar(float dt) {
    progressBar->sizeDelta.x += kFillRate * dt;
}

// Sets the sequence going and returns at once: canStartCounter lets update() run the timed part
// over the following frames. The panel appears now, but update() makes the controller and light
// buttons pressable once the bar is full.
void train_prepare::startButtonClick() {
    // While this is false, trainSystemsControl::etc() returns early, so a change of view before
    // the start does not bring up the panel's controls.
    trs_control->clearToShow = true;
    generalAudio->playOneShot(check_au);
    canStartCounter = true;
    // Hidden so that a second click cannot run these steps again during the sequence.
    start_buttonObj->setActive(false);
    for (engine::GameObject* o : {doorsBtn, LightBtn, HeadLbtn, controllerBg, controlPress, controlSys, hornBtnObj})
        o->setActive(true);
    info("@msg_start_1");
    controllerText->text = text("@controller_lock");
    controllerText->color = kLockRed;
    generalAudio->playOneShot(beep_au);
    trainAudio->play();
    tr_ctrl->canSearchCam = true;
    engine::GameObject& screenLight = requireObject(scene_names::kScreenLight);
    require(screenLight.getComponent<engine::Light>(), "the light of the screen light").setEnabled(true);
    w_build->changeInformator();
}

void train_prepare::playCompressor() {
    // The flag means "already played": update() calls this on every frame between 3 and 4 seconds,
    // and only the first call gets through.
    if (canPlayCompressor) return;
    canPlayCompressor = true;
    generalAudio->playOneShot(compressor_au);
}

void train_prepare::update() {
    const float dt = engine().time().deltaTime();
    // With the flag off the counter stays at 0, both before the press and after charging, which
    // keeps the timed stages below from running.
    if (canStartCounter) counter += dt;
    // The start sounds end after two seconds; a second of silence; then the compressor.
    if (counter >= 2.0f && counter <= 3.0f) generalAudio->stop();
    if (counter >= 3.0f && counter < 4.0f) playCompressor();

    // Charging.
    if (counter > 4.0f) {
        // Filling goes by time, not by frame: a frame of 0.02 s adds 0.06, and a bar at 60 needs
        // 20 s to reach 120. The message and the text are set again on each frame until then.
        growBar(dt);
        info("@msg_start_2");
        compressorText->text = text("@compressor_busy");
        // The tests are separate, so a long frame that passes both widths lights both lamps. From
        // the second lamp to a full bar is 15 units, or 5 s.
        if (barWidth() >= kBatteryLampWidth) akb_img->color = kLampOn;
        if (barWidth() >= kSecondLampWidth) cs_image->color = kLampOn;
        if (barWidth() >= kFullWidth) {
            generalAudio->stop();
            generalAudio->playOneShot(check_au);
            compressorText->text = text("@compressor_standby");
            controllerText->text = text("@controller_text");
            info("@msg_start_3");
            controllerText->color = kUnlockedWhite;
            // Hands over to the refill code below, which already runs in this same update and
            // returns at once because the bar is full.
            canManageCompressor = true;
            for (engine::Button* b : {controller_t, controller_x, head_light_button, cab_light_button})
                b->interactable = true;
            // The counter has to go back to 0 as well: left above 4, it would run the charging
            // block on every later frame.
            canStartCounter = false;
            counter = 0.0f;
        }
    }

    // Keeping the pressure up: a refill from 80 or less back to full.
    if (canManageCompressor) {
        // startPress carries a refill past the threshold. At 79 it is set; at 81 the width alone
        // would no longer ask for air, but the flag keeps the filling going up to 120, about 13 s
        // in all. The return leaves the whole of update(), so a step added after this block would
        // be skipped while the pressure is high enough.
        if (barWidth() <= kRefillWidth)
            startPress = true;
        else if (!startPress)
            return;
        // One shot may be shorter than the refill, so the sound is started again whenever the
        // source has gone silent.
        if (!generalAudio->isPlaying()) generalAudio->playOneShot(compressor_au);
        compressorText->text = text("@compressor_busy");
        growBar(dt);
        // growBar() does not clamp, so the bar can end slightly above full; the test must stay >=
        // rather than ==.
        if (barWidth() >= kFullWidth) {
            generalAudio->stop();
            generalAudio->playOneShot(check_au);
            compressorText->text = text("@compressor_standby");
            startPress = false;
        }
    }
}

}  // namespace game
