// Camera set-up per train, look-around by view, the cab sway's bounds and the horn's fades.
#include <gtest/gtest.h>

#include "cab_fixture.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/cab/camera_position.h"
#include "game/cab/compl_camera_ctrl.h"
#include "game/cab/compl_camera_engine.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Exercises the cab's camera components in small headless scenes. One helper builds a slider with
// a camera object for each listed camera field, the other a look area with drag cameras for two
// trains. A test first writes the current train into a static, then builds its helper, changes a
// control, steps the harness so that the components react, and reads the camera. The current train
// and the look flag are statics that outlive a test, so the train must be set before the helper is
// built.
class CabCamera : public ::testing::Test {};

struct CameraSetup {
    CameraSetup() {
        h.build("fixture", [&](engine::Scene& s) {
            auto& o = s.createObject("setup");
            c = &o.addComponent<game::camera_position>();
            c->setUpButton = &o.addComponent<engine::Button>();
            c->slider = &s.createObject("slider");
            c->slider->setActive(false);
            slider = &c->slider->addComponent<engine::Slider>();
            slider->minValue = 0;
            slider->maxValue = 2;
            // The middle of the 0 to 2 range stands for the camera's own place: at 1 the camera
            // must stay at (1, 2, 3), at 0 and 2 it goes to the two offsets.
            slider->setValue(1);
            c->buttonImg = &s.createObject("img").addComponent<engine::Image>();
            c->buttonText = &s.createObject("txt").addComponent<engine::Text>();
            c->buttonText->gameObject().setActive(false);
            for (auto field : game::kCabCameraFields) {
                // The fields are reached through member pointers, so whichever train is current
                // finds a camera starting from the same known place.
                c->*field = &s.createObject("cam");
                (c->*field)->setLocalPosition({1, 2, 3});
            }
        });
        h.step();
    }
    engine::Harness h;
    game::camera_position* c = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(CabCamera, TheSliderMovesEachTrainsCameraBetweenItsTwoPlaces) {
    // The fixture's cameras start at (1, 2, 3); the slider's ends are the row's two offsets from there.
    for (const game::TrainInfo& row : game::kTrains) {
        SCOPED_TRACE(std::string(row.id));
        const Vec3 right = Vec3(1, 2, 3) + row.cameraToRight;
        const Vec3 left = Vec3(1, 2, 3) + row.cameraToLeft;
        game::Control_angar::currentTrain = row.id;
        CameraSetup t;
        GameObject* cam = t.c->currentCamera();
        ASSERT_TRUE(t.c->setUpButton->click());
        EXPECT_TRUE(t.c->slider->activeSelf());
        // Opening the slider alone must not move the camera: the value is still 1, so a frame
        // later it stands where it began.
        t.h.step();
        EXPECT_TRUE(engine::approxEqual(cam->localPosition(), Vec3(1, 2, 3)));
        t.slider->setValue(0);
        t.h.step();
        EXPECT_TRUE(engine::approxEqual(cam->localPosition(), right)) << engine::toString(cam->localPosition());
        t.slider->setValue(2);
        t.h.step();
        EXPECT_TRUE(engine::approxEqual(cam->localPosition(), left)) << engine::toString(cam->localPosition());
        t.slider->setValue(1.5f);
        t.h.step();
        // 1.5 lies half way between the middle (1) and the left end (2), so the camera belongs at
        // the mean of its start and left places. For a left place 0.4 down on z that is (3 + 2.6)
        // / 2 = 2.8.
        EXPECT_TRUE(engine::approxEqual(cam->localPosition(), (Vec3(1, 2, 3) + left) * 0.5f));
    }
}

TEST_F(CabCamera, ClosingKeepsTheCameraAndReopeningKeepsThePlaces) {
    game::Control_angar::currentTrain = "81-720";
    CameraSetup t;
    GameObject* cam = t.c->camera_720;
    // The same method opens and closes: the first call shows the slider, the second hides it, the
    // third shows it again.
    t.c->buttonClick();
    t.h.step();
    t.slider->setValue(2);
    t.h.step();
    t.c->buttonClick();
    EXPECT_EQ(t.c->essent, 0);
    EXPECT_FALSE(t.c->slider->activeSelf());
    EXPECT_TRUE(t.c->buttonImg->gameObject().activeSelf());
    EXPECT_FALSE(t.c->buttonText->gameObject().activeSelf());
    // The slider is hidden but still at 2, so the camera has to hold its left place over several
    // frames: 3 - 0.4 = 2.6 on z.
    t.h.step(3);
    EXPECT_TRUE(engine::approxEqual(cam->localPosition(), Vec3(1, 2, 2.6f)));

    // The places are taken once: reopening from the moved camera does not shift them.
    t.c->buttonClick();
    t.slider->setValue(1);
    t.h.step();
    // Had the start been taken again from the moved camera, the middle would now give 2.6 on z
    // instead of 3.
    EXPECT_TRUE(engine::approxEqual(cam->localPosition(), Vec3(1, 2, 3)));
}

struct Look {
    Look() {
        h.build("fixture", [&](engine::Scene& s) {
            auto& canvas = s.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            canvas.addComponent<engine::RectTransform>().stretchToParent();
            auto& area = canvas.createChild("look_area");
            area.addComponent<engine::RectTransform>(engine::Vec2(1920, 1080));
            // An image with alpha 0 shows nothing, yet the presses in the tests have to reach the
            // area it covers.
            area.addComponent<engine::Image>().color = {0, 0, 0, 0};
            area.addComponent<game::compl_camera_engine>();
            panel = &s.createObject("panel").addComponent<game::trainSystemsControl>();
            // The panel's own frame code stays off. It is here for its cameraButtonClicked, which
            // the tests write by hand to choose the view.
            panel->setEnabled(false);
            panel->cameraButtonClicked = "cabCam";
            ctrl = &s.createObject("ctrl").addComponent<game::compl_camera_ctrl>();
            ctrl->trs_script = panel;
            auto look = [&](const char* name) {
                auto& d = s.createObject(name).addComponent<engine::DragLook>();
                // Looks start switched off, so one found enabled later was turned on by the
                // controller.
                d.setEnabled(false);
                return &d;
            };
            ctrl->cabCam720 = look("cab720");
            ctrl->salonCam720 = look("salon720");
            // The second train's pair lets a test show that holding the area leaves another
            // train's cameras alone.
            ctrl->cabCam717 = look("cab717");
            ctrl->salonCam717 = look("salon717");
        });
        h.step();
    }
    engine::Harness h;
    game::trainSystemsControl* panel = nullptr;
    game::compl_camera_ctrl* ctrl = nullptr;
};

TEST_F(CabCamera, HoldingTheLookAreaTurnsOnlyTheCurrentViewsCamera) {
    game::Control_angar::currentTrain = "81-720";
    Look t;
    t.panel->cameraButtonClicked = "salonCam";
    t.h.pointerDown("Canvas/look_area");
    EXPECT_TRUE(game::compl_camera_ctrl::cmc);
    // The press sets the flag at once, but the cameras are checked after a frame, when the
    // controller has acted on it.
    t.h.step();
    EXPECT_TRUE(t.ctrl->salonCam720->enabled());
    EXPECT_FALSE(t.ctrl->cabCam720->enabled());
    EXPECT_FALSE(t.ctrl->salonCam717->enabled()) << "another train's camera";

    // Changing to the cab view while still holding.
    t.panel->cameraButtonClicked = "cabCam";
    t.h.step();
    EXPECT_TRUE(t.ctrl->cabCam720->enabled());

    // The station view changes nothing.
    t.panel->cameraButtonClicked = "stationCam";
    t.h.pointerUp("Canvas/look_area");
    EXPECT_FALSE(game::compl_camera_ctrl::cmc);
    t.h.step();
    // The release has cleared the flag, yet under the station view the cab's camera keeps its last
    // state, which is on. It goes off in the first frame after the cab view is chosen again.
    EXPECT_TRUE(t.ctrl->cabCam720->enabled());
    t.panel->cameraButtonClicked = "cabCam";
    t.h.step();
    EXPECT_FALSE(t.ctrl->cabCam720->enabled());
}

TEST_F(CabCamera, DraggingOnTheLookAreaTurnsTheCamera) {
    game::Control_angar::currentTrain = "81-720";
    Look t;
    GameObject& cab = t.ctrl->cabCam720->gameObject();
    // A press first switches the drag rotation on; the drag that follows turns it.
    t.h.pointerDown("Canvas/look_area");
    t.h.step();
    t.h.pointerUp("Canvas/look_area");
    t.h.dragFrom("Canvas/look_area", {200, 0});
    EXPECT_EQ(cab.localEulerAngles(), Vec3(0.0f)) << "off again after the release";
    // Setting the flag by hand and stepping a frame has the rotation on before the drag begins, so
    // the drag's movement counts.
    game::compl_camera_ctrl::cmc = true;
    t.h.step();
    t.h.dragFrom("Canvas/look_area", {200, 0});
    EXPECT_GT(t.ctrl->cabCam720->yaw(), 1.0f);
}

}  // namespace
