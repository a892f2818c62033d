// The second car kept on the head car's path: on a bend it stands on the track a coupling distance back
// with the track's heading there, and a train put down elsewhere gets its car straight behind it.
#include "game/driving/coupled_car.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/depot/control_angar.h"
#include "game/shared/train_table.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kRadius = 60.0f;
const Vec3 kCentre{30.0f, 0.0f, -kRadius};

struct Train {
    engine::Harness h;
    GameObject* root = nullptr;
    GameObject* car = nullptr;
    float coupling = 0.0f;

    Train() {
        game::Control_angar::currentTrain = "81-717";
        coupling = game::trainInfo("81-717")->placement.c;
        h.build("fixture", [&](engine::Scene& s) {
            root = &s.createObject("root");
            car = &root->createChild("car");
            root->addComponent<game::coupled_car>().car = car;
        });
    }
    // The root on a straight along +x up to x = 30, then on a right bend (toward -z) of kRadius.
    void placeAt(float run) {
        if (run <= 30.0f) {
            root->setPosition({run, 0, 0});
            root->setRotation(engine::Quat(1, 0, 0, 0));
            return;
        }
        const float a = (run - 30.0f) / kRadius;
        root->setPosition(kCentre + Vec3(kRadius * std::sin(a), 0, kRadius * std::cos(a)));
        root->setRotation(engine::angleAxisDegrees(a * 180.0f / 3.14159265f, {0, 1, 0}));
    }
};

TEST(CoupledCar, StandsOnTheBendACouplingDistanceBackWithTheTracksHeading) {
    Train t;
    float worstOff = 0.0f, worstHeading = 0.0f;
    for (float run = 0.0f; run < 30.0f + kRadius * 1.5f; run += 0.2f) {
        t.placeAt(run);
        t.h.step();
        const float carRun = run - t.coupling;
        if (carRun < 31.0f) continue;
        const Vec3 at = t.car->position();
        worstOff = std::max(worstOff, std::fabs(glm::length(Vec3(at.x, 0, at.z) - kCentre) - kRadius));
        const float expected = (carRun - 30.0f) / kRadius * 180.0f / 3.14159265f;
        worstHeading = std::max(worstHeading,
                                engine::angleDegrees(t.car->rotation(), engine::angleAxisDegrees(expected, {0, 1, 0})));
    }
    EXPECT_LT(worstOff, 0.01f) << "distance from the bend's track";
    EXPECT_LT(worstHeading, 0.2f) << "degrees off the track's heading";
}

TEST(CoupledCar, ATrainPutDownElsewhereHasItsCarStraightBehind) {
    Train t;
    for (float run = 0.0f; run < 80.0f; run += 0.2f) {
        t.placeAt(run);
        t.h.step();
    }
    t.root->setPosition({500, 0, 40});
    t.root->setRotation(engine::Quat(1, 0, 0, 0));
    t.h.step();
    const float drop = game::trainInfo("81-717")->placement.b;
    EXPECT_NEAR(glm::length(t.car->localPosition() - Vec3(-t.coupling, -drop, 0)), 0.0f, 1e-3f);
    EXPECT_LT(engine::angleDegrees(t.car->localRotation(), engine::Quat(1, 0, 0, 0)), 0.01f);
}

}  // namespace
