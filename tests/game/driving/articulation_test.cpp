// A car's own quarter turn over a curve, and the orientation a track point hands to the cars at it.
#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/driving/rotation.h"
#include "game/driving/rotation_point.h"

namespace {

using engine::GameObject;
using engine::Vec3;

struct CurveFixture {
    engine::Harness h;
    game::rotation* r = nullptr;
    GameObject* car = nullptr;

    CurveFixture() {
        h.build("fixture", [&](engine::Scene& s) {
            GameObject& a = s.createObject("start");
            a.setPosition({10, 0, 0});
            GameObject& b = s.createObject("end");
            b.setPosition({40, 0, -15});
            car = &s.createObject("car");
            r = &car->addComponent<game::rotation>();
            r->wayPointStart = &a;
            r->wayPointEnd = &b;
        });
    }
    // Moves the car by whole units along x, a frame per unit.
    void run(float fromX, int units, float dir = 1.0f) {
        for (int i = 0; i <= units; ++i) {
            car->setPosition({fromX + dir * static_cast<float>(i), 0, 0});
            h.step();
        }
    }
    float yaw() const { return engine::angleDegrees(car->rotation(), engine::Quat(1, 0, 0, 0)); }
};

TEST(Rotation, TurnsAQuarterOverTheCurve) {
    CurveFixture f;
    f.run(10, 45);
    EXPECT_FLOAT_EQ(f.r->factRotation, 2.0f);  // 90 / (30 + 15)
    EXPECT_NEAR(f.yaw(), 90.0f, 0.1f);
}

TEST(Rotation, NoTurnBeforeTheStartOrWhileTheMeasureShrinks) {
    CurveFixture f;
    f.run(0, 5);  // before the start point: a step turns by nothing
    EXPECT_EQ(f.r->factRotation, 0.0f);
    EXPECT_NEAR(f.yaw(), 0.0f, 1e-3f);
    CurveFixture g;
    g.run(10, 10, -1.0f);  // from the start toward the origin |x| + |z| only shrinks
    EXPECT_NEAR(g.yaw(), 0.0f, 1e-3f);
}

TEST(RotationPoint, CarsExactlyAtItsXTakeItsOrientation) {
    engine::Harness h;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* point = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        point = &s.createObject("point");
        point->setPosition({50, 0, 3});
        point->setEulerAngles({0, 30, 0});
        first = &s.createObject("first");
        first->setPosition({50, 0, 0});
        second = &s.createObject("second");
        second->setPosition({49.5f, 0, 0});
        auto& rp = point->addComponent<game::rotation_point>();
        rp.firstCar = first;
        rp.secondCar = second;
    });
    h.step();
    EXPECT_LT(engine::angleDegrees(first->rotation(), point->rotation()), 0.01f);
    EXPECT_EQ(second->rotation(), engine::Quat(1, 0, 0, 0));
    // It keeps handing it over every frame while the car stands there.
    first->setRotation(engine::Quat(1, 0, 0, 0));
    h.step();
    EXPECT_LT(engine::angleDegrees(first->rotation(), point->rotation()), 0.01f);
}

}  // namespace
