// The trains' models carry what the cab, the motion and the camera set-up look up by name,
// placed where those components expect them.
#include <gtest/gtest.h>

#include "depot_fixture.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/drag_look.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"

using namespace depot_test;
using engine::Vec3;

TEST(TrainModels, EachTrainObjectHasTheNamedPartsAsDirectChildren) {
    Depot d;
    for (const game::TrainInfo& n : game::kTrains) {
        SCOPED_TRACE(std::string(n.id));
        engine::GameObject& train = d.h.get(n.trainObject);
        for (std::string_view doors : {n.leftDoors, n.rightDoors}) {
            engine::GameObject* o = train.childByName(doors);
            ASSERT_NE(o, nullptr) << doors;
            auto* animator = o->getComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->states.count(std::string(game::kDoorsOpenState)));
            EXPECT_TRUE(animator->states.count(std::string(game::kDoorsCloseState)));
        }
        for (std::string_view light : {game::kCabLightName, game::kHeadLightName}) {
            ASSERT_NE(train.childByName(light), nullptr) << light;
            auto* l = train.childByName(light)->getComponent<engine::Light>();
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(l->enabled());
        }
        ASSERT_NE(train.childByName(game::kHeadLightGlowName), nullptr);
        EXPECT_FALSE(train.childByName(game::kHeadLightGlowName)->activeSelf());
        for (std::string_view cam : {n.cabCamera, n.salonCamera}) {
            engine::GameObject* c = train.childByName(cam);
            ASSERT_NE(c, nullptr) << cam;
            ASSERT_NE(c->getComponent<engine::Camera>(), nullptr);
            ASSERT_NE(c->getComponent<engine::DragLook>(), nullptr);
            // The train cameras draw over the depot's and the station's.
            EXPECT_GT(c->getComponent<engine::Camera>()->depth, 0.0f);
        }
    }
}

TEST(TrainModels, OpeningTheDoorsSlidesTheLeavesApartAndClosingBringsThemBack) {
    Depot d;
    engine::GameObject& doors = *d.h.get("81-717").childByName("door03");
    auto* animator = doors.getComponent<engine::Animator>();
    std::vector<Vec3> shut;
    for (size_t i = 0; i < doors.childCount(); ++i) shut.push_back(doors.child(i)->localPosition());
    ASSERT_EQ(shut.size(), 8u);
    animator->play("drs_opn");
    d.h.advance(2.0f);
    for (size_t i = 0; i < shut.size(); i += 2) {
        // The two leaves of a door move away from each other.
        const float gapBefore = shut[i + 1].x - shut[i].x;
        const float gapAfter = doors.child(i + 1)->localPosition().x - doors.child(i)->localPosition().x;
        EXPECT_GT(gapAfter, gapBefore + 1.0f);
    }
    animator->play("drs_cls");
    d.h.advance(2.0f);
    for (size_t i = 0; i < shut.size(); ++i) EXPECT_LT(glm::length(doors.child(i)->localPosition() - shut[i]), 1e-4f);
}

// The cab camera set-up slides the camera along one axis of the car: that axis must run across the
// train, not along it, whichever way the car object is turned.
TEST(TrainModels, CabCameraSetUpAxisRunsAcrossTheTrain) {
    for (const game::TrainInfo& n : game::kTrains) {
        SCOPED_TRACE(std::string(n.id));
        Depot d(std::string(n.id));
        d.goToLine(1);
        engine::GameObject& train = d.h.get(n.trainObject);
        // The slider's ends say the axis: the car's x where they move the camera in x, else its z.
        const bool sideAlongX = n.cameraToRight.x != 0.0f || n.cameraToLeft.x != 0.0f;
        const Vec3 axis = sideAlongX ? train.right() : train.forward();
        const Vec3 along = d.h.get("start_position_head").right();  // the train runs along its root's +x
        EXPECT_NEAR(glm::dot(axis, along), 0.0f, 1e-3f);
        // The driver looks ahead.
        EXPECT_GT(glm::dot(d.h.get(n.cabCamera).forward(), along), 0.9f);
    }
}

// The motion component poses the handles by these values; each pose must keep the handle on its desk.
TEST(TrainModels, HandlePosesKeepEachHandleInItsCab) {
    struct Pose {
        const char* train;
        Vec3 x3, t3;  // local position, or Euler angles for the turning handles
    };
    const Pose poses[] = {
        {"81-717", {0, 0, 39.2f}, {0, 0, 0}},
        {"81-720", {-9.605f, -0.035f, 0}, {-9.463f, -0.085f, 0}},
        {"81-707", {-180, 6.5f, -14.691f}, {-180, 59.4f, -14.691f}},
        {"81-717.6", {-9.7f, 0, 0}, {-9.554f, 0, 0}},
    };
    for (const auto& p : poses) {
        SCOPED_TRACE(p.train);
        const game::TrainInfo& t = *game::trainInfo(p.train);
        Depot d(p.train);
        d.goToLine(1);
        engine::GameObject& handle = d.h.get(t.handle);
        ASSERT_TRUE(handle.isDescendantOf(d.h.get(t.trainObject)));
        const engine::Bounds car = d.h.get(t.trainObject).worldBounds();
        for (const Vec3& v : {p.x3, p.t3}) {
            switch (t.handleKind) {
                case game::HandleKind::TurnAboutZ:
                case game::HandleKind::EulerAngles:
                    handle.setLocalEulerAngles(v);
                    break;
                case game::HandleKind::SlideXY:
                    handle.setLocalPosition({v.x, v.y, handle.localPosition().z});
                    break;
                case game::HandleKind::SlideX:
                case game::HandleKind::None:
                    handle.setLocalPosition({v.x, handle.localPosition().y, handle.localPosition().z});
                    break;
            }
            const Vec3 w = handle.position();
            EXPECT_TRUE(car.contains(w));
            // Near the driver's camera, in front of it.
            const Vec3 eye = d.h.get(t.cabCamera).position();
            EXPECT_LT(glm::length(w - eye), 2.0f);
        }
    }
}
