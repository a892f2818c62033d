// The cab panel's handlers.
#include "game/cab/train_systems_control.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cab/camera_position.h"
#include "game/cab/light_and_sound_station.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {

using TrainParts = TrainInfo;

// Gives null when the train's name has no row in the table; the callers below test for that, so an
// unknown train makes their lookups come back empty.
constexpr const TrainParts* partsOf(std::string_view train) {
    return trainInfo(train);
}

// Trains with sliding plug doors have their own door sounds; the others share theirs.
bool plugDoors(std::string_view train) {
    // A train without a row counts as one without plug doors and gets the shared sounds.
    const TrainInfo* t = trainInfo(train);
    return t && t->plugDoors;
}

// The helpers from here on accept null and then do nothing or return null, so a panel with some
// parts left out still works.
void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void setInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// Takes the object instead of the component; an object with no Button on it is left as it is.
void setInteractable(engine::GameObject* o, bool on) {
    if (o) setInteractable(o->getComponent<engine::Button>(), on);
}

// The indicator is the Text on the button's child at index 1. Changing the order of a button's
// children breaks the link, and paint() then skips the null without a sign.
engine::Text* indicatorOf(engine::GameObject* button) {
    engine::GameObject* c = button ? button->child(1) : nullptr;
    return c ? c->getComponent<engine::Text>() : nullptr;
}

void paint(engine::Text* t, const engine::Color& c) {
    if (t) t->color = c;
}

engine::MeshRenderer* rendererOf(engine::GameObject* o) {
    return o ? o->getComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

// A material of a tunnel piece; null when the piece has fewer.
engine::Material* materialOf(engine::GameObject* piece, size_t index) {
    engine::MeshRenderer* r = rendererOf(piece);
    return r ? r->material(index).get() : nullptr;
}

// Searches the scene by name on each call and keeps nothing, so the result follows a change of the
// selected train.
engine::GameObject* trainObject(engine::Scene& scene, const TrainParts* t) {
    return t ? scene.find(t->trainObject) : nullptr;
}

// Returns null if the train has no row, its object is not in the scene, or no child has the name.
// With a null row the name is not looked at, which is why callers may pass an empty one.
engine::GameObject* trainChild(engine::Scene& scene, const TrainParts* t, std::string_view name) {
    engine::GameObject* train = trainObject(scene, t);
    return train ? train->childByName(name) : nullptr;
}

}  // namespace

// Prepares what the button handlers rely on: the saved tunnel colours, the indicator texts, the
// listeners and the two sound sources. The view is set to the cab without calling
// camerasControlFunction(), so no camera or control is switched here. Both controller buttons must
// be assigned and both sound objects must be in the scene by now, since they are used without a
// null test.
void trainSystemsControl::start() {
    // The tunnel colours, for the simple-graphics head light to put back.
    for (size_t i = 0; i < kStrMaterials; ++i)
        if (engine::Material* m = materialOf(tunnelStr, i)) firsterColors[i] = m->color;
    // Colours are stored by place in kTurnMaterials, not by material number: material 8 stands at
    // index 4 there, so its colour goes to seconderColors[4]. headLightFunction() reads them back
    // with the same mapping.
    for (size_t i = 0; i < kTurnMaterials.size(); ++i)
        if (engine::Material* m = materialOf(tunnelTurn, kTurnMaterials[i])) seconderColors[i] = m->color;

    cameraButtonClicked = kViewCab;
    // A copy for the panel's own field. The handlers below read Control_angar::currentTrain
    // directly, so changing this copy does not redirect them.
    currentTrain = Control_angar::currentTrain;

    doorsButtonIndicator = indicatorOf(doorsButton);
    cabLightButtonIndicator = indicatorOf(cabLightButton);
    headLightButtonIndicator = indicatorOf(headLightButton);
    trainCabCameraButtonIndicator = indicatorOf(trainCabCameraButton);
    trainSalonCameraButtonIndicator = indicatorOf(trainSalonCameraButton);
    stationCameraButtonIndicator = indicatorOf(stationCameraButton);

    // Connects an object's Button to a member function and skips an object that is null or has no
    // Button. The inner lambda copies the handler but keeps a bare pointer to the panel, so the
    // panel must live as long as the buttons can be pressed.
    auto bind = [this](engine::GameObject* o, void (trainSystemsControl::*handler)()) {
        if (auto* b = o ? o->getComponent<engine::Button>() : nullptr)
            b->addListener([this, handler] { (this->*handler)(); });
    };
    bind(cabLightButton, &trainSystemsControl::cabLightFunction);
    bind(headLightButton, &trainSystemsControl::headLightFunction);
    bind(doorsButton, &trainSystemsControl::doorsControlFunction);
    bind(trainCabCameraButton, &trainSystemsControl::cabCamButtonClick);
    bind(trainSalonCameraButton, &trainSystemsControl::salonCamButtonClick);
    bind(stationCameraButton, &trainSystemsControl::stationCameraButtonClick);
    controllerUp->addListener([this] { controllerUpClick(); });
    controllerDown->addListener([this] { controllerDownClick(); });

    audioUnit = scene().find(scene_names::kPanelSound)->getComponent<engine::AudioSource>();
    bpsn_source = scene().find(scene_names::kConverterSound)->getComponent<engine::AudioSource>();
}

// Controller.

void trainSystemsControl::controllerUpClick() {
    // Closing the doors enables both buttons at any position; a step past the end changes nothing.
    if (controllerValInt >= 6) return;
    // The index stays within 0 to 6 because both click handlers return at their end of the range;
    // controllerState() relies on this when it indexes controllerVal.
    controllerValInt += 1;
    // Going from 5 to 6 reaches "X3" and switches this button off; a step up also makes a step
    // down possible, so the other one is switched on.
    if (controllerValInt == 6) controllerUp->interactable = false;
    controllerDown->interactable = true;
    controllerState();
}

// Mirrors controllerUpClick() and also shortens the pressure bar. Going from 3 to 2 takes 4.5 off
// its width, going from 2 to 1 takes nothing, and stepping back up does not return it.
void trainSystemsControl::controllerDownClick() {
    if (controllerValInt <= 0) return;
    controllerValInt -= 1;
    // Every step from "N" to "T1" lets air out of the brake line.
    if (controllerValInt == 2 && pressIndicator) pressIndicator->sizeDelta.x -= 4.5f;
    if (controllerValInt == 0) controllerDown->interactable = false;
    controllerUp->interactable = true;
    controllerState();
}

// Expects an index already changed and checked by the click handlers. It plays the sound, shows
// the position and passes it on to the driving code.
void trainSystemsControl::controllerState() {
    const TrainInfo* train = trainInfo(Control_angar::currentTrain);
    // The sound depends on the table's camController flag; a train without a row gets the general
    // one.
    audioUnit->playOneShot(train && train->camController ? controller717Audio : controllerChangeAudio);
    const std::string& position = controllerVal[static_cast<size_t>(controllerValInt)];
    controllerText->text = position;
    // This shared member is how the driving code learns the position. It receives the text, such
    // as "X1", not the index, so renaming an entry of controllerVal changes what that code sees.
    train_controller::controllerPosition = position;
    // Index 3, "N", is orange; 4 to 6, the "X" positions, are green; 0 to 2, the "T" positions,
    // are red.
    controllerText->color = controllerValInt == 3 ? kOrange : controllerValInt > 3 ? kGreen : kRed;
}

// Doors.

void trainSystemsControl::doorsControlFunction() {
    // One handler serves both directions, chosen by doorsClosed. The controller is locked first in
    // either case, and the closing branch unlocks it again, so it stays locked for as long as the
    // doors are open.
    const TrainParts* t = partsOf(Control_angar::currentTrain);
    // The empty name stands in when the train has no row, so that a null row is not dereferenced;
    // trainChild() then returns null before using it.
    engine::GameObject* left = trainChild(scene(), t, t ? t->leftDoors : std::string_view());
    engine::GameObject* right = trainChild(scene(), t, t ? t->rightDoors : std::string_view());
    LeftDoorsAnimator = left ? left->getComponent<engine::Animator>() : nullptr;
    RightDoorsAnimator = right ? right->getComponent<engine::Animator>() : nullptr;
    TextTranslationHub* hub = nullptr;

    controllerDown->interactable = false;
    controllerUp->interactable = false;
    controllerHeading->text = hubText(engine(), hub, "@controller_lock");
    controllerHeading->color = kRed;

    audioUnit->playOneShot(anyChangeAudio);
    const bool r143 = plugDoors(Control_angar::currentTrain);
    // A side whose object or Animator was not found is skipped, and the other side still moves.
    auto playDoors = [&](std::string_view state) {
        if (LeftDoorsAnimator) LeftDoorsAnimator->play(state);
        if (RightDoorsAnimator) RightDoorsAnimator->play(state);
    };
    if (doorsClosed) {
        audioUnit->playOneShot(r143 ? r143DoorsOpen : _717dooropen);
        playDoors(kDoorsOpenState);
        paint(doorsButtonIndicator, kGreen);
        // After opening, the button stays off until other code makes it interactable again, so a
        // second press cannot close the doors at once. The closing branch leaves the button alone.
        setInteractable(doorsButton, false);
        doorsClosed = false;
    } else {
        audioUnit->playOneShot(r143 ? r143DoorsClosed : _717doorsclose);
        playDoors(kDoorsCloseState);
        paint(doorsButtonIndicator, kRed);
        // Both buttons come back whatever the index is, even at 0 or 6; the range tests in the
        // click handlers take care of a press there.
        controllerDown->interactable = true;
        controllerUp->interactable = true;
        controllerHeading->color = kWhite;
        controllerHeading->text = hubText(engine(), hub, "@controller_text");
        doorsClosed = true;
    }
}

// Lights.

void trainSystemsControl::cabLightFunction() {
    // Looks the lamp up on each press and flips its own enabled state. No separate flag is kept,
    // so the lamp and the indicator agree after a press even if other code switched the lamp in
    // between.
    engine::GameObject* o = trainChild(scene(), partsOf(Control_angar::currentTrain), kCabLightName);
    cabLight = o ? o->getComponent<engine::Light>() : nullptr;
    // Played before the null test, so the button clicks even when the train has no such lamp.
    audioUnit->playOneShot(anyChangeAudio);
    if (!cabLight) return;
    const bool on = !cabLight->enabled();
    cabLight->setEnabled(on);
    paint(cabLightButtonIndicator, on ? kGreen : kGrey);
}

// Toggles the lamp by its own state, together with the glow object and the indicator. With simple
// graphics it also changes the materials of both tunnel pieces; those belong to the pieces, not to
// the train.
void trainSystemsControl::headLightFunction() {
    const TrainParts* t = partsOf(Control_angar::currentTrain);
    engine::GameObject* o = trainChild(scene(), t, kHeadLightName);
    headLight = o ? o->getComponent<engine::Light>() : nullptr;
    headLightTextureObj = trainChild(scene(), t, kHeadLightGlowName);
    audioUnit->playOneShot(anyChangeAudio);
    if (!headLight) return;

    auto& settings = engine().settings();
    // Read on each press, so a changed setting counts from the next one. A missing key means full
    // graphics.
    const bool simpleGraphics = settings.hasKey("simpleGraphics") && settings.getInt("simpleGraphics") == 1;
    // Materials are fetched by number each time and may be null, for a missing piece or one with
    // fewer materials; each use tests for that.
    auto str = [this](size_t i) { return materialOf(tunnelStr, i); };
    auto turn = [this](size_t i) { return materialOf(tunnelTurn, i); };

    if (headLight->enabled()) {
        headLight->setEnabled(false);
        show(headLightTextureObj, false);
        paint(headLightButtonIndicator, kGrey);
        // Switching off keeps the shader and the intensity; only the light map goes.
        if (simpleGraphics) {
            for (size_t i = 0; i < kStrMaterials; ++i)
                if (auto* m = str(i)) m->setTexture("_LightMap", nullptr);
            for (size_t i : kTurnMaterials)
                if (auto* m = turn(i)) m->setTexture("_LightMap", nullptr);
        }
        return;
    }

    headLight->setEnabled(true);
    show(headLightTextureObj, true);
    paint(headLightButtonIndicator, kGreen);
    if (!simpleGraphics) return;
    // Simple graphics light the tunnel walls with a light map instead of the lamp.
    headLight->intensity = 0.4f;
    const std::string shader(engine::kShaderLightmapped);
    for (size_t i = 0; i < kStrMaterials; ++i)
        if (auto* m = str(i)) m->shader = shader;
    // The wall material is the one in each piece that also gets the wall texture; the loops
    // further down give the remaining materials just the light map.
    if (auto* m = str(kStrWallMaterial)) {
        m->setTexture("_LightMap", lightMap);
        m->setTexture("_MainTex", wallTexture);
    }
    for (size_t i : kTurnMaterials)
        if (auto* m = turn(i)) m->shader = shader;
    if (auto* m = turn(kTurnWallMaterial)) {
        m->setTexture("_LightMap", lightMap);
        m->setTexture("_MainTex", wallTexture);
    }
    // Together with material 4, set above, these are all the entries of kTurnMaterials. A material
    // added to that list needs adding here too, or it gets the shader without a light map.
    for (size_t i : {0, 1, 2, 8, 9})
        if (auto* m = turn(i)) m->setTexture("_LightMap", lightMap);
    for (size_t i : {3, 1, 2, 4, 5})
        if (auto* m = str(i)) m->setTexture("_LightMap", lightMap);
    // Puts back the colours saved in start(), using the same indices, after the shader and
    // textures have been set.
    for (size_t i = 0; i < kStrMaterials; ++i)
        if (auto* m = str(i)) m->color = firsterColors[i];
    for (size_t i = 0; i < kTurnMaterials.size(); ++i)
        if (auto* m = turn(kTurnMaterials[i])) m->color = seconderColors[i];
}

// Views.

void trainSystemsControl::cabCamButtonClick() {
    // Raises the flags that the salon view clears. The ambient values written there are not reset
    // in this handler.
    if (light_st_script) {
        light_st_script->canRendering = true;
        light_st_script->canSetMainColor = true;
    }
    cameraButtonClicked = kViewCab;
    camerasControlFunction();
}

void trainSystemsControl::salonCamButtonClick() {
    if (light_st_script) {
        light_st_script->canRendering = false;
        light_st_script->canSetMainColor = false;
    }
    // The salon is shown in plain white ambient light. The two flags are cleared first, and the
    // cab button sets them again.
    scene().environment().ambientColor = {1, 1, 1, 1};
    scene().environment().ambientIntensity = 1.0f;
    cameraButtonClicked = kViewSalon;
    camerasControlFunction();
}

void trainSystemsControl::stationCameraButtonClick() {
    cameraButtonClicked = kViewStation;
    camerasControlFunction();
}

// Carries out the view named in cameraButtonClicked, so a handler must set that before calling. A
// value matching none of the three views still plays the sound and looks up the cameras, but
// switches nothing.
void trainSystemsControl::camerasControlFunction() {
    audioUnit->playOneShot(camerasChangeAudio);
    const TrainParts* t = partsOf(Control_angar::currentTrain);
    trainCabCamera = trainChild(scene(), t, t ? t->cabCamera : std::string_view());
    trainSalonCamera = trainChild(scene(), t, t ? t->salonCamera : std::string_view());

    // Leaving the cab view puts the stop window away; coming back brings it back.
    auto putStopWindowAway = [this] {
        // The flag is set only if the window was really open. Going from cab to salon hides it and
        // sets the flag; going on to the station finds it hidden and leaves the flag set, so the
        // cab view can still restore it.
        if (stopPositionControlWindow && stopPositionControlWindow->activeSelf()) {
            stopPosWasActive = true;
            stopPositionControlWindow->setActive(false);
        }
    };
    // Camera adjustment belongs to the cab view, so the other two views close it: the slider and
    // the button's text go, its image returns and essent goes back to 0.
    auto closeCameraSetup = [this] {
        show(sliderObj, false);
        if (setupButtonText) show(&setupButtonText->gameObject(), false);
        if (setupButtonImage) show(&setupButtonImage->gameObject(), true);
        if (cam_pos_script) cam_pos_script->essent = 0;
    };
    auto indicators = [this](const engine::Color& cab, const engine::Color& salon, const engine::Color& station) {
        paint(trainCabCameraButtonIndicator, cab);
        paint(trainSalonCameraButtonIndicator, salon);
        paint(stationCameraButtonIndicator, station);
    };

    if (cameraButtonClicked == kViewCab) {
        if (stopPosWasActive) {
            // Cleared as the window is shown, so pressing the cab button again does not reopen a
            // window that was closed in the meantime.
            stopPosWasActive = false;
            show(stopPositionControlWindow, true);
        }
        setInteractable(camSetup, true);
        if (tr_ctrl) tr_ctrl->canSearchCam = true;
        show(trainSalonCamera, false);
        show(trainCabCamera, true);
        indicators(kBlue, kGrey, kGrey);
        etc();
    } else if (cameraButtonClicked == kViewSalon) {
        putStopWindowAway();
        setInteractable(camSetup, false);
        if (tr_ctrl) tr_ctrl->canSearchCam = false;
        show(trainSalonCamera, true);
        show(trainCabCamera, false);
        indicators(kGrey, kBlue, kGrey);
        closeCameraSetup();
        etc();
    } else if (cameraButtonClicked == kViewStation) {
        putStopWindowAway();
        setInteractable(camSetup, false);
        if (tr_ctrl) tr_ctrl->canSearchCam = false;
        show(trainSalonCamera, false);
        show(trainCabCamera, false);
        show(stationCamera, true);
        indicators(kGrey, kGrey, kBlue);
        // Stops the converter sound outside the train; etc() starts it again on the way back to
        // the cab or salon.
        bpsn_source->stop();
        show(controller_bg, false);
        show(cabLightButton, false);
        show(headLightButton, false);
        show(doorsButton, false);
        show(compressorBg, false);
        show(sysInformatorBg, false);
        closeCameraSetup();
        show(hornBtnObj, false);
    }
}

// Undoes what the station view switched off. The sound comes back regardless of clearToShow, while
// the controls wait for it, so changing views before then does not reveal them early.
void trainSystemsControl::etc() {
    // Between cab and salon the sound is still running, and the test keeps it from being started a
    // second time.
    if (!bpsn_source->isPlaying()) bpsn_source->play();
    if (!clearToShow) return;
    show(controller_bg, true);
    show(cabLightButton, true);
    show(headLightButton, true);
    show(doorsButton, true);
    show(compressorBg, true);
    show(sysInformatorBg, true);
    show(hornBtnObj, true);
}

}  // namespace game
