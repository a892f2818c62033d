// The cab part of the driving scene: the panel, the preparation, station light and sound, cameras, horn, keys.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/general/cab/cab_names.h"
#include "content/general/cab/cab_panel.h"
#include "content/general/cab/cab_sounds.h"
#include "content/general/general_parts.h"
#include "content/general/line/line_layout.h"
#include "content/kit/scene_kit.h"
#include "content/kit/ui_kit.h"
#include "content/kit/wiring.h"
#include "content/scenes/exit_menu_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/slider.h"
#include "game/cab/cab_input.h"
#include "game/cab/cab_key_list.h"
#include "game/cab/cab_ui_switch.h"
#include "game/cab/camera_effects.h"
#include "game/cab/camera_position.h"
#include "game/cab/compl_camera_ctrl.h"
#include "game/cab/compl_camera_engine.h"
#include "game/cab/horn_control.h"
#include "game/cab/light_and_sound_station.h"
#include "game/cab/light_effects.h"
#include "game/cab/message_creator.h"
#include "game/cab/pause_control.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"
#include "game/controls/cab_actions.h"
#include "game/driving/cab_instruments.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"
#include "game/texts/text_processing_component.h"

namespace content::general {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace line = content::line;
namespace actions = game::cab_actions;

// A train's cab or saloon camera object, by the train's scene names.
GameObject* trainCamera(const kit::Wiring& w, const game::TrainInfo& train, bool cab) {
    // The lookup goes through the train's own object first, so a camera name has to be right only
    // within its train. A null result is not expected: the address of a reference is returned, and
    // callers use it unchecked.
    return &w.child(w.object(train.trainObject), cab ? train.cabCamera : train.salonCamera);
}

// Returns the camera's DragLook, adding one if there is none. Only a newly added one is switched
// off here; one that is already on the camera keeps its settings and its enabled state.
engine::DragLook* dragLookOf(GameObject* camera) {
    auto* look = camera->getComponent<engine::DragLook>();
    if (!look) {
        look = &camera->addComponent<engine::DragLook>();
        look->setEnabled(false);
    }
    return look;
}

// Reuses a source that is already on the object, so a clip set on it earlier survives and no
// second source is added beside it.
engine::AudioSource& sourceOn(GameObject& o) {
    auto* src = o.getComponent<engine::AudioSource>();
    return src ? *src : o.addComponent<engine::AudioSource>();
}

// Paints a round, slightly warm light spot that fades towards the edges. Each call makes a new
// texture, unlike the cab's sounds, which are made once per process.
engine::TexturePtr headLightMap() {
    auto t = std::make_shared<engine::Texture>("head_light_map", 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The spot is centred across the width but sits at row 24, not in the middle. In
            // column 31, row 0 has dy = -0.6 and a brightness of about 0.64, while row 63 has dy =
            // 0.975 and would get only about 0.05.
            const float dx = (static_cast<float>(x) - 31.5f) / 32.0f, dy = (static_cast<float>(y) - 24.0f) / 40.0f;
            // In the corners the squared distance passes 1 and the difference turns negative: at
            // (0, 63) it is about -0.92. The floor of 0.15 keeps such pixels dim instead of black
            // or below zero.
            const float v = std::max(0.15f, 1.0f - (dx * dx + dy * dy));
            t->setPixel(x, y, {v, v, v * 0.92f, 1});
        }
    return t;
}

}  // namespace

// Creates the cab's objects and joins them to what the scene already holds. The line, the trains
// with their cameras and desks, the driving components and the depot's light effect are looked up
// during this call, so they must exist before it runs. Within it, order matters too: a component
// has to be created before another can take its address.
void buildCab(engine::Scene& scene) {
    const auto& snd = sounds::cabSounds();
    const kit::Wiring w(scene, "cab");
    auto* trainCtrl = &w.component<game::train_controller>();
    auto* builder = &w.component<game::way_builder>();
    auto* messages = &w.component<game::message_creator>();
    GameObject& station = w.object(line::kStation);
    GameObject& stationAudio = w.object(line::kStationAudio);
    // The struct is local and holds plain pointers; the components below copy these, so it may end
    // with this function. The variable does not get in the way of calls such as ui::buttonOf,
    // because a name before "::" is never looked up as a variable.
    cab::CabPanel ui = cab::buildCabPanel(scene);

    // Sound sources the panel finds by name.
    scene.createObject(cab::kLineBg).addComponent<engine::AudioSource>();
    // This source is also handed to train_prepare below as trainAudio, so it is reached both by
    // its object's name and by pointer.
    engine::AudioSource& hum = scene.createObject(cab::kScriptContainer).addComponent<engine::AudioSource>();
    hum.clip = snd.converterHum;
    hum.loop = true;
    hum.volume = 0.5f;

    GameObject& screenLightObject = scene.createObject(cab::kScreenLight);
    auto& screenLight = screenLightObject.addComponent<engine::Light>();
    screenLight.type = engine::Light::Type::Directional;
    screenLight.intensity = 0.35f;
    screenLight.color = {0.75f, 0.85f, 1.0f, 1};
    screenLightObject.setEulerAngles({35, 90, 0});
    // Only the light component is off; its object stays active.
    screenLight.setEnabled(false);

    // The station camera rides with the station, looking back along the platform at the arriving train.
    GameObject& stationCamObject = station.createChild(cab::kStationCamera);
    stationCamObject.setLocalPosition({47.0f, 1.6f, -4.2f});
    stationCamObject.setLocalEulerAngles({8.0f, -112.0f, 0.0f});
    // Above the depot camera (0), below the train cameras (2): the train cameras draw over it.
    stationCamObject.addComponent<engine::Camera>().depth = 1.0f;
    // At depth 1 an active camera here would draw over the depot's view, so it stays inactive
    // until it is wanted. The panel gets the object as stationCamera.
    stationCamObject.setActive(false);

    GameObject& systems = scene.createObject(cab::kSystems);
    engine::AudioSource& general = systems.addComponent<engine::AudioSource>();

    // The station light and sound, switched on by the depot at the start of the run.
    GameObject& lightObject = scene.createObject(cab::kStationLight);
    auto& light = lightObject.addComponent<game::light_and_sound_station>();
    // Switches off this component alone. The light_effects added to the same object further down
    // stays enabled.
    light.setEnabled(false);
    light.trCtrlScript = trainCtrl;
    // This pointer and the ones below are taken once and not refreshed here, so the line's objects
    // must live as long as this component.
    light.frontTrainRadar = &w.object(line::kFrontRadar);
    light.inPoint = &w.object(line::kPlatformIn);
    light.outPoint = &w.object(line::kPlatformOut);
    light.tunnelStrFirstLightIn = &w.object(line::kStrFirstLightIn);
    light.tunnelStrFirstLightOut = &w.object(line::kStrFirstLightOut);
    light.tunnelStrSecondLightIn = &w.object(line::kStrSecondLightIn);
    light.tunnelStrSecondLightOut = &w.object(line::kStrSecondLightOut);
    light.tunnelTurnLightIn = &w.object(line::kTurnLightIn);
    light.tunnelTurnLightOut = &w.object(line::kTurnLightOut);
    light.oborotFLightOut = &w.object(line::kOborotFLightOut);
    light.oborotSLightIn = &w.object(line::kOborotSLightIn);
    light.oborotSLightOut = &w.object(line::kOborotSLightOut);
    light.generalStationAudio = &sourceOn(stationAudio);
    // The ambience is only a default: a clip already on the station's source is kept. Loop and
    // volume, however, are overwritten in either case, so the source starts silent.
    if (!light.generalStationAudio->clip) light.generalStationAudio->clip = snd.stationAmbience;
    light.generalStationAudio->loop = true;
    light.generalStationAudio->volume = 0.0f;
    // The link back from way_builder can be made only here, since the station light component has
    // just been created.
    builder->light_oborot = &light;

    // The light effect that runs ahead of the train out of the depot.
    auto& effects = lightObject.addComponent<game::light_effects>();
    effects.frontRadar = light.frontTrainRadar;
    // The returned reference is dropped on purpose. The call is made for the lookup alone, which
    // happens while the scene is being built and not first when the effect starts.
    w.object(cab::kLightEffect);  // which light_effects finds by name when it starts

    // The camera set-up.
    auto& setup = ui.cameraSetup->addComponent<game::camera_position>();
    setup.slider = ui.cameraSlider;
    setup.buttonImg = ui.cameraSetupImage;
    setup.buttonText = ui.cameraSetupText;
    setup.setUpButton = &ui::buttonOf(*ui.cameraSetup);
    // kCabCameraFields holds pointers to members and runs parallel to kTrains: entry i names the
    // field for train i. A train added to one table needs its entry at the same index in the
    // other, or a camera lands in the wrong field.
    for (size_t i = 0; i < game::kTrains.size(); ++i)
        setup.*game::kCabCameraFields[i] = trainCamera(w, game::kTrains[i], true);
    // Every cab camera sways with the train's speed.
    for (const auto& t : game::kTrains)
        if (GameObject* cam = trainCamera(w, t, true); !cam->getComponent<game::camera_effects>())
            cam->addComponent<game::camera_effects>();

    // The cab panel, switched on by the depot at the start of the run.
    auto& panel = systems.addComponent<game::trainSystemsControl>();
    // The component is disabled, not the object, because train_prepare, the keys and the interface
    // switches share that object and have to work before the run starts.
    panel.setEnabled(false);
    panel.doorsButton = ui.doors;
    panel.cabLightButton = ui.cabLight;
    panel.headLightButton = ui.headLight;
    panel.trainCabCameraButton = ui.cabView;
    panel.trainSalonCameraButton = ui.salonView;
    panel.stationCameraButton = ui.stationView;
    panel.controllerUp = ui.controllerUp;
    panel.controllerDown = ui.controllerDown;
    panel.controllerText = ui.controllerText;
    panel.controllerHeading = ui.controllerHeading;
    // The text, the icon and the slider are the same ones camera_position was given above, so a
    // change made by either component is seen by both.
    panel.setupButtonText = ui.cameraSetupText;
    panel.setupButtonImage = ui.cameraSetupImage;
    panel.controller_bg = ui.controllerBg;
    panel.sliderObj = ui.cameraSlider;
    panel.hornBtnObj = ui.horn;
    panel.cam_pos_script = &setup;
    panel.light_st_script = &light;
    panel.controllerChangeAudio = snd.controllerStep;
    panel.controller717Audio = snd.controllerStep717;
    panel.anyChangeAudio = snd.click;
    panel.camerasChangeAudio = snd.viewClick;
    panel.r143DoorsOpen = snd.doorsOpenR143;
    panel.r143DoorsClosed = snd.doorsCloseR143;
    panel._717dooropen = snd.doorsOpen717;
    panel._717doorsclose = snd.doorsClose717;
    panel.pressIndicator = ui.pressureBar;
    panel.stationCamera = &stationCamObject;
    // This is the whole systems panel, lamps included, not just a background for the compressor's
    // text.
    panel.compressorBg = ui.systems;
    panel.tr_ctrl = trainCtrl;
    panel.camSetup = &ui::buttonOf(*ui.cameraSetup);
    panel.wallTexture = kit::textures::tiles("head_light_wall", {0.62f, 0.6f, 0.55f, 1}, {0.3f, 0.3f, 0.3f, 1}, 8);
    panel.lightMap = headLightMap();
    panel.tunnelStr = &w.object(line::kTunnelStraight);
    panel.tunnelTurn = &w.object(line::kTunnelTurn);

    // The start sequence: waits for the start button from the scene's start on.
    auto& prepare = systems.addComponent<game::train_prepare>();
    prepare.start_buttonObj = ui.startButton;
    prepare.start_button = &ui::buttonOf(*ui.startButton);
    prepare.doorsBtn = ui.doors;
    prepare.LightBtn = ui.cabLight;
    prepare.HeadLbtn = ui.headLight;
    prepare.controllerBg = ui.controllerBg;
    prepare.controlPress = ui.pressure;
    prepare.controlSys = ui.systems;
    prepare.hornBtnObj = ui.horn;
    // Mind the pairing: controller_t takes the down button, which brakes, and controller_x the up
    // button, which gives power.
    prepare.controller_t = ui.controllerDown;
    prepare.controller_x = ui.controllerUp;
    // The lights are passed as objects above and as buttons here because buildCabPanel leaves them
    // both hidden and not interactable, which are two separate states.
    prepare.head_light_button = &ui::buttonOf(*ui.headLight);
    prepare.cab_light_button = &ui::buttonOf(*ui.cabLight);
    // Despite the field's name this is the small heading line, not the large text that the panel
    // receives as its own controllerText.
    prepare.controllerText = ui.controllerHeading;
    prepare.compressorText = ui.compressorText;
    // The source was added to this object before several other components. Keeping its address
    // relies on components staying in place while more are added.
    prepare.generalAudio = &general;
    prepare.trainAudio = &hum;
    prepare.compressor_au = snd.compressor;
    prepare.check_au = snd.check;
    prepare.beep_au = snd.beep;
    prepare.akb_img = ui.batteryLamp;
    prepare.cs_image = ui.secondLamp;
    // The same bar as the panel's pressIndicator. Its pivot is on the left edge, so a change of
    // width moves only the right end.
    prepare.progressBar = ui.pressureBar;
    prepare.msg_sender = messages;
    prepare.tr_ctrl = trainCtrl;
    prepare.trs_control = &panel;
    prepare.w_build = builder;

    // Each train's desk follows the run: the shown speed, the air, the panel and the train's own lights.
    auto& speed = w.component<game::spd_calculator>();
    // Comes after the panel and train_prepare because each desk stores their addresses. Every
    // train in the table is wired, so a new one must bring a desk, a cab light and a head light
    // under these names.
    for (const game::TrainInfo& t : game::kTrains) {
        GameObject& train = w.object(t.trainObject);
        auto& desk = w.componentOf<game::cab_instruments>(w.child(train, game::kCabDeskName));
        desk.speed = &speed;
        desk.prepare = &prepare;
        desk.panel = &panel;
        desk.cabLight = &w.componentOf<engine::Light>(w.child(train, game::kCabLightName));
        desk.headLight = &w.componentOf<engine::Light>(w.child(train, game::kHeadLightName));
    }

    // Look-around.
    ui.lookArea->addComponent<game::compl_camera_engine>();
    auto& look = systems.addComponent<game::compl_camera_ctrl>();
    look.trs_script = &panel;
    for (size_t i = 0; i < game::kTrains.size(); ++i) {
        // As with the cab cameras, entry i of the field table must belong to train i. A DragLook
        // added here starts disabled, so wiring a camera does not yet let it turn.
        look.*game::kViewLookFields[i].cab = dragLookOf(trainCamera(w, game::kTrains[i], true));
        look.*game::kViewLookFields[i].salon = dragLookOf(trainCamera(w, game::kTrains[i], false));
    }

    // The horn sounds on its own source so that hiding its button cannot cut it off mid-fade.
    ui.horn->addComponent<engine::PointerHandler>();
    // The PointerHandler has to be on the button as well: the key wiring below fetches it with
    // getComponent.
    auto& horn = ui.horn->addComponent<game::horn_control>();
    GameObject& hornAudio = systems.createChild("horn_audio");
    horn.audioSrs = &hornAudio.addComponent<engine::AudioSource>();
    horn.audioSrs->clip = snd.horn;
    // Looping frees the length of a blast from the length of the clip, and the zero volume lets it
    // begin from silence.
    horn.audioSrs->loop = true;
    horn.audioSrs->volume = 0.0f;

    // The interface appears with the panel at the start of the run.
    for (GameObject* target : {ui.ui, ui.lookArea}) {
        // Two switches are needed because the look area lies on a canvas of its own, so showing
        // the cab's interface would not show it.
        auto& sw = systems.addComponent<game::cab_ui_switch>();
        sw.panel = &panel;
        sw.target = target;
    }

    // Keys and gamepad.
    auto& keys = systems.addComponent<game::cab_input>();
    ui.help->addComponent<game::cab_key_list>().list = ui.helpText;
    keys.presses = {
        {actions::kUp, ui.controllerUp},
        {actions::kDown, ui.controllerDown},
        {actions::kStart, &ui::buttonOf(*ui.startButton)},
        {actions::kDoors, &ui::buttonOf(*ui.doors)},
        {actions::kCabLight, &ui::buttonOf(*ui.cabLight)},
        {actions::kHeadLight, &ui::buttonOf(*ui.headLight)},
        {actions::kCabView, &ui::buttonOf(*ui.cabView)},
        {actions::kSalonView, &ui::buttonOf(*ui.salonView)},
        {actions::kStationView, &ui::buttonOf(*ui.stationView)},
        {actions::kCameraSetup, &ui::buttonOf(*ui.cameraSetup)},
    };
    keys.hornAction = actions::kHorn;
    // The horn is not among the presses above: it gets the handler that the pointer uses on its
    // button, so key and pointer meet in one place.
    keys.horn = ui.horn->getComponent<engine::PointerHandler>();
    keys.backAction = actions::kBack;
    // The exit menu is given by name and not by pointer, so it need not exist yet when the cab is
    // built.
    keys.exitMenuName = kExitMenu;
    keys.helpAction = actions::kHelp;
    keys.helpOverlay = ui.help;

    // The pause: above the cab and the run's screen, below the exit menu (90) and the fade.
    GameObject& pausedCanvas = ui::canvas(scene, cab::kPausedCanvas, 80);
    GameObject& dim = ui::fill(pausedCanvas, "paused");
    // The dimmed screen takes the clicks, so the cab's controls rest while paused.
    dim.addComponent<engine::Image>().color = {0, 0, 0, 0.55f};
    GameObject& title = ui::text(dim, "title", {0, 60}, {900, 110}, "Paused", 72, ui::palette::kText,
                                 engine::Text::Align::MiddleCenter, true);
    title.addComponent<game::TextProcessingComponent>().Id = "pause_title";
    // Starts empty and, unlike the title, has no text id; pause_control is given the text below.
    GameObject& hint =
        ui::text(dim, "hint", {0, -40}, {1100, 70}, "", 34, ui::palette::kText, engine::Text::Align::MiddleCenter);
    auto& pause = systems.addComponent<game::pause_control>();
    pause.hint = &ui::textOf(hint);
    pause.pauseAction = actions::kPause;
    // The title and the hint are children of this object, so showing or hiding it covers the whole
    // paused screen.
    pause.pausedScreen = &dim;
    pause.runSystems = &panel;
}

}  // namespace content::general
