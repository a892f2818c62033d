// The six trains' models carry what the cab, the motion and the camera set-up look up by name,
// placed where those components expect them.
#include <gtest/gtest.h>

#include "depot_fixture.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/drag_look.h"

using namespace depot_test;
using engine::Vec3;

namespace {

struct Names {
    const char* train;
    const char* object;
    const char* left;
    const char* right;
    const char* cab;
    const char* salon;
    bool sideAlongX;  // the camera set-up moves this train's cab camera along the car's x, else its z
};
constexpr Names kTrains[] = {
    {"81-717", "81-717", "door03", "door08", "cab_cam_717", "indoor_cam_717", false},
    {"R143", "r143", "left_doors", "right_doors", "cab_cam_r143", "indoor_cam_r143", true},
    {"81-760", "762", "Box01", "Box02", "cab_cam_762", "salon_cam_762", false},
    {"81-720", "722", "Plane05", "Plane11", "cab_cam_722", "salon_cam_722", false},
    {"81-707", "710", "doors1", "doors2", "cab_cam_ez", "indoor_cam_ez", false},
    {"81-717.6", "718", "door2", "door1", "cab_cam_8p6", "indoor_cam_8p6", false},
};

}  // namespace

TEST(TrainModels, EachTrainObjectHasTheNamedPartsAsDirectChildren) {
    Depot d;
    for (const auto& n : kTrains) {
        SCOPED_TRACE(n.train);
        engine::GameObject& train = d.h.get(n.object);
        for (const char* doors : {n.left, n.right}) {
            engine::GameObject* o = train.childByName(doors);
            ASSERT_NE(o, nullptr) << doors;
            auto* animator = o->getComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->states.count("drs_opn"));
            EXPECT_TRUE(animator->states.count("drs_cls"));
        }
        for (const char* light : {"cab_light", "head_light"}) {
            ASSERT_NE(train.childByName(light), nullptr) << light;
            auto* l = train.childByName(light)->getComponent<engine::Light>();
            ASSERT_NE(l, nullptr);
            EXPECT_FALSE(l->enabled());
        }
        ASSERT_NE(train.childByName("Plane (5)"), nullptr);
        EXPECT_FALSE(train.childByName("Plane (5)")->activeSelf());
        for (const char* cam : {n.cab, n.salon}) {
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
    for (const auto& n : kTrains) {
        SCOPED_TRACE(n.train);
        Depot d(n.train);
        d.goToLine(1);
        engine::GameObject& train = d.h.get(n.object);
        const Vec3 axis = n.sideAlongX ? train.right() : train.forward();
        const Vec3 along = d.h.get("start_position_head").right();  // the train runs along its root's +x
        EXPECT_NEAR(glm::dot(axis, along), 0.0f, 1e-3f);
        // The driver looks ahead.
        EXPECT_GT(glm::dot(d.h.get(n.cab).forward(), along), 0.9f);
    }
}

// The motion component poses the handles by these values; each pose must keep the handle on its desk.
TEST(TrainModels, HandlePosesKeepEachHandleInItsCab) {
    struct Pose {
        const char* train;
        const char* object;
        const char* handle;
        const char* cab;
        Vec3 x3, t3;  // local position, or Euler angles for the turning handles
        bool turns;
    };
    const Pose poses[] = {
        {"81-717", "81-717", "handle_717", "cab_cam_717", {0, 0, 39.2f}, {0, 0, 0}, true},
        {"81-720", "722", "handle_720", "cab_cam_722", {-9.605f, -0.035f, 0}, {-9.463f, -0.085f, 0}, false},
        {"81-707", "710", "handle_707", "cab_cam_ez", {-180, 6.5f, -14.691f}, {-180, 59.4f, -14.691f}, true},
        {"81-717.6", "718", "handle_8p6", "cab_cam_8p6", {-9.7f, 0, 0}, {-9.554f, 0, 0}, false},
    };
    for (const auto& p : poses) {
        SCOPED_TRACE(p.train);
        Depot d(p.train);
        d.goToLine(1);
        engine::GameObject& handle = d.h.get(p.handle);
        ASSERT_TRUE(handle.isDescendantOf(d.h.get(p.object)));
        const engine::Bounds car = d.h.get(p.object).worldBounds();
        for (const Vec3& v : {p.x3, p.t3}) {
            if (p.turns) {
                handle.setLocalEulerAngles(v);
            } else {
                Vec3 at = handle.localPosition();
                at.x = v.x;
                if (std::string(p.train) == "81-720") at.y = v.y;
                handle.setLocalPosition(at);
            }
            const Vec3 w = handle.position();
            EXPECT_TRUE(car.contains(w));
            // Near the driver's camera, in front of it.
            const Vec3 eye = d.h.get(p.cab).position();
            EXPECT_LT(glm::length(w - eye), 2.0f);
        }
    }
}
