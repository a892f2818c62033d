// The math conventions: Euler angles z, then x, then y; clamped interpolation; the engine's equality.
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using engine::Color;
using engine::Quat;
using engine::Vec3;

void expectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Two rotations agree when they turn every axis to the same place.
void expectSameRotation(const Quat& got, const Quat& want) {
    for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) expectNear(got * axis, want * axis, 2e-4f);
}

TEST(Euler, TurnsVectorsAsZThenXThenY) {
    struct Case {
        Vec3 euler, in, out;
    };
    // The two-axis cases give a different answer in any other order.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right: forward becomes +x
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch down: forward becomes down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll: right becomes up
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},   // x before y
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // z before x
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // z before y
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},  // turned round
        {{-90, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // negative angles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::toString(c.euler));
        expectNear(engine::eulerDegrees(c.euler) * c.in, c.out);
    }
}

TEST(Euler, ReadsBackTheAnglesOfARotation) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 0, 0}, {330, 0, 0}},  // each angle in [0, 360)
        {{0, -90, 0}, {0, 270, 0}},    {{10, 370, -10}, {10, 10, 350}},
        {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 comes back as its twin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::toString(c.in));
        expectNear(engine::toEulerDegrees(engine::eulerDegrees(c.in)), c.out, 1e-3f);
    }
}

TEST(Euler, RoundTripsKeepTheRotationEvenAtGimbalLock) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(-360.0f, 360.0f);
    for (int i = 0; i < 200; ++i) {
        const Vec3 e(angle(rng), angle(rng), angle(rng));
        SCOPED_TRACE(engine::toString(e));
        const Quat q = engine::eulerDegrees(e);
        expectSameRotation(engine::eulerDegrees(engine::toEulerDegrees(q)), q);
    }
    for (float x : {90.0f, -90.0f}) {
        SCOPED_TRACE(x);
        const Quat q = engine::eulerDegrees(x, 30.0f, 20.0f);
        const Vec3 back = engine::toEulerDegrees(q);
        EXPECT_NEAR(back.z, 0.0f, 1e-3f) << "the lock folds z into y";
        expectSameRotation(engine::eulerDegrees(back), q);
    }
}

TEST(Slerp, RotationsClampTAndTakeTheShortWay) {
    const Quat from(1, 0, 0, 0);
    const Quat to = engine::eulerDegrees(0, 90, 0);
    EXPECT_NEAR(engine::angleDegrees(engine::slerpClamped(from, to, 0.5f), engine::eulerDegrees(0, 45, 0)), 0.0f,
                0.05f);
    EXPECT_TRUE(engine::approxEqual(engine::slerpClamped(from, to, 2.0f), to));
    EXPECT_TRUE(engine::approxEqual(engine::slerpClamped(from, to, -1.0f), from));
    // The same rotation written with the opposite sign still goes the short way.
    const Quat negated = -to;
    EXPECT_NEAR(engine::angleDegrees(engine::slerpClamped(from, negated, 0.5f), from), 45.0f, 0.05f);
}

TEST(Slerp, VectorsTurnTheirDirectionAndBlendTheirLength) {
    const float h = std::sqrt(0.5f);
    struct Case {
        Vec3 a, b;
        float t;
        Vec3 out;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 2}, 0.5f, {1.5f * h, 0, 1.5f * h}},
        {{1, 0, 0}, {0, 0, 2}, 3.0f, {0, 0, 2}},  // t clamped
        {{1, 0, 0}, {0, 0, 2}, -1.0f, {1, 0, 0}},
        {{0, 0, 0}, {0, 0, 2}, 0.5f, {0, 0, 1}},  // no direction to turn: a straight blend
        {{0, 3, 0}, {0, 1, 0}, 0.5f, {0, 2, 0}},  // same direction: length only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::toString(c.a) + " to " + engine::toString(c.b) + " at " + std::to_string(c.t));
        expectNear(engine::slerpClamped(c.a, c.b, c.t), c.out);
    }
    // Opposite directions turn through some perpendicular, keeping the length.
    const Vec3 half = engine::slerpClamped(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-4f);
    EXPECT_NEAR(half.x, 0.0f, 1e-4f);
}

TEST(Lerp, ClampsT) {
    EXPECT_FLOAT_EQ(engine::lerpClamped(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(engine::lerpClamped(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_FLOAT_EQ(engine::lerpClamped(2.0f, 4.0f, -7.0f), 2.0f);
    EXPECT_EQ(engine::lerpClamped(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f), Color(1, 1, 1, 1));
}

TEST(Equality, PositionsAndColoursAreEqualBelowTheSquaredDistance) {
    // 9e-6 squared is 8.1e-11, under the bound; 1.01e-5 squared is 1.02e-10, over it.
    EXPECT_TRUE(engine::approxEqual(Vec3(1, 2, 3), Vec3(1.000009f, 2, 3)));
    EXPECT_FALSE(engine::approxEqual(Vec3(0, 0, 0), Vec3(0.0000101f, 0, 0)));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.500009f, 0.5f, 0.5f, 1));
    EXPECT_NE(Color(0, 0, 0, 1), Color(0.0000101f, 0, 0, 1));
}

}  // namespace
