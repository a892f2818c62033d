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
#include "game/shared/process_values.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/train_motion.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {

// Trains with sliding plug doors have their own door sounds; the others share theirs.
bool plugDoors(std::string_view train) {
    // A train without a row in the table counts as having ordinary doors.
    const TrainInfo* t = trainInfo(train);
    return t && t->plugDoors;
}

engine::MeshRenderer* rendererOf(engine::GameObject* o) {
    return o->getComponentInChildren<engine::MeshRenderer>(true);
}

// A material of a tunnel piece (its renderer is checked at the start); null when the piece has fewer.
engine::Material* materialOf(engine::GameObject* piece, size_t index) {
    // The pointer is borrowed from the renderer, so callers fetch it afresh instead of keeping it.
    // The renderer itself is not checked here; start() must have done that first.
    return rendererOf(piece)->material(index).get();
}

}  // namespace

// Both lookups go by name on each call, so the result follows the train selected at that moment.
// The handlers call this before they change anything, so a missing part ends the press with the
// panel as it was.
engine::GameObject& trainSystemsControl::trainPart(std::string_view name) const {
    return requireChild(requireObject(selectedTrain().trainObject), name);
}

// Reads the depot's current selection, not the copy that start() puts in the member currentTrain.
const TrainInfo& trainSystemsControl::selectedTrain() const {
    return require(trainInfo(Control_angar::currentTrain), "the selected train's row of the train table");
}

// The indicator is found by its position among the button's children, index 1, so reordering those
// children would make this pick the wrong one or fail.
engine::Text& trainSystemsControl::indicatorOf(const engine::GameObject& button) const {
    return require(requireChild(button, 1).getComponent<engine::Text>(), "the indicator text of a panel button");
}

// Works in three stages: check the links, resolve and remember what hangs on them, and add the
// listeners last. A failure in the first two leaves the panel without any listener.
void trainSystemsControl::start() {
    requireLinks({{"doorsButton", doorsButton},
                  {"cabLightButton", cabLightButton},
                  {"headLightButton", headLightButton},
                  {"trainCabCameraButton", trainCabCameraButton},
                  {"trainSalonCameraButton", trainSalonCameraButton},
                  {"stationCameraButton", stationCameraButton},
                  {"controllerUp", controllerUp},
                  {"controllerDown", controllerDown},
                  {"controllerText", controllerText},
                  {"controllerHeading", controllerHeading},
                  {"setupButtonText", setupButtonText},
                  {"setupButtonImage", setupButtonImage},
                  {"controller_bg", controller_bg},
                  {"sliderObj", sliderObj},
                  {"hornBtnObj", hornBtnObj},
                  {"stopPositionControlWindow", stopPositionControlWindow},
                  {"cam_pos_script", cam_pos_script},
                  {"light_st_script", light_st_script},
                  {"controllerChangeAudio", controllerChangeAudio},
                  {"controller717Audio", controller717Audio},
                  {"anyChangeAudio", anyChangeAudio},
                  {"camerasChangeAudio", camerasChangeAudio},
                  {"r143DoorsClosed", r143DoorsClosed},
                  {"r143DoorsOpen", r143DoorsOpen},
                  {"_717dooropen", _717dooropen},
                  {"_717doorsclose", _717doorsclose},
                  {"pressIndicator", pressIndicator},
                  {"stationCamera", stationCamera},
                  {"compressorBg", compressorBg},
                  {"sysInformatorBg", sysInformatorBg},
                  {"tr_ctrl", tr_ctrl},
                  {"camSetup", camSetup},
                  {"wallTexture", wallTexture},
                  {"lightMap", lightMap},
                  {"tunnelStr", tunnelStr},
                  {"tunnelTurn", tunnelTurn}});
    // materialOf() dereferences these renderers unchecked, both further down and on each press of
    // the head light.
    require(rendererOf(tunnelStr), "the renderer of tunnelStr");
    require(rendererOf(tunnelTurn), "the renderer of tunnelTurn");
    // The sources, indicators and buttons first: a missing one leaves no handler half bound.
    auto sourceOf = [this](const char* name) {
        // The object's name also serves as the description in the error when it has no audio
        // source.
        return &require(requireObject(name).getComponent<engine::AudioSource>(), name);
    };
    audioUnit = sourceOf(scene_names::kPanelSound);
    bpsn_source = sourceOf(scene_names::kConverterSound);
    doorsButtonIndicator = &indicatorOf(*doorsButton);
    cabLightButtonIndicator = &indicatorOf(*cabLightButton);
    headLightButtonIndicator = &indicatorOf(*headLightButton);
    trainCabCameraButtonIndicator = &indicatorOf(*trainCabCameraButton);
    trainSalonCameraButtonIndicator = &indicatorOf(*trainSalonCameraButton);
    stationCameraButtonIndicator = &indicatorOf(*stationCameraButton);
    using Handler = void (trainSystemsControl::*)();
    // The table is walked twice, first to check that each object has a button and later to bind
    // it, so a new panel button needs only a new row here.
    const std::pair<engine::GameObject*, Handler> handlers[] = {
        {cabLightButton, &trainSystemsControl::cabLightFunction},
        {headLightButton, &trainSystemsControl::headLightFunction},
        {doorsButton, &trainSystemsControl::doorsControlFunction},
        {trainCabCameraButton, &trainSystemsControl::cabCamButtonClick},
        {trainSalonCameraButton, &trainSystemsControl::salonCamButtonClick},
        {stationCameraButton, &trainSystemsControl::stationCameraButtonClick},
    };
    for (const auto& [o, handler] : handlers)
        require(o->getComponent<engine::Button>(), "the button of a panel control");

    // The tunnel colours, for the simple-graphics head light to put back.
    for (size_t i = 0; i < kStrMaterials; ++i)
        if (engine::Material* m = materialOf(tunnelStr, i)) firsterColors[i] = m->color;
    // The slot in seconderColors is the place in kTurnMaterials, not the material's own number:
    // material 8 is saved in slot 4. headLightFunction() reads the colours back by the same
    // places, so the order of that array ties the two together.
    for (size_t i = 0; i < kTurnMaterials.size(); ++i)
        if (engine::Material* m = materialOf(tunnelTurn, kTurnMaterials[i])) seconderColors[i] = m->color;

    // This only records the view. No camera is switched until a view button runs
    // camerasControlFunction().
    cameraButtonClicked = kViewCab;
    currentTrain = Control_angar::currentTrain;

    // The member pointer is copied into the lambda because the handlers array is a local that is
    // gone by the time of a click.
    for (const auto& [o, handler] : handlers)
        o->getComponent<engine::Button>()->addListener([this, h = handler] { (this->*h)(); });
    controllerUp->addListener([this] { controllerUpClick(); });
    controllerDown->addListener([this] { controllerDownClick(); });
}

// Controller.

void trainSystemsControl::controllerUpClick() {
    // Closing the doors enables both buttons at any position; a step past the end changes nothing.
    if (controllerValInt >= 6) return;
    // The index stays within 0 to 6, the bounds of controllerVal. Stepping from 5 to 6 reaches
    // "X3" and switches this button off; any step up also makes the down button usable again,
    // since there is now a position below.
    controllerValInt += 1;
    if (controllerValInt == 6) controllerUp->interactable = false;
    controllerDown->interactable = true;
    controllerState();
}

void trainSystemsControl::controllerDownClick() {
    if (controllerValInt <= 0) return;
    // Index 2 is "T1", and a downward step reaches it only from 3, "N". Going on to "T2" and "T3"
    // therefore takes no more air here, and neither does passing "T1" on the way up.
    controllerValInt -= 1;
    // Every step from "N" to "T1" lets air out of the brake line.
    if (controllerValInt == 2) pressIndicator->sizeDelta.x -= 4.5f;
    if (controllerValInt == 0) controllerDown->interactable = false;
    controllerUp->interactable = true;
    controllerState();
}

// Both click handlers end here once the index has changed, so the sound, the label and the shared
// position string move together. A train without a table row gets the common controller sound.
void trainSystemsControl::controllerState() {
    const TrainInfo* train = trainInfo(Control_angar::currentTrain);
    audioUnit->playOneShot(train && train->camController ? controller717Audio : controllerChangeAudio);
    // The index is used unchecked; the guards in the two click handlers keep it in range.
    const std::string& position = controllerVal[static_cast<size_t>(controllerValInt)];
    controllerText->text = position;
    TrainControllerValues::controllerPosition = position;
    // The colour follows the index: 3 ("N") is orange, 4 to 6 ("X1" to "X3") green, 0 to 2 ("T3"
    // to "T1") red.
    controllerText->color = controllerValInt == 3 ? kOrange : controllerValInt > 3 ? kGreen : kRed;
}

// Doors.

void trainSystemsControl::doorsControlFunction() {
    // Both animators are resolved before anything on the panel changes, so a missing door part
    // leaves the controller unlocked and doorsClosed as it was.
    const TrainInfo& t = selectedTrain();
    const char* const animatorWhat = "the animator of the selected train's doors";
    LeftDoorsAnimator = &require(trainPart(t.leftDoors).getComponent<engine::Animator>(), animatorWhat);
    RightDoorsAnimator = &require(trainPart(t.rightDoors).getComponent<engine::Animator>(), animatorWhat);
    TextTranslationHub* hub = nullptr;

    // The controller is locked whichever way the doors are going, and only the closing branch
    // below unlocks it. Its position is left alone: locked at "X1", it is still at "X1" when the
    // doors have shut.
    controllerDown->interactable = false;
    controllerUp->interactable = false;
    controllerHeading->text = hubText(engine(), hub, "@controller_lock");
    controllerHeading->color = kRed;

    audioUnit->playOneShot(anyChangeAudio);
    const bool r143 = plugDoors(Control_angar::currentTrain);
    // Both sides get the same state, so the left and right doors move together.
    auto playDoors = [&](std::string_view state) {
        LeftDoorsAnimator->play(state);
        RightDoorsAnimator->play(state);
    };
    // doorsClosed decides the direction, not the animators, and it flips at the press rather than
    // when the movement ends. Code that moves the doors in another way has to keep this flag in
    // step.
    if (doorsClosed) {
        audioUnit->playOneShot(r143 ? r143DoorsOpen : _717dooropen);
        playDoors(kDoorsOpenState);
        doorsButtonIndicator->color = kGreen;
        // After opening, the button is off, so it must be made interactable again before a press
        // can reach the closing branch.
        doorsButton->getComponent<engine::Button>()->interactable = false;
        doorsClosed = false;
    } else {
        audioUnit->playOneShot(r143 ? r143DoorsClosed : _717doorsclose);
        playDoors(kDoorsCloseState);
        doorsButtonIndicator->color = kDoorsShut;
        controllerDown->interactable = true;
        controllerUp->interactable = true;
        controllerHeading->color = kWhite;
        controllerHeading->text = hubText(engine(), hub, "@controller_text");
        doorsClosed = true;
    }
}

// Lights.

void trainSystemsControl::cabLightFunction() {
    // The light's own enabled state is what gets toggled, with no flag beside it, so a press does
    // the right thing even if other code has switched the light.
    cabLight = &require(trainPart(kCabLightName).getComponent<engine::Light>(), "the selected train's cab light");
    audioUnit->playOneShot(anyChangeAudio);
    const bool on = !cabLight->enabled();
    cabLight->setEnabled(on);
    cabLightButtonIndicator->color = on ? kGreen : kGrey;
}

void trainSystemsControl::headLightFunction() {
    headLight = &require(trainPart(kHeadLightName).getComponent<engine::Light>(), "the selected train's head light");
    headLightTextureObj = &trainPart(kHeadLightGlowName);
    audioUnit->playOneShot(anyChangeAudio);

    auto& settings = engine().settings();
    // A missing setting counts as full graphics. It is read on each press, so a change made during
    // the run takes effect at the next press.
    const bool simpleGraphics = settings.hasKey("simpleGraphics") && settings.getInt("simpleGraphics") == 1;
    auto str = [this](size_t i) { return materialOf(tunnelStr, i); };
    auto turn = [this](size_t i) { return materialOf(tunnelTurn, i); };

    // The lamp's own state picks the branch: this one switches off and returns, and the rest of
    // the function is the way on.
    if (headLight->enabled()) {
        headLight->setEnabled(false);
        headLightTextureObj->setActive(false);
        headLightButtonIndicator->color = kGrey;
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
    headLightTextureObj->setActive(true);
    headLightButtonIndicator->color = kGreen;
    if (!simpleGraphics) return;
    // Simple graphics light the tunnel walls with a light map instead of the lamp.
    headLight->intensity = 0.4f;
    const std::string shader(engine::kShaderLightmapped);
    // All the listed materials get the shader first, then their textures and colours. Each access
    // is checked because a tunnel piece may have fewer materials than the lists name.
    for (size_t i = 0; i < kStrMaterials; ++i)
        if (auto* m = str(i)) m->shader = shader;
    // The wall material is the one that also gets a new main texture, which is why it is handled
    // apart from the others and is absent from the light map list below.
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
    // With wall material 4 already done, this list is the rest of kTurnMaterials, and the next one
    // is the rest of 0 to 5 without wall material 0. A material added to those constants must be
    // added here too, or it gets the shader but no light map.
    for (size_t i : {0, 1, 2, 8, 9})
        if (auto* m = turn(i)) m->setTexture("_LightMap", lightMap);
    for (size_t i : {3, 1, 2, 4, 5})
        if (auto* m = str(i)) m->setTexture("_LightMap", lightMap);
    // Uses the colours saved in start(), so whatever tint the materials have taken on since then
    // is replaced.
    for (size_t i = 0; i < kStrMaterials; ++i)
        if (auto* m = str(i)) m->color = firsterColors[i];
    for (size_t i = 0; i < kTurnMaterials.size(); ++i)
        if (auto* m = turn(kTurnMaterials[i])) m->color = seconderColors[i];
}

// Views.

void trainSystemsControl::cabCamButtonClick() {
    // The view handlers share one pattern: set up the lighting for the view, record which view it
    // is, then let camerasControlFunction() switch the cameras and controls.
    light_st_script->canRendering = true;
    light_st_script->canSetMainColor = true;
    cameraButtonClicked = kViewCab;
    camerasControlFunction();
}

void trainSystemsControl::salonCamButtonClick() {
    // The saloon is shown under full white ambient light; both flags go off along with it and come
    // back on in the cab view's handler.
    light_st_script->canRendering = false;
    light_st_script->canSetMainColor = false;
    scene().environment().ambientColor = {1, 1, 1, 1};
    scene().environment().ambientIntensity = 1.0f;
    cameraButtonClicked = kViewSalon;
    camerasControlFunction();
}

void trainSystemsControl::stationCameraButtonClick() {
    // Unlike the other two handlers, this one leaves the lighting flags and the ambient light as
    // the previous view had them.
    cameraButtonClicked = kViewStation;
    camerasControlFunction();
}

// Carries out the view named in cameraButtonClicked, which the handlers set beforehand; any other
// value would only play the sound. The camera lookup must also find inactive objects, since the
// camera about to be switched on is usually off.
void trainSystemsControl::camerasControlFunction() {
    const TrainInfo& t = selectedTrain();
    trainCabCamera = &trainPart(t.cabCamera);
    trainSalonCamera = &trainPart(t.salonCamera);
    audioUnit->playOneShot(camerasChangeAudio);

    // Leaving the cab view puts the stop window away; coming back brings it back.
    auto putStopWindowAway = [this] {
        // The flag is set only if the window is showing, and never cleared here. Going from cab to
        // saloon sets it; going on to the station finds the window already hidden and keeps it
        // set, so the cab view still knows to bring the window back.
        if (stopPositionControlWindow->activeSelf()) {
            stopPosWasActive = true;
            stopPositionControlWindow->setActive(false);
        }
    };
    // The setup belongs to the cab view, where camSetup is pressable, so leaving that view puts it
    // back to its closed state.
    auto closeCameraSetup = [this] {
        sliderObj->setActive(false);
        setupButtonText->gameObject().setActive(false);
        setupButtonImage->gameObject().setActive(true);
        cam_pos_script->essent = 0;
    };
    auto indicators = [this](const engine::Color& cab, const engine::Color& salon, const engine::Color& station) {
        trainCabCameraButtonIndicator->color = cab;
        trainSalonCameraButtonIndicator->color = salon;
        stationCameraButtonIndicator->color = station;
    };

    if (cameraButtonClicked == kViewCab) {
        if (stopPosWasActive) {
            // Cleared as it is used, so pressing the cab button again does not reopen a window
            // that has been closed in the meantime.
            stopPosWasActive = false;
            stopPositionControlWindow->setActive(true);
        }
        camSetup->interactable = true;
        tr_ctrl->canSearchCam = true;
        trainSalonCamera->setActive(false);
        trainCabCamera->setActive(true);
        indicators(kBlue, kGrey, kGrey);
        // Comes after the switch because the previous view may have been the station, which stops
        // the converter sound and hides the controls; etc() undoes both.
        etc();
    } else if (cameraButtonClicked == kViewSalon) {
        putStopWindowAway();
        camSetup->interactable = false;
        tr_ctrl->canSearchCam = false;
        trainSalonCamera->setActive(true);
        trainCabCamera->setActive(false);
        indicators(kGrey, kBlue, kGrey);
        closeCameraSetup();
        etc();
    } else if (cameraButtonClicked == kViewStation) {
        putStopWindowAway();
        camSetup->interactable = false;
        tr_ctrl->canSearchCam = false;
        trainSalonCamera->setActive(false);
        trainCabCamera->setActive(false);
        stationCamera->setActive(true);
        indicators(kGrey, kGrey, kBlue);
        bpsn_source->stop();
        // Hides the controls whether or not the run has been started; the horn is not in that
        // group and is hidden separately below.
        showControls(false);
        closeCameraSetup();
        hornBtnObj->setActive(false);
    }
}

void trainSystemsControl::etc() {
    // The sound comes before the clearToShow test, so it plays in the cab and saloon views even
    // before the start button is pressed. The isPlaying() check leaves a running sound alone when
    // switching between those two.
    if (!bpsn_source->isPlaying()) bpsn_source->play();
    if (!clearToShow) return;
    showControls(true);
    hornBtnObj->setActive(true);
}

void trainSystemsControl::showControls(bool on) {
    for (engine::GameObject* o :
         {controller_bg, cabLightButton, headLightButton, doorsButton, compressorBg, sysInformatorBg})
        o->setActive(on);
}

}  // namespace game
