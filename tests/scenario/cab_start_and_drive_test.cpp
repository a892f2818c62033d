// The cab on the real driving scene: after the depot's go, start the train, wait for the air, drive off.
#include <gtest/gtest.h>

#include <map>

#include "content/general/cab/cab_names.h"
#include "driving_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cab/camera_effects.h"
#include "game/cab/camera_position.h"
#include "game/cab/compl_camera_ctrl.h"
#include "game/cab/horn_control.h"
#include "game/cab/light_and_sound_station.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"

namespace {

namespace cab = content::general::cab;

// Full path of a control that sits directly under the cab's UI root. Deeper controls are reached
// by appending "/" and a name to the result.
std::string path(const char* child) {
    return std::string(cab::kCanvas) + "/" + cab::kUi + "/" + child;
}
// The controller's buttons and texts sit one level deeper, under its background, so they are
// hidden whenever that is inactive.
std::string controllerPath(const char* button) {
    return path(cab::kControllerBg) + "/" + button;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and an
// empty scene list of its own.
class CabRun : public ::testing::Test {
protected:
    // Searches the live scenes at each call and dereferences the result at once, so call it only
    // after a scene with the panel has been loaded.
    game::trainSystemsControl& panel() {
        return *h.engine().scenes().findObjectOfType<game::trainSystemsControl>(true);
    }
    // No step of a cab component failed.
    void expectNoCabFailures() {
        // Searches the whole log for the bare type names, so a line that merely mentions one of
        // them fails the test too. Call it last, since it sees only what has been logged so far.
        for (const char* type : {"trainSystemsControl", "train_prepare", "light_and_sound_station", "camera_position",
                                 "compl_camera_ctrl", "camera_effects", "cab_input"})
            EXPECT_FALSE(h.engine().log().contains(type)) << type;
    }

    engine::Harness h;
};

// Follows one run in order: the depot's go, the start button, the charging of the air, power, then
// brakes to a stand. Each stage relies on the state the one before it left.
TEST_F(CabRun, StartChargeAndDriveOffWithThePanelsButtons) {
    driving_test::loadGeneral(h, "81-760");
    EXPECT_FALSE(h.active(path(cab::kStartButton))) << "the cab waits for the depot";
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 2));
    h.step();
    ASSERT_TRUE(panel().enabled());
    EXPECT_EQ(panel().currentTrain, "81-760");
    EXPECT_TRUE(h.active(path(cab::kStartButton)));
    EXPECT_FALSE(h.active(path(cab::kControllerBg)));

    ASSERT_TRUE(h.click(path(cab::kStartButton)));
    EXPECT_FALSE(h.active(path(cab::kStartButton)));
    EXPECT_TRUE(h.active(path(cab::kControllerBg)));
    EXPECT_TRUE(h.active(path(cab::kSystemsPanel)));
    EXPECT_EQ(h.text(controllerPath(cab::kControllerHeading)), "Controller locked");
    // A click on a locked button has to report false; the same button is clicked with success once
    // the charge is over.
    EXPECT_FALSE(h.click(controllerPath(cab::kControllerUp))) << "locked while the air charges";

    // The charging message stays on screen the whole time, then the ready message replaces it.
    auto* messages = h.engine().scenes().findObjectOfType<game::message_creator>(true);
    ASSERT_NE(messages, nullptr);
    h.advance(5.0f);
    // Samples the message once per unit of time, from 5 to 24 after the start, so a fade or a
    // replacement in between would show.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(messages->infoMessageText->text, "Charging the brake line, please wait");
        EXPECT_GT(messages->messageWithInfo->color.a, 0.5f) << "it does not fade while charging";
        h.advance(1.0f);
    }
    // The controller's unlocking marks the end of the charge, so the ready texts and the lamps
    // below are checked only after it.
    ASSERT_TRUE(h.stepUntil([&] { return h.interactable(controllerPath(cab::kControllerUp)); }, 45.0f));
    EXPECT_EQ(messages->infoMessageText->text, "Brake line charged. Ready to depart");
    EXPECT_EQ(h.text(controllerPath(cab::kControllerHeading)), "Controller");
    EXPECT_EQ(h.color(path(cab::kSystemsPanel) + "/" + cab::kBatteryLamp), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(h.color(path(cab::kSystemsPanel) + "/" + cab::kSecondLamp), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(h.text(path(cab::kSystemsPanel) + "/" + cab::kCompressorText), "Compressor: standby");

    // Taken before the first notch, so the distance checked below comes from this drive alone.
    const float x0 = driving_test::frontX(h);
    ASSERT_TRUE(h.click(controllerPath(cab::kControllerUp)));
    // The position is a static of the class, so it is read without finding the controller object.
    EXPECT_EQ(game::train_controller::controllerPosition, "X1");
    EXPECT_EQ(h.text(controllerPath(cab::kControllerText)), "X1");
    h.click(controllerPath(cab::kControllerUp));
    h.advance(4.0f);
    EXPECT_GT(driving_test::controller(h).expFloat, 0.5f);
    EXPECT_GT(driving_test::frontX(h), x0 + 1.0f) << "the train moves";

    // Braking with a key lets air out of the brake line.
    const float bar =
        h.get(path(cab::kPressure) + "/" + cab::kPressureBar).getComponent<engine::RectTransform>()->sizeDelta.x;
    // The two clicks left the controller at X2, so three presses pass X1 and N and end at T1, the
    // first braking step.
    for (int i = 0; i < 3; ++i) h.pressKey("S");
    EXPECT_EQ(game::train_controller::controllerPosition, "T1");
    EXPECT_FLOAT_EQ(
        h.get(path(cab::kPressure) + "/" + cab::kPressureBar).getComponent<engine::RectTransform>()->sizeDelta.x,
        bar - 4.5f);
    // Two more presses go from T1 through T2 to T3, where the controller has to hold the train
    // until its speed is gone.
    h.pressKey("Down");
    h.pressKey("Down");
    EXPECT_EQ(game::train_controller::controllerPosition, "T3");
    // Reaching zero within the limit proves that the brakes really act on the motion and not only
    // on the bar and the text.
    EXPECT_TRUE(h.stepUntil([&] { return driving_test::controller(h).expFloat <= 0.0f; }, 30.0f));
    expectNoCabFailures();
}

TEST_F(CabRun, WithoutATranslationHubThePanelsButtonsFailLoudlyButNothingCrashes) {
    // "general" loaded by itself: no hub lives, so every lookup of the cab fails and is logged.
    content::registerScenes(h.engine());
    // Loads the scene by its name instead of through loadGeneral as the other tests do, which is
    // what leaves the cab without a hub.
    h.load("general");
    h.step();
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 2));
    h.step();
    // The start has to work even though the texts it needs cannot be looked up, or the steps below
    // would never run.
    ASSERT_TRUE(h.click(path(cab::kStartButton)));
    h.advance(30.0f);
    // The result is left unchecked on purpose: the click only gives the doors' code a chance to
    // fail, and what counts is the log.
    h.click(path(cab::kDoorsButton));
    h.advance(1.0f);
    EXPECT_TRUE(h.engine().log().contains("train_prepare.update on 'cab_systems': No translation hub"));
    // Each failing step leaves its line, then a count every five seconds: not a line a frame.
    std::map<std::string, size_t> linesOf;
    // Cuts the repeat count off, so a first report and its later counts share one key. A line
    // without " [again" is kept whole, because find then gives npos and substr takes everything.
    for (const std::string& line : h.engine().log().lines())
        if (line.find("No translation hub") != std::string::npos) ++linesOf[line.substr(0, line.find(" [again"))];
    // About 31 seconds pass after the start: one first line and a count every five seconds make 1
    // + 6 = 7, so 8 leaves room for one more.
    for (const auto& [failure, lines] : linesOf) EXPECT_LE(lines, 8u) << failure;
}

// Goes through the keys before the start, during the charge and after it, because the same key has
// to be ignored or obeyed depending on the stage.
TEST_F(CabRun, KeysPressTheSameControlsAndTheViewsSwitchCameras) {
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    h.step();
    h.pressKey("W");
    EXPECT_EQ(game::train_controller::controllerPosition, "N") << "nothing before the start";
    // Space stands in for the start button, which disappears just as it does after a click.
    h.pressKey("Space");
    EXPECT_FALSE(h.active(path(cab::kStartButton)));
    h.pressKey("L");
    EXPECT_FALSE(h.get("81-717/cab_light").getComponent<engine::Light>()->enabled()) << "released after the charge";

    ASSERT_TRUE(h.stepUntil([&] { return h.interactable(controllerPath(cab::kControllerUp)); }, 45.0f));
    // The same key that did nothing during the charge now has to switch the light on.
    h.pressKey("L");
    EXPECT_TRUE(h.get("81-717/cab_light").getComponent<engine::Light>()->enabled());
    h.pressKey("F");
    EXPECT_TRUE(h.get("81-717/head_light").getComponent<engine::Light>()->enabled());

    // Checks the panel's record of the choice as well as the cameras themselves, since either
    // could change without the other.
    h.pressKey("2");
    EXPECT_EQ(panel().cameraButtonClicked, "salonCam");
    EXPECT_TRUE(h.active("81-717/indoor_cam_717"));
    EXPECT_FALSE(h.active("81-717/cab_cam_717"));
    h.pressKey("1");
    EXPECT_EQ(panel().cameraButtonClicked, "cabCam");
    EXPECT_TRUE(h.active("81-717/cab_cam_717"));

    // The view on the screen is the active camera that draws last.
    auto topCamera = [&] {
        engine::Camera* top = nullptr;
        // With >= a later camera wins a tie: for depths 0, 1 and 1 the third is taken. Inactive or
        // disabled cameras are passed over whatever their depth.
        for (engine::Camera* c : h.engine().scenes().findObjectsOfType<engine::Camera>())
            if (c->isActiveAndEnabled() && (!top || c->depth >= top->depth)) top = c;
        return top ? top->gameObject().name() : std::string();
    };
    EXPECT_EQ(topCamera(), "cab_cam_717");
    // Called on the panel directly, so this part tests the order of the cameras and not the keys.
    panel().stationCameraButtonClick();
    EXPECT_EQ(topCamera(), cab::kStationCamera);
    panel().salonCamButtonClick();
    EXPECT_EQ(topCamera(), "indoor_cam_717") << "the station camera stays on below the train's";

    // The horn sounds while its key is held.
    h.engine().input().keyDown("H");
    // The key stays down while time runs, so the horn is checked in the middle of a press; it has
    // to fall silent only after keyUp.
    h.advance(0.5f);
    auto* horn = h.engine().scenes().findObjectOfType<game::horn_control>();
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->state_pressed);
    EXPECT_TRUE(horn->audioSrs->isPlaying());
    h.engine().input().keyUp("H");
    h.advance(0.5f);
    EXPECT_FALSE(horn->audioSrs->isPlaying());

    expectNoCabFailures();
}

// The cab finds the line's markers, the trains' cameras and the tunnels by name: a renamed object shows here.
TEST_F(CabRun, TheCabIsWiredToTheLineAndTheTrains) {
    driving_test::loadGeneral(h, "81-717");
    auto& scenes = h.engine().scenes();
    auto* light = scenes.findObjectOfType<game::light_and_sound_station>(true);
    ASSERT_NE(light, nullptr);
    // Uses EXPECT, so the check goes on past a missing marker to the remaining ones.
    for (engine::GameObject* marker :
         {light->inPoint, light->outPoint, light->frontTrainRadar, light->oborotFLightOut, light->oborotSLightIn,
          light->oborotSLightOut, light->tunnelTurnLightIn, light->tunnelTurnLightOut, light->tunnelStrFirstLightIn,
          light->tunnelStrFirstLightOut, light->tunnelStrSecondLightIn, light->tunnelStrSecondLightOut})
        EXPECT_NE(marker, nullptr);
    EXPECT_NE(light->generalStationAudio, nullptr);
    // The line's builder has to hold this very component, not just one of the same type, hence the
    // comparison of pointers.
    EXPECT_EQ(driving_test::builder(h).light_oborot, light);

    auto* setup = scenes.findObjectOfType<game::camera_position>(true);
    ASSERT_NE(setup, nullptr);
    for (engine::GameObject* cam : {setup->camera717, setup->camera_r143, setup->camera_760, setup->camera_720,
                                    setup->camera_707, setup->camera_8p6}) {
        // An ASSERT, because the next line calls through the pointer.
        ASSERT_NE(cam, nullptr);
        EXPECT_NE(cam->getComponent<game::camera_effects>(), nullptr) << cam->name();
    }
    auto* look = scenes.findObjectOfType<game::compl_camera_ctrl>(true);
    ASSERT_NE(look, nullptr);
    for (engine::DragLook* d :
         {look->salonCam717, look->cabCam717, look->salonCam143, look->cabCam143, look->cabCam720, look->salonCam720,
          look->cabCam760, look->salonCam760, look->salonCam707, look->cabCam707, look->salonCam8p6, look->cabCam8p6})
        EXPECT_NE(d, nullptr);

    EXPECT_NE(panel().tunnelStr, nullptr);
    EXPECT_NE(panel().tunnelTurn, nullptr);
}

// Drives the look with raw pointer events, so the press has to find its way through the UI to the
// camera's control as it would on a screen.
TEST_F(CabRun, DraggingOnTheViewLooksAroundTheCab) {
    driving_test::loadGeneral(h, "81-720");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 4));
    h.step();
    // The look area lies on a canvas of its own, so the path helper for the cab's canvas does not
    // fit here.
    const std::string area = std::string("CabLookCanvas/") + cab::kLookArea;
    ASSERT_TRUE(h.active(area));
    auto* look = h.get("722/cab_cam_722").getComponent<engine::DragLook>();
    ASSERT_NE(look, nullptr);
    // A copy of the angles from before the press, to show at the end that the camera itself turned
    // and not only the stored yaw.
    const engine::Vec3 before = look->gameObject().localEulerAngles();
    // Press, then drag over the following frames, as a hand does.
    auto& pointer = h.engine().ui();
    const auto& app = h.engine().app();
    const engine::Vec2 at = engine::UiEvents::screenCenterOf(h.get(area), app.screenWidth(), app.screenHeight());
    pointer.pointerDown(at);
    h.step(2);
    EXPECT_TRUE(look->enabled());
    // Eight moves of 30 to the left, one per frame, add up to 240.
    for (int i = 1; i <= 8; ++i) {
        pointer.pointerMove(at + engine::Vec2(-30.0f * static_cast<float>(i), 0.0f));
        h.step();
    }
    // Released at the last move's position, 8 * 30 = 240 to the left, so letting go adds no
    // further turn.
    pointer.pointerUp(at + engine::Vec2(-240.0f, 0.0f));
    h.step(2);
    // Takes the absolute value, so the test demands a clear turn without fixing its direction.
    EXPECT_GT(std::abs(look->yaw()), 5.0f) << "no other control took the drag";
    EXPECT_FALSE(look->enabled()) << "off again once released";
    EXPECT_NE(look->gameObject().localEulerAngles(), before);
}

TEST_F(CabRun, EscapeOpensTheExitMenu) {
    driving_test::loadGeneral(h, "R143");
    // Stops here if the menu is missing, since the later lines fetch it and use it directly.
    ASSERT_NE(h.find("exit_menu"), nullptr) << "the driving scene has no exit menu";
    EXPECT_FALSE(h.active("exit_menu"));
    h.pressKey("Escape");
    EXPECT_TRUE(h.active("exit_menu")) << "in the depot";
    // Closed by hand, so that the second check can pass only if Escape opens the menu again on the
    // line.
    h.get("exit_menu").setActive(false);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 3));
    h.pressKey("Escape");
    EXPECT_TRUE(h.active("exit_menu")) << "on the line";
}

}  // namespace
