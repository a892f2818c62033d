// The cab panel: controller steps and their ends, doors locking the controller, lights and the three views.
#include "game/cab/train_systems_control.h"

#include <gtest/gtest.h>

#include "cab_fixture.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/cab/camera_position.h"
#include "game/cab/light_and_sound_station.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"

namespace {

using engine::Color;
using engine::GameObject;
using game::trainSystemsControl;

// Each test clip has its own constant level, so the mixed level alone tells which clip is playing.
// kClick is the smallest: at 0.001 it is still ten times the 1e-4 tolerance of the sound checks,
// so an unexpected click fails them.
constexpr float kController717 = 0.02f, kControllerOther = 0.04f, kClick = 0.001f;
// The door levels sit well above the controller levels, and no two of the four are equal, so a
// clip of the wrong train or the wrong direction cannot pass for the right one.
constexpr float kR143Open = 0.1f, kR143Close = 0.2f, k717Open = 0.3f, k717Close = 0.4f;

// Holds one panel with everything it is wired to. A test calls build first, because the pointers
// below are null until then, and afterwards drives the panel through its buttons or its public
// functions and reads the results from the scene objects. Calling build again in the same test
// gives a new scene and sets the pointers again.
class CabPanel : public ::testing::Test {
protected:
    // The panel of a run of the given train, started and stepped once.
    void build(const std::string& train) {
        // The selection is static state, shared between tests, so it is set on each build and
        // before the scene exists. Setting it after the step would let the panel start with the
        // train of an earlier test.
        game::Control_angar::currentTrain = train;
        h.build("fixture", [&](engine::Scene& s) {
            // These two texts are what the tests expect in the controller heading: LOCKED while
            // the doors are open, CONTROLLER once they are shut.
            cabtest::hub(s, {{"@controller_lock", "LOCKED"}, {"@controller_text", "CONTROLLER"}});
            // Every train of the table, with the children the panel finds by name.
            for (const game::TrainInfo& t : game::kTrains) {
                // All trains are in the scene, not just the selected one, so a test can also see
                // that the others are left alone.
                auto& o = s.createObject(std::string(t.trainObject));
                for (std::string_view door : {t.leftDoors, t.rightDoors}) {
                    auto& anim = o.createChild(std::string(door)).addComponent<engine::Animator>();
                    // The states are empty because only the name of the current state is checked,
                    // not any movement.
                    anim.addState(std::string(game::kDoorsOpenState), {});
                    anim.addState(std::string(game::kDoorsCloseState), {});
                }
                o.createChild(std::string(t.cabCamera));
                o.createChild(std::string(t.salonCamera)).setActive(false);
                cabtest::lightChild(o, std::string(game::kCabLightName), false);
                cabtest::lightChild(o, std::string(game::kHeadLightName), false);
                o.createChild(std::string(game::kHeadLightGlowName)).setActive(false);
            }
            s.createObject("line_bg").addComponent<engine::AudioSource>();
            auto& hum = s.createObject("script_container").addComponent<engine::AudioSource>();
            // At level 0 the looping hum can be playing for the whole test and add nothing to the
            // mix. An audible one would shift every level the sound tests compare, including the
            // one expected to be 0.
            hum.clip = cabtest::levelClip("hum", 0.0f);
            hum.loop = true;
            // The tests index materials 0 to 5 of this piece and up to 9 of the turn, so 6 and 10
            // are the smallest counts that serve them.
            str = &cabtest::tunnelPiece(s, "tunnelStr", 6);
            turn = &cabtest::tunnelPiece(s, "tunnelTurn", 10);
            station = &s.createObject("station_cam");
            station->setActive(false);

            auto& ui = s.createObject("ui");
            ui.addComponent<engine::RectTransform>(engine::Vec2(1920, 1080));
            p = &s.createObject("panel").addComponent<trainSystemsControl>();
            p->doorsButton = &cabtest::panelButton(ui, "doors");
            p->cabLightButton = &cabtest::panelButton(ui, "cab_light_btn");
            p->headLightButton = &cabtest::panelButton(ui, "head_light_btn");
            p->trainCabCameraButton = &cabtest::panelButton(ui, "cab_view");
            p->trainSalonCameraButton = &cabtest::panelButton(ui, "salon_view");
            p->stationCameraButton = &cabtest::panelButton(ui, "station_view");
            p->controllerUp = &cabtest::panelButton(ui, "up").getComponent<engine::Button>()[0];
            p->controllerDown = &cabtest::panelButton(ui, "down").getComponent<engine::Button>()[0];
            // Both step buttons start unusable, so a test that wants to move the controller must
            // first switch on the one it clicks.
            p->controllerDown->interactable = false;
            p->controllerUp->interactable = false;
            p->controllerText = &ui.createChild("controller_text").addComponent<engine::Text>("N");
            p->controllerHeading = &ui.createChild("controller_heading").addComponent<engine::Text>("");
            p->controller_bg = &ui.createChild("controller_bg");
            p->sliderObj = &ui.createChild("slider");
            p->setupButtonText = &ui.createChild("setup_text").addComponent<engine::Text>("SET");
            p->setupButtonImage = &ui.createChild("setup_image").addComponent<engine::Image>();
            p->camSetup = &cabtest::panelButton(ui, "setup").getComponent<engine::Button>()[0];
            p->hornBtnObj = &ui.createChild("horn");
            p->compressorBg = &ui.createChild("compressor");
            p->sysInformatorBg = &ui.createChild("informator");
            p->stopPositionControlWindow = &ui.createChild("stop_window");
            // The bar's starting size is the base of the brake checks: 120 wide less 4.5 for each
            // step from N into T1, with the height staying at 20.
            p->pressIndicator = &ui.createChild("bar").addComponent<engine::RectTransform>(engine::Vec2(120, 20));
            p->stationCamera = station;
            p->tunnelStr = &str->gameObject();
            p->tunnelTurn = &turn->gameObject();
            p->lightMap = std::make_shared<engine::Texture>("lightmap", 4, 4);
            p->wallTexture = std::make_shared<engine::Texture>("wall", 4, 4);
            p->controller717Audio = cabtest::levelClip("c717", kController717);
            p->controllerChangeAudio = cabtest::levelClip("c", kControllerOther);
            p->anyChangeAudio = cabtest::levelClip("click", kClick);
            p->camerasChangeAudio = cabtest::levelClip("cams", kClick);
            p->r143DoorsOpen = cabtest::levelClip("r143o", kR143Open);
            p->r143DoorsClosed = cabtest::levelClip("r143c", kR143Close);
            p->_717dooropen = cabtest::levelClip("717o", k717Open);
            p->_717doorsclose = cabtest::levelClip("717c", k717Close);

            auto& sys = s.createObject("systems");
            tr = &sys.addComponent<game::train_controller>();
            // The three scripts are disabled and serve here as holders of the fields the panel
            // writes, such as canSearchCam, canRendering and essent.
            tr->setEnabled(false);
            light = &sys.addComponent<game::light_and_sound_station>();
            light->setEnabled(false);
            cam = &sys.addComponent<game::camera_position>();
            cam->setEnabled(false);
            p->tr_ctrl = tr;
            p->light_st_script = light;
            p->cam_pos_script = cam;
        });
        // The wiring above has to be complete before this step, in which the panel starts. The
        // fixture never sets the button indicators or bpsn_source, so the panel has to have filled
        // them itself before a test reads them.
        h.step();
    }

    // The sound level the last frame mixed, without the clicks.
    float lastSound() { return cabtest::mixedLevel(h.engine()) - kClick; }

    // A click on a panel button (its control decides whether it takes it), then a frame.
    bool press(const std::string& name) {
        // The result is kept before the frame runs, so it says whether the button took this click
        // and not what state it is in afterwards. The frame runs even when the click was refused.
        const bool took = h.get("ui/" + name).getComponent<engine::Button>()->click();
        h.step();
        return took;
    }

    // Takes the train's id and goes through the table to the name of its scene object, then to the
    // child. An unknown id throws, which ends the test with a readable message.
    GameObject& trainPart(const std::string& train, const std::string& part) {
        const game::TrainInfo* t = game::trainInfo(train);
        if (!t) throw std::runtime_error("no train " + train);
        return *h.scene()->find(t->trainObject)->childByName(part);
    }

    // The harness holds the scene that the pointers below lead into. A reference taken from one
    // build should not be used after the next.
    engine::Harness h;
    trainSystemsControl* p = nullptr;
    game::train_controller* tr = nullptr;
    game::light_and_sound_station* light = nullptr;
    game::camera_position* cam = nullptr;
    engine::MeshRenderer* str = nullptr;
    engine::MeshRenderer* turn = nullptr;
    GameObject* station = nullptr;
};

TEST_F(CabPanel, StepsDownToFullBrakeAndDisablesTheEnd) {
    build("81-720");
    p->controllerDown->interactable = true;
    p->controllerUp->interactable = true;

    ASSERT_TRUE(p->controllerDown->click());
    EXPECT_EQ(p->controllerText->text, "T1");
    EXPECT_EQ(p->controllerText->color, trainSystemsControl::kRed);
    EXPECT_EQ(game::train_controller::controllerPosition, "T1");
    // One step from N into T1 takes 4.5 off the width: 120 becomes 115.5.
    EXPECT_FLOAT_EQ(p->pressIndicator->sizeDelta.x, 120.0f - 4.5f);
    EXPECT_FLOAT_EQ(p->pressIndicator->sizeDelta.y, 20.0f);

    p->controllerDown->click();
    p->controllerDown->click();
    EXPECT_EQ(game::train_controller::controllerPosition, "T3");
    // Three steps down from N reach T3, the lower end, and the panel itself switches the button
    // off there.
    EXPECT_FALSE(p->controllerDown->interactable);
    EXPECT_FLOAT_EQ(p->pressIndicator->sizeDelta.x, 120.0f - 4.5f) << "only the step into T1 lets air out";

    ASSERT_TRUE(p->controllerUp->click());
    EXPECT_TRUE(p->controllerDown->interactable);
    EXPECT_EQ(p->controllerText->text, "T2");
}

TEST_F(CabPanel, StepsUpToFullTractionAndBackToNeutral) {
    build("81-720");
    p->controllerUp->interactable = true;
    // Only the up button was switched on by the test. The down clicks that follow work because
    // stepping up makes the down button usable.
    for (int i = 0; i < 3; ++i) p->controllerUp->click();
    EXPECT_EQ(p->controllerText->text, "X3");
    EXPECT_EQ(p->controllerText->color, trainSystemsControl::kGreen);
    EXPECT_FALSE(p->controllerUp->interactable);
    for (int i = 0; i < 3; ++i) p->controllerDown->click();
    EXPECT_EQ(p->controllerText->text, "N");
    EXPECT_EQ(p->controllerText->color, trainSystemsControl::kOrange);
    EXPECT_FLOAT_EQ(p->pressIndicator->sizeDelta.x, 120.0f) << "X1 to N is no brake step";

    // Every later step from N into T1 narrows the bar again.
    p->controllerDown->click();
    // The bar does not widen on the way back to N, so the losses add up: 115.5 after the first
    // step into T1, still 115.5 at N, then 111 after the second.
    p->controllerUp->click();
    p->controllerDown->click();
    EXPECT_FLOAT_EQ(p->pressIndicator->sizeDelta.x, 120.0f - 9.0f);
}

TEST_F(CabPanel, APressBeyondAnEndChangesNothing) {
    build("81-720");
    p->controllerDown->interactable = true;
    for (int i = 0; i < 3; ++i) p->controllerDown->click();
    // Closing the doors makes both buttons usable whatever the position.
    p->doorsControlFunction();
    // The doors start shut, so the first call opened them and this one shuts them. That leaves the
    // down button usable at T3, which stepping alone does not allow.
    p->doorsControlFunction();
    ASSERT_TRUE(p->controllerDown->interactable);
    h.step(80);  // let the door sounds end
    // A value the panel would never write. Had the test left T3 here, a click that wrote T3 again
    // would go unnoticed.
    game::train_controller::controllerPosition = "marker";
    p->controllerDown->click();
    h.step();
    EXPECT_EQ(p->controllerValInt, 0);
    EXPECT_EQ(p->controllerText->text, "T3");
    EXPECT_EQ(game::train_controller::controllerPosition, "marker");
    EXPECT_FLOAT_EQ(cabtest::mixedLevel(h.engine()), 0.0f) << "no step sound";
}

TEST_F(CabPanel, ControllerAndDoorSoundsFollowTheTrain) {
    // The heavier cam controller's step, and the sliding plug doors' own clips, where the table says.
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        // The expected levels come from the train's row in the table, so a new train is covered as
        // soon as it is listed.
        const float step = t.camController ? kController717 : kControllerOther;
        const float open = t.plugDoors ? kR143Open : k717Open;
        const float close = t.plugDoors ? kR143Close : k717Close;
        build(std::string(t.id));
        p->controllerUp->interactable = true;
        p->controllerUp->click();
        h.step();
        // Compared with the whole mix, without taking off a click, so this also checks that a
        // controller step plays its own clip and nothing else.
        EXPECT_NEAR(cabtest::mixedLevel(h.engine()), step, 1e-4);
        // Lets the step sound run out. Otherwise its level would be added to the door clip's, for
        // example 0.02 + 0.3.
        h.step(80);
        p->doorsControlFunction();
        h.step();
        // Door clips come together with the click: for plug doors the mix is 0.101, and lastSound
        // takes it back to 0.1.
        EXPECT_NEAR(lastSound(), open, 1e-4);
        h.step(80);
        // Calls the function directly, because the button refuses to close open doors.
        p->doorsControlFunction();
        h.step();
        EXPECT_NEAR(lastSound(), close, 1e-4);
    }
}

TEST_F(CabPanel, OpenDoorsLockTheControllerUntilTheyClose) {
    build("81-760");
    p->controllerUp->interactable = true;
    p->controllerDown->interactable = true;
    ASSERT_TRUE(press("doors"));
    EXPECT_FALSE(p->doorsClosed);
    EXPECT_FALSE(p->controllerUp->interactable);
    EXPECT_FALSE(p->controllerDown->interactable);
    EXPECT_EQ(p->controllerHeading->text, "LOCKED");
    EXPECT_EQ(p->controllerHeading->color, trainSystemsControl::kRed);
    EXPECT_EQ(p->doorsButtonIndicator->color, trainSystemsControl::kGreen);
    // Box01 and Box02 are this train's two door objects, and one press has to open both.
    EXPECT_EQ(trainPart("81-760", "Box01").getComponent<engine::Animator>()->currentState(), "drs_opn");
    EXPECT_EQ(trainPart("81-760", "Box02").getComponent<engine::Animator>()->currentState(), "drs_opn");
    EXPECT_FALSE(press("doors")) << "the stop logic decides when the doors may close";

    p->doorsControlFunction();
    EXPECT_TRUE(p->doorsClosed);
    EXPECT_TRUE(p->controllerUp->interactable);
    EXPECT_TRUE(p->controllerDown->interactable);
    EXPECT_EQ(p->controllerHeading->text, "CONTROLLER");
    EXPECT_EQ(p->controllerHeading->color, trainSystemsControl::kWhite);
    EXPECT_EQ(p->doorsButtonIndicator->color, trainSystemsControl::kDoorsShut);
    EXPECT_EQ(trainPart("81-760", "Box01").getComponent<engine::Animator>()->currentState(), "drs_cls");
}

TEST_F(CabPanel, LightButtonsSwitchTheSelectedTrainsLights) {
    build("R143");
    ASSERT_TRUE(press("cab_light_btn"));
    EXPECT_TRUE(trainPart("R143", "cab_light").getComponent<engine::Light>()->enabled());
    // Another train's lamp must stay dark, which fails if the panel finds the light by its name
    // alone, since every train has a child of that name.
    EXPECT_FALSE(trainPart("81-717", "cab_light").getComponent<engine::Light>()->enabled());
    EXPECT_EQ(p->cabLightButtonIndicator->color, trainSystemsControl::kGreen);
    press("cab_light_btn");
    EXPECT_FALSE(trainPart("R143", "cab_light").getComponent<engine::Light>()->enabled());
    EXPECT_EQ(p->cabLightButtonIndicator->color, trainSystemsControl::kGrey);

    press("head_light_btn");
    EXPECT_TRUE(trainPart("R143", "head_light").getComponent<engine::Light>()->enabled());
    EXPECT_TRUE(trainPart("R143", "Plane (5)").activeSelf());
    EXPECT_EQ(p->headLightButtonIndicator->color, trainSystemsControl::kGreen);
    EXPECT_EQ(str->material(0)->shader, std::string(engine::kShaderStandard)) << "full graphics leave the tunnel";
    press("head_light_btn");
    EXPECT_FALSE(trainPart("R143", "Plane (5)").activeSelf());
    EXPECT_EQ(p->headLightButtonIndicator->color, trainSystemsControl::kGrey);
}

TEST_F(CabPanel, SimpleGraphicsHeadLightLightMapsTheTunnelAndSwitchingOffRemovesOnlyTheMaps) {
    build("81-717");
    // Set after the panel has started, so the test passes only if the setting is read when the
    // lamp is switched.
    h.engine().settings().setInt("simpleGraphics", 1);
    const Color turn8 = turn->material(8)->color;
    turn->material(8)->color = {9, 9, 9, 1};  // put back from what the panel took at start

    p->headLightFunction();
    auto& lamp = *trainPart("81-717", "head_light").getComponent<engine::Light>();
    EXPECT_FLOAT_EQ(lamp.intensity, 0.4f);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(str->material(i)->shader, std::string(engine::kShaderLightmapped)) << i;
        EXPECT_EQ(str->material(i)->texture("_LightMap"), p->lightMap) << i;
    }
    // The wall texture goes to material 0 here and to material 4 of the turn, while the light map
    // goes to every material in the loops.
    EXPECT_EQ(str->material(0)->mainTexture(), p->wallTexture);
    EXPECT_EQ(str->material(1)->mainTexture(), nullptr);
    for (size_t i : trainSystemsControl::kTurnMaterials) {
        EXPECT_EQ(turn->material(i)->shader, std::string(engine::kShaderLightmapped)) << i;
        EXPECT_EQ(turn->material(i)->texture("_LightMap"), p->lightMap) << i;
    }
    EXPECT_EQ(turn->material(4)->mainTexture(), p->wallTexture);
    // Material 3 is not in kTurnMaterials and so keeps its standard shader.
    EXPECT_EQ(turn->material(3)->shader, std::string(engine::kShaderStandard));
    EXPECT_EQ(turn->material(8)->color, turn8);

    p->headLightFunction();
    EXPECT_FALSE(lamp.enabled());
    EXPECT_FLOAT_EQ(lamp.intensity, 0.4f);
    // Switching off clears the light map but leaves the shader, the wall texture and the lamp's
    // intensity as they were.
    EXPECT_EQ(str->material(2)->shader, std::string(engine::kShaderLightmapped));
    EXPECT_EQ(str->material(2)->texture("_LightMap"), nullptr);
    EXPECT_EQ(turn->material(9)->texture("_LightMap"), nullptr);
    EXPECT_EQ(str->material(0)->mainTexture(), p->wallTexture);
}

TEST_F(CabPanel, StationViewHidesTheControlsAndTheyReturnOnlyAfterTheStartButton) {
    build("81-717");
    std::vector<GameObject*> controls = {p->controller_bg, p->cabLightButton,  p->headLightButton, p->doorsButton,
                                         p->compressorBg,  p->sysInformatorBg, p->hornBtnObj};
    // Starts the sound first, so that the later check that the station view stops it has something
    // to stop.
    p->cabCamButtonClick();
    ASSERT_TRUE(p->bpsn_source->isPlaying());

    p->stationCameraButtonClick();
    EXPECT_EQ(p->cameraButtonClicked, "stationCam");
    for (GameObject* o : controls) EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_FALSE(p->bpsn_source->isPlaying());
    EXPECT_TRUE(station->activeSelf());
    EXPECT_FALSE(trainPart("81-717", "cab_cam_717").activeSelf());
    EXPECT_FALSE(p->camSetup->interactable);
    EXPECT_FALSE(tr->canSearchCam);
    EXPECT_EQ(p->stationCameraButtonIndicator->color, trainSystemsControl::kBlue);

    p->cabCamButtonClick();
    EXPECT_TRUE(p->bpsn_source->isPlaying());
    EXPECT_TRUE(trainPart("81-717", "cab_cam_717").activeSelf());
    EXPECT_TRUE(tr->canSearchCam);
    EXPECT_TRUE(p->camSetup->interactable);
    for (GameObject* o : controls) EXPECT_FALSE(o->activeSelf()) << "before the start button: " << o->name();

    // Set by hand in place of the start button. The flag alone shows nothing: the controls come
    // back on the next change from the station view to a train view, here the saloon.
    p->clearToShow = true;
    p->stationCameraButtonClick();
    p->salonCamButtonClick();
    for (GameObject* o : controls) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_TRUE(trainPart("81-717", "indoor_cam_717").activeSelf());
    EXPECT_FALSE(trainPart("81-717", "cab_cam_717").activeSelf());
    EXPECT_EQ(p->trainSalonCameraButtonIndicator->color, trainSystemsControl::kBlue);
    EXPECT_EQ(p->trainCabCameraButtonIndicator->color, trainSystemsControl::kGrey);
}

TEST_F(CabPanel, LeavingTheCabViewPutsTheStopWindowAwayAndReturningBringsItBack) {
    build("81-707");
    p->stopPositionControlWindow->setActive(true);
    p->salonCamButtonClick();
    EXPECT_FALSE(p->stopPositionControlWindow->activeSelf());
    // Going from saloon to station must not record the window's state again. It is already hidden
    // by then, and remembering that would keep it hidden on the return to the cab.
    p->stationCameraButtonClick();
    EXPECT_FALSE(p->stopPositionControlWindow->activeSelf());
    p->cabCamButtonClick();
    EXPECT_TRUE(p->stopPositionControlWindow->activeSelf());

    // Hidden when the view was left: stays hidden.
    p->stopPositionControlWindow->setActive(false);
    p->stationCameraButtonClick();
    p->cabCamButtonClick();
    EXPECT_FALSE(p->stopPositionControlWindow->activeSelf());
}

TEST_F(CabPanel, SaloonViewLightsTheSceneWhiteAndClosesTheCameraSetup) {
    build("81-720");
    // Dim, coloured values, so that white at full intensity can only come from the panel.
    h.scene()->environment().ambientColor = {0.1f, 0.2f, 0.3f, 1};
    h.scene()->environment().ambientIntensity = 0.2f;
    p->sliderObj->setActive(true);
    // Together with the visible slider this stands for an open camera setup, which the saloon view
    // has to close: essent back to 0, slider and text hidden, image shown.
    cam->essent = 1;
    p->salonCamButtonClick();
    EXPECT_EQ(h.scene()->environment().ambientColor, Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(h.scene()->environment().ambientIntensity, 1.0f);
    EXPECT_FALSE(light->canRendering);
    EXPECT_FALSE(light->canSetMainColor);
    EXPECT_FALSE(p->sliderObj->activeSelf());
    EXPECT_FALSE(p->setupButtonText->gameObject().activeSelf());
    EXPECT_TRUE(p->setupButtonImage->gameObject().activeSelf());
    EXPECT_EQ(cam->essent, 0);

    // Going back to the cab hands both permissions back to the light script. The ambient colour
    // itself is not checked here.
    p->cabCamButtonClick();
    EXPECT_TRUE(light->canRendering);
    EXPECT_TRUE(light->canSetMainColor);
}

}  // namespace
