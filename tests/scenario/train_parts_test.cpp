// Each train's own parts at work on the line in the real driving scene: the cab handle rests in neutral
// and follows the controller, and the doors of both cars open and close with the cab's doors button.
#include <gtest/gtest.h>

#include <string>

#include "driving_test_support.h"
#include "engine/render/animator.h"
#include "game/cab/train_systems_control.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"

namespace {

// A copy of an object's place and turn, taken at one moment so that it can be compared after the
// object has moved on.
struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
};
// Local values, so a train rolling along the line doesn't count as movement of its handle or door
// leaves.
Pose poseOf(const engine::GameObject& o) {
    return {o.localPosition(), o.localRotation()};
}
// A quaternion and its negative are the same rotation, hence the absolute dot product. For unit
// quaternions 0.99999 is a turn of about half a degree; smaller turns, and shifts up to 1e-4,
// count as standing still.
bool moved(const Pose& a, const Pose& b) {
    return glm::length(a.position - b.position) > 1e-4f || std::abs(glm::dot(a.rotation, b.rotation)) < 0.99999f;
}

}  // namespace

TEST(TrainParts, TheCabHandleOfEveryTrainWithOneFollowsTheController) {
    for (const game::TrainInfo& t : game::kTrains) {
        if (t.handleKind == game::HandleKind::None) continue;
        SCOPED_TRACE(std::string(t.id));
        engine::Harness h;
        // Chosen on the carousel, as a player does, after the depot opened on the first train.
        driving_test::loadGeneral(h);
        for (int i = 0; i < 6 && game::Control_angar::currentTrain != t.id; ++i) {
            h.pressKey("Right");
            h.advance(1.0f);
        }
        ASSERT_EQ(game::Control_angar::currentTrain, t.id);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        engine::GameObject* handle = *driving_test::controller(h).handleField(t.handleKind);
        ASSERT_NE(handle, nullptr) << "the line part wires the handle";
        EXPECT_EQ(handle->name(), t.handle);
        EXPECT_TRUE(handle->isDescendantOf(*h.engine().scenes().findObject(t.trainObject)));
        ASSERT_TRUE(driving_test::startTrain(h));

        // Before the first step the handle rests where neutral puts it.
        const Pose neutral = poseOf(*handle);
        ASSERT_TRUE(driving_test::setController(h, "X2"));
        h.step();
        const Pose traction = poseOf(*handle);
        EXPECT_TRUE(moved(neutral, traction)) << "traction turns or slides the handle";
        ASSERT_TRUE(driving_test::setController(h, "N"));
        h.step();
        EXPECT_FALSE(moved(neutral, poseOf(*handle))) << "back in neutral, back in its neutral pose";
    }
}

TEST(TrainParts, TheDoorsOfBothCarsOpenAndCloseTogether) {
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        engine::Harness h;
        // Chosen on the carousel, as a player does, after the depot opened on the first train.
        driving_test::loadGeneral(h);
        for (int i = 0; i < 6 && game::Control_angar::currentTrain != t.id; ++i) {
            h.pressKey("Right");
            h.advance(1.0f);
        }
        ASSERT_EQ(game::Control_angar::currentTrain, t.id);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        engine::GameObject& headCar = *h.get("start_position_head_car").child(0);
        engine::GameObject& secondCar = *h.get("start_position_car").child(0);
        ASSERT_EQ(headCar.name(), t.trainObject);

        // Every door side of both cars: its animator and one of its leaves.
        std::vector<engine::GameObject*> sides;
        for (engine::GameObject* car : {&headCar, &secondCar})
            for (size_t i = 0; i < car->childCount(); ++i)
                if (car->child(i)->getComponent<engine::Animator>()) sides.push_back(car->child(i));
        ASSERT_EQ(sides.size(), 4u) << "two door sides on each car";
        std::vector<Pose> shut;
        for (engine::GameObject* s : sides) shut.push_back(poseOf(*s->child(0)));

        auto& panel = *h.engine().scenes().findObjectOfType<game::trainSystemsControl>(true);
        panel.doorsControlFunction();  // the doors button, once the stop allows it
        h.advance(2.0f);
        for (size_t i = 0; i < sides.size(); ++i) {
            SCOPED_TRACE(sides[i]->path());
            EXPECT_EQ(sides[i]->getComponent<engine::Animator>()->currentState(), game::kDoorsOpenState);
            EXPECT_TRUE(moved(shut[i], poseOf(*sides[i]->child(0)))) << "the leaf slides open";
        }
        panel.doorsControlFunction();
        h.advance(2.0f);
        for (size_t i = 0; i < sides.size(); ++i) {
            SCOPED_TRACE(sides[i]->path());
            EXPECT_EQ(sides[i]->getComponent<engine::Animator>()->currentState(), game::kDoorsCloseState);
            EXPECT_FALSE(moved(shut[i], poseOf(*sides[i]->child(0)))) << "the leaf is shut again";
        }
    }
}
