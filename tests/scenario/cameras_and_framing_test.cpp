// What the player sees through the cameras on the real driving scene: the cab camera set-up keeps the
// eye inside every cab, a turn of the depot hall does not outlive the train it was made on, the
// hall says how it is turned, and a look around the depot's inside views stays in the depot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/general/cab/cab_names.h"
#include "content/trains/train_model.h"
#include "driving_test_support.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/cab/camera_position.h"
#include "game/shared/train_table.h"
#include "game/texts/text_translation_hub.h"

namespace {

namespace cab = content::general::cab;

const std::string kCard = "depot_canvas/Control_angar/train_card";

// The point lies in the head car's cab, in the frame of the car's model.
::testing::AssertionResult insideCab(engine::GameObject& headCar, const std::string& train, engine::Vec3 world) {
    const content::trains::CabSpace room = content::trains::cabSpaceOf(train);
    const engine::Vec3 p = headCar.find(content::trains::kModelFrameName)->inverseTransformPoint(world);
    for (int i = 0; i < 3; ++i)
        if (p[i] < room.min[i] - 1e-4f || p[i] > room.max[i] + 1e-4f)
            return ::testing::AssertionFailure()
                   << "axis " << i << " at " << p[i] << ", the cab runs from " << room.min[i] << " to " << room.max[i];
    return ::testing::AssertionSuccess();
}

// A drag that starts at the element's centre, frame by frame as a hand moves.
void drag(engine::Harness& h, const std::string& from) {
    auto& pointer = h.engine().ui();
    const auto& app = h.engine().app();
    const engine::Vec2 at = engine::UiEvents::screenCenterOf(h.get(from), app.screenWidth(), app.screenHeight());
    pointer.pointerDown(at);
    h.step(2);
    for (int i = 1; i <= 6; ++i) {
        pointer.pointerMove(at + engine::Vec2(40.0f * static_cast<float>(i), 0.0f));
        h.step();
    }
    pointer.pointerUp(at + engine::Vec2(240.0f, 0.0f));
    h.step(2);
}

}  // namespace

TEST(CabCameraSetUp, BothEndsOfTheSliderKeepTheEyeInsideEveryCab) {
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        engine::Harness h;
        driving_test::loadGeneral(h, std::string(t.id));
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        engine::GameObject& headCar = h.get(std::string(t.trainObject));
        engine::GameObject& eye = h.get(std::string(t.trainObject) + "/" + std::string(t.cabCamera));
        EXPECT_TRUE(insideCab(headCar, std::string(t.id), eye.position())) << "where the run starts";

        ASSERT_TRUE(h.click(std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kCameraSetup));
        auto& slider = *h.get(std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kCameraSlider)
                            .getComponent<engine::Slider>();
        const engine::Vec3 start = eye.localPosition();
        for (float s : {0.0f, 2.0f}) {
            slider.setValue(s);
            h.step();
            EXPECT_TRUE(insideCab(headCar, std::string(t.id), eye.position())) << "slider at " << s;
            // The set-up still moves the eye by the train's own offsets (tenths of a unit); the cab's sway
            // moves it by a few thousandths meanwhile, so the comparison leaves room for that.
            const engine::Vec3 moved = eye.localPosition() - start;
            const engine::Vec3 offset = s == 0.0f ? t.cameraToRight : t.cameraToLeft;
            EXPECT_NEAR(glm::length(moved - offset), 0.0f, 1e-2f) << "slider at " << s;
        }
    }
}

TEST(DepotHall, ATurnOfTheHallIsUndoneWhenTheCarouselMovesOn) {
    engine::Harness h;
    driving_test::loadGeneral(h, "81-717");
    engine::GameObject& depo = h.get("depo");
    const engine::Quat straight = depo.localRotation();

    auto dragHall = [&] { drag(h, "depot_canvas/Control_angar/scroll_viewPort"); };
    // Either arrow brings the hall back, so the next train stands where its viewpoint looks.
    for (const char* arrow : {"next_train", "prev_train"}) {
        SCOPED_TRACE(arrow);
        dragHall();
        ASSERT_GT(std::abs(depo.getComponent<engine::DragLook>()->yaw()), 5.0f) << "the drag turned the hall";
        ASSERT_LT(std::abs(glm::dot(depo.localRotation(), straight)), 0.9999f);
        ASSERT_TRUE(h.click(kCard + "/" + arrow));
        EXPECT_NEAR(std::abs(glm::dot(depo.localRotation(), straight)), 1.0f, 1e-5f);
        EXPECT_EQ(depo.getComponent<engine::DragLook>()->yaw(), 0.0f);
    }
}

// Inside a cab or a saloon a drag turns that view alone; back in the hall a drag turns the hall again.
TEST(DepotHall, ADragInsideACabOrASaloonTurnsThatViewAndNotTheHall) {
    const game::TrainInfo& t = game::kTrains[0];
    engine::Harness h;
    driving_test::loadGeneral(h, std::string(t.id));
    const std::string root = "depot_canvas/Control_angar/";
    engine::DragLook& hall = *h.get("depo").getComponent<engine::DragLook>();
    const struct {
        const char* view;
        const char* back;
        std::string_view eye;
    } views[] = {{"cab_cam", "cabToAngar", t.cabCamera}, {"salon_cam", "salonToAngar", t.salonCamera}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        ASSERT_TRUE(h.click(root + v.view));
        engine::DragLook& inside =
            *h.get(std::string(t.trainObject) + "/" + std::string(v.eye)).getComponent<engine::DragLook>();
        const float before = inside.yaw();
        drag(h, root + "scroll_viewPort");
        EXPECT_GT(std::abs(inside.yaw() - before), 5.0f) << "the drag turned the view";
        EXPECT_EQ(hall.yaw(), 0.0f) << "the hall stood still";
        ASSERT_TRUE(h.click(root + v.back));
        drag(h, root + "scroll_viewPort");
        EXPECT_GT(std::abs(hall.yaw()), 5.0f) << "back in the hall a drag turns it";
        ASSERT_TRUE(h.click(kCard + "/next_train"));
        ASSERT_TRUE(h.click(kCard + "/prev_train"));
        ASSERT_EQ(hall.yaw(), 0.0f);
    }
}

// A hall whose model went missing is a fault of the scene: a drag on the hall names what is missing in
// the log instead of turning nothing without a word.
TEST(DepotHall, ADragOnAHallWithoutItsModelNamesTheModelInTheLog) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    h.get("depo").setName("depo_gone");
    drag(h, "depot_canvas/Control_angar/scroll_viewPort");
    bool named = false;
    for (const std::string& line : h.engine().log().lines())
        named =
            named || (line.find("scroll_port on 'depot_canvas/Control_angar/scroll_viewPort'") != std::string::npos &&
                      line.find("missing required link: object \"depo\"") != std::string::npos);
    EXPECT_TRUE(named);
}

// The ring of arrows at the top of the hall is a hint, not a button: it says in the player's language
// that a drag turns the view, takes no pointer (a drag that starts on it turns the hall), and is gone
// over the line panel, where there is nothing to drag.
TEST(DepotHall, TheTurnHintSaysThatADragTurnsTheViewAndIsNoControl) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        engine::Harness h;
        driving_test::loadGeneral(h, "81-717", language);
        const std::string root = "depot_canvas/Control_angar/";
        const std::string hint = root + "top_bar/turn_hint/panel";
        ASSERT_TRUE(h.active(hint));
        EXPECT_EQ(h.text(hint + "/text"), game::TextTranslationHub::find(h.engine())->GetTextById("@depot_turn_hint"));
        std::vector<engine::Image*> images;
        h.get(hint).getComponentsInChildren<engine::Image>(images, true);
        for (const engine::Image* image : images) EXPECT_FALSE(image->raycastTarget) << image->gameObject().path();
        EXPECT_EQ(h.get(hint).getComponentInChildren<engine::Selectable>(true), nullptr);

        engine::GameObject& depo = h.get("depo");
        drag(h, hint);
        EXPECT_GT(std::abs(depo.getComponent<engine::DragLook>()->yaw()), 5.0f)
            << "a drag from the hint turns the hall";

        ASSERT_TRUE(h.click(root + "selector_btn"));
        h.advance(1.0f);
        EXPECT_FALSE(h.active(hint));
        ASSERT_TRUE(h.click(root + "line_panel/route_controls/back"));
        h.advance(1.0f);
        EXPECT_TRUE(h.active(hint));
    }
}

// A look around the cab and the saloon in the depot is the depot's: the run's cab view and saloon view
// start facing as the train was built, along the track.
TEST(CabCamera, TheRunsViewsStartFacingForwardWhateverWasDraggedInTheDepot) {
    for (const game::TrainInfo& t : {game::kTrains[0], game::kTrains[1]}) {
        SCOPED_TRACE(std::string(t.id));
        engine::Harness h;
        driving_test::loadGeneral(h, std::string(t.id));
        const std::string root = "depot_canvas/Control_angar/";
        engine::GameObject& cabEye = h.get(std::string(t.trainObject) + "/" + std::string(t.cabCamera));
        engine::GameObject& salonEye = h.get(std::string(t.trainObject) + "/" + std::string(t.salonCamera));
        const engine::Quat cabBuilt = cabEye.localRotation();
        const engine::Quat salonBuilt = salonEye.localRotation();

        for (const char* view : {"cab_cam", "salon_cam"}) {
            ASSERT_TRUE(h.click(root + view));
            drag(h, root + "scroll_viewPort");
            ASSERT_TRUE(h.click(root + (std::string(view) == "cab_cam" ? "cabToAngar" : "salonToAngar")));
        }
        ASSERT_LT(std::abs(glm::dot(cabEye.localRotation(), cabBuilt)), 0.9999f) << "the drag turned the cab's eye";
        ASSERT_LT(std::abs(glm::dot(salonEye.localRotation(), salonBuilt)), 0.9999f);

        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        EXPECT_NEAR(std::abs(glm::dot(cabEye.localRotation(), cabBuilt)), 1.0f, 1e-5f);
        // Its view along the line: the camera looks down the track, ahead of the train.
        const engine::Vec3 ahead = cabEye.forward();
        EXPECT_GT(ahead.x, 0.95f);
        ASSERT_TRUE(driving_test::startTrain(h));
        h.pressKey("2");
        ASSERT_TRUE(salonEye.activeInHierarchy());
        EXPECT_NEAR(std::abs(glm::dot(salonEye.localRotation(), salonBuilt)), 1.0f, 1e-5f);
    }
}
