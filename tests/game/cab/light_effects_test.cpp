// The light effect that runs stop by stop ahead of the train's front.
#include "game/cab/light_effects.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

// The light effect moves stop by stop ahead of the front and parks at the first stop at the end.
TEST(LightEffects, AdvancesOneStopPerFrameAndParksAtTheEnd) {
    engine::Harness h;
    game::light_effects* fx = nullptr;
    engine::GameObject* front = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        s.createObject("angar_light_effect").setPosition({180, 2, 3});
        front = &s.createObject("front");
        fx = &s.createObject("fx").addComponent<game::light_effects>();
        fx->frontRadar = front;
    });
    h.step();
    ASSERT_NE(fx->lightEffect, nullptr);
    EXPECT_EQ(fx->lightPoints[5], engine::Vec3(238.33f, 2, 3));
    EXPECT_EQ(fx->lightPoints[7], engine::Vec3(418.53f, 2, 13.85f)) << "at the effect's own height";

    fx->count = 3;
    front->setPosition({239, 0, 0});  // past stops 3, 4 and 5 at once
    h.step();
    EXPECT_EQ(fx->count, 4);
    EXPECT_EQ(fx->lightEffect->position(), fx->lightPoints[4]);
    h.step(2);
    EXPECT_EQ(fx->count, 6);
    h.step();
    EXPECT_EQ(fx->count, 6) << "stop 6 lies ahead";

    for (float x : {399.0f, 419.0f, 431.0f}) {
        front->setPosition({x, 0, 0});
        h.step();
    }
    EXPECT_EQ(fx->count, 8);
    EXPECT_FALSE(fx->canAproveEffects);
    EXPECT_EQ(fx->lightEffect->position(), fx->lightPoints[0]);
    const int parked = fx->count;
    h.step(3);
    EXPECT_EQ(fx->count, parked);

    fx->repointLight();
    EXPECT_TRUE(fx->canAproveEffects);
    EXPECT_EQ(fx->count, 0);
}

}  // namespace
