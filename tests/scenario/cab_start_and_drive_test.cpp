// The cab on the real driving scene: after the depot's go, start the train, wait for the air, drive off.
#include <gtest/gtest.h>

#include "content/general/cab_names.h"
#include "driving_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cab/horn_control.h"
#include "game/cab/train_prepare.h"
#include "game/cab/train_systems_control.h"

namespace {

namespace cab = content::general::cab;

std::string path(const char* child) {
    return std::string(cab::kCanvas) + "/" + cab::kUi + "/" + child;
}
std::string controllerPath(const char* button) {
    return path(cab::kControllerBg) + "/" + button;
}

class CabRun : public ::testing::Test {
protected:
    void TearDown() override {
        game::Control_angar::currentTrain = "81-717";
        game::train_controller::controllerPosition = "N";
    }

    game::trainSystemsControl& panel() {
        return *h.engine().scenes().findObjectOfType<game::trainSystemsControl>(true);
    }
    // No step of a cab component failed.
    void expectNoCabFailures() {
        for (const char* type : {"trainSystemsControl", "train_prepare", "light_and_sound_station", "camera_position",
                                 "compl_camera_ctrl", "camera_effects", "cab_input"})
            EXPECT_FALSE(h.engine().log().contains(type)) << type;
    }

    engine::Harness h;
};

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
    EXPECT_FALSE(h.click(controllerPath(cab::kControllerUp))) << "locked while the air charges";

    ASSERT_TRUE(h.stepUntil([&] { return h.interactable(controllerPath(cab::kControllerUp)); }, 45.0f));
    EXPECT_EQ(h.text(controllerPath(cab::kControllerHeading)), "Controller");
    EXPECT_EQ(h.color(path(cab::kSystemsPanel) + "/" + cab::kBatteryLamp), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(h.color(path(cab::kSystemsPanel) + "/" + cab::kSecondLamp), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(h.text(path(cab::kSystemsPanel) + "/" + cab::kCompressorText), "Compressor: standby");

    const float x0 = driving_test::frontX(h);
    ASSERT_TRUE(h.click(controllerPath(cab::kControllerUp)));
    EXPECT_EQ(game::train_controller::controllerPosition, "X1");
    EXPECT_EQ(h.text(controllerPath(cab::kControllerText)), "X1");
    h.click(controllerPath(cab::kControllerUp));
    h.advance(4.0f);
    EXPECT_GT(driving_test::controller(h).expFloat, 0.5f);
    EXPECT_GT(driving_test::frontX(h), x0 + 1.0f) << "the train moves";

    // Braking with a key lets air out of the brake line.
    const float bar =
        h.get(path(cab::kPressure) + "/" + cab::kPressureBar).getComponent<engine::RectTransform>()->sizeDelta.x;
    for (int i = 0; i < 3; ++i) h.pressKey("S");
    EXPECT_EQ(game::train_controller::controllerPosition, "T1");
    EXPECT_FLOAT_EQ(
        h.get(path(cab::kPressure) + "/" + cab::kPressureBar).getComponent<engine::RectTransform>()->sizeDelta.x,
        bar - 4.5f);
    h.pressKey("Down");
    h.pressKey("Down");
    EXPECT_EQ(game::train_controller::controllerPosition, "T3");
    EXPECT_TRUE(h.stepUntil([&] { return driving_test::controller(h).expFloat <= 0.0f; }, 30.0f));
    expectNoCabFailures();
}

TEST_F(CabRun, KeysPressTheSameControlsAndTheViewsSwitchCameras) {
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    h.step();
    h.pressKey("W");
    EXPECT_EQ(game::train_controller::controllerPosition, "N") << "nothing before the start";
    h.pressKey("Space");
    EXPECT_FALSE(h.active(path(cab::kStartButton)));
    h.pressKey("L");
    EXPECT_FALSE(h.get("81-717/cab_light").getComponent<engine::Light>()->enabled()) << "released after the charge";

    ASSERT_TRUE(h.stepUntil([&] { return h.interactable(controllerPath(cab::kControllerUp)); }, 45.0f));
    h.pressKey("L");
    EXPECT_TRUE(h.get("81-717/cab_light").getComponent<engine::Light>()->enabled());
    h.pressKey("F");
    EXPECT_TRUE(h.get("81-717/head_light").getComponent<engine::Light>()->enabled());

    h.pressKey("2");
    EXPECT_EQ(panel().cameraButtonClicked, "salonCam");
    EXPECT_TRUE(h.active("81-717/indoor_cam_717"));
    EXPECT_FALSE(h.active("81-717/cab_cam_717"));
    h.pressKey("1");
    EXPECT_EQ(panel().cameraButtonClicked, "cabCam");
    EXPECT_TRUE(h.active("81-717/cab_cam_717"));

    // The horn sounds while its key is held.
    h.engine().input().keyDown("H");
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

TEST_F(CabRun, EscapeOpensTheExitMenu) {
    driving_test::loadGeneral(h, "R143");
    if (!h.find("exit_menu")) GTEST_SKIP() << "the driving scene has no exit menu placed yet";
    EXPECT_FALSE(h.active("exit_menu"));
    h.pressKey("Escape");
    EXPECT_TRUE(h.active("exit_menu")) << "in the depot";
    h.get("exit_menu").setActive(false);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 3));
    h.pressKey("Escape");
    EXPECT_TRUE(h.active("exit_menu")) << "on the line";
}

}  // namespace
