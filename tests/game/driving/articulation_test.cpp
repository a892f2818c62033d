// A part's own turn over a curve, and the orientation a track point hands to the cars passing it.
#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/driving/rotation.h"
#include "game/driving/rotation_point.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The heading about +y in degrees: 0 along +x, 90 along -z.
float yawOf(const GameObject& o) {
    const Vec3 along = o.rotation() * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(-along.z, along.x));
}

// A curve from (10, 0, 0) to (40, 0, -15): 30 along x and 15 along z, so 2 degrees a unit. The part
// hangs under a carrier, as a bogie under its car.
struct CurveFixture {
    engine::Harness h;
    game::rotation* r = nullptr;
    GameObject* carrier = nullptr;
    GameObject* part = nullptr;

    explicit CurveFixture(float angle = 90.0f) {
        h.build("fixture", [&](engine::Scene& s) {
            GameObject& a = s.createObject("start");
            a.setPosition({10, 0, 0});
            GameObject& b = s.createObject("end");
            b.setPosition({40, 0, -15});
            carrier = &s.createObject("carrier");
            part = &carrier->createChild("part");
            r = &part->addComponent<game::rotation>();
            r->wayPointStart = &a;
            r->wayPointEnd = &b;
            r->curveAngle = angle;
        });
    }
    // Moves the carrier along x from one place to another, by `step` a frame; the frames never
    // land on whole units nor on the start's x.
    void run(float from, float to, float step = 0.23f) {
        const float dir = to > from ? 1.0f : -1.0f;
        for (float x = from; dir * (to - x) > 0.0f; x += dir * step) {
            carrier->setPosition({x, 0, 0});
            h.step();
        }
        carrier->setPosition({to, 0, 0});
        h.step();
    }
};

TEST(Rotation, TheTurnsAddUpToTheCurvesAngleWhereverTheFramesFall) {
    struct Case {
        const char* what;
        float angle, from, to, step;
        float turned;  // once the part has run the curve and beyond
    };
    const Case cases[] = {
        {"a quarter turn at 2 degrees a unit", 90.0f, 5.0f, 70.0f, 0.23f, 90.0f},
        {"the other way, and a bend of its own angle", -10.0f, 5.0f, 70.0f, 0.23f, -10.0f},
        {"long frames of several units each", 90.0f, 5.0f, 70.0f, 3.7f, 90.0f},
        {"halfway through the curve", 90.0f, 5.0f, 32.5f, 0.23f, 44.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurveFixture f(c.angle);
        f.run(c.from, c.to, c.step);
        EXPECT_FLOAT_EQ(f.r->factRotation, c.angle / 45.0f);
        EXPECT_FLOAT_EQ(f.r->turned, c.turned);
        EXPECT_NEAR(yawOf(*f.part), c.turned, 1e-3f);
        EXPECT_EQ(f.r->curvesTurned, c.turned == c.angle ? 1 : 0);
    }
}

TEST(Rotation, NothingTurnsBeforeTheStartOrWhileTheMeasureShrinks) {
    CurveFixture before;
    before.run(0, 9.9f);
    EXPECT_EQ(before.r->factRotation, 0.0f);
    EXPECT_NEAR(yawOf(*before.part), 0.0f, 1e-3f);

    // Past the start and back toward it: the distance from the start only shrinks on the way back.
    CurveFixture back;
    back.run(9, 20);
    const float there = back.r->turned;
    back.run(20, 12);
    EXPECT_EQ(back.r->turned, there);

    // Put down beyond the start in one jump, as a placement, is no passing.
    CurveFixture placed;
    placed.run(0, 2);
    placed.run(30, 40);
    EXPECT_EQ(placed.r->factRotation, 0.0f);
    EXPECT_NEAR(yawOf(*placed.part), 0.0f, 1e-3f);
}

TEST(Rotation, FromTheStartThePartKeepsItsOwnHeadingWhateverTurnsItsCarrier) {
    CurveFixture f;
    f.run(5, 20);
    const float turned = f.r->turned;
    ASSERT_GT(turned, 0.0f);
    f.carrier->setRotation(engine::eulerDegrees(0, 40, 0));
    f.h.step();
    EXPECT_NEAR(yawOf(*f.part), turned, 1e-3f);
}

struct PointFixture {
    engine::Harness h;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    game::rotation_point* rp = nullptr;

    // A point at (50, 0, 3) on a track heading `heading` degrees about +y.
    explicit PointFixture(float heading) {
        h.build("fixture", [&](engine::Scene& s) {
            GameObject& point = s.createObject("point");
            point.setPosition({50, 0, 3});
            point.setEulerAngles({0, heading, 0});
            first = &s.createObject("first");
            second = &s.createObject("second");
            rp = &point.addComponent<game::rotation_point>();
            rp->firstCar = first;
            rp->secondCar = second;
        });
    }
    void place(GameObject& car, Vec3 at) {
        car.setPosition(at);
        car.setRotation(engine::Quat(1, 0, 0, 0));
        h.step();
    }
};

TEST(RotationPoint, ACarPassingThePointEitherWayTakesItsOrientationOnce) {
    PointFixture f(30.0f);
    f.second->setPosition({30, 0, 3});
    f.place(*f.first, {49.9f, 0, 3});
    EXPECT_EQ(f.rp->handedOver, 0);
    f.place(*f.first, {50.1f, 0, 3});  // passed between two frames, never exactly at the point
    EXPECT_NEAR(yawOf(*f.first), 30.0f, 1e-3f);
    EXPECT_NEAR(yawOf(*f.second), 0.0f, 1e-3f);
    f.place(*f.first, {50.3f, 0, 3});
    EXPECT_NEAR(yawOf(*f.first), 0.0f, 1e-3f) << "given once, not on every frame beyond";
    f.place(*f.first, {49.8f, 0, 3});  // backing over it
    EXPECT_NEAR(yawOf(*f.first), 30.0f, 1e-3f);
    EXPECT_EQ(f.rp->handedOver, 2);
}

TEST(RotationPoint, ACarStandingOnThePointKeepsBeingGivenItsOrientation) {
    PointFixture f(0.0f);
    f.place(*f.first, {50, 0, 3});
    f.place(*f.first, {50, 0, 3});
    EXPECT_NEAR(yawOf(*f.first), 0.0f, 1e-3f);
    EXPECT_EQ(f.rp->handedOver, 2);
}

// On a stretch along -z the x of a car hardly changes: passing the point is passing its z.
TEST(RotationPoint, OnATrackAlongMinusZPassingIsAlongZ) {
    PointFixture f(90.0f);
    for (float z : {40.0f, 20.0f, 5.0f}) f.place(*f.first, {50.0f + (z > 10.0f ? 0.01f : -0.01f), 0, z});
    EXPECT_EQ(f.rp->handedOver, 0) << "crossing the point's x on the way is no passing";
    f.place(*f.first, {50, 0, 1});
    EXPECT_EQ(f.rp->handedOver, 1);
    EXPECT_NEAR(yawOf(*f.first), 90.0f, 1e-3f);
}

}  // namespace
