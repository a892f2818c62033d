// A walking person: along its way at its pace, a step of the cycle per share of its stride, and at
// the end at its own place in its rest pose again; a paused game holds it where it is.
#include "game/driving/walking_figure.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace {

using engine::Vec3;
using game::walking_figure;

engine::MeshPtr mesh(const char* name) {
    return std::make_shared<engine::Mesh>(name);
}

struct Walker {
    engine::Harness h;
    walking_figure* figure = nullptr;
    engine::MeshRenderer* renderer = nullptr;

    Walker() {
        h.build("walk", [&](engine::Scene& s) {
            // The figure's place is in a moved and turned parent's frame.
            engine::GameObject& holder = s.createObject("holder");
            holder.setLocalPosition({10, 0, 0});
            holder.setLocalEulerAngles({0, 90, 0});
            engine::GameObject& p = holder.createChild("person");
            p.setLocalPosition({0, 0, 2});
            p.setLocalEulerAngles({0, 30, 0});
            renderer = &p.addComponent<engine::MeshRenderer>(mesh("rest"), std::vector<engine::MaterialPtr>{});
            renderer->lods.push_back({10.0f, mesh("rest_far")});
            figure = &p.addComponent<walking_figure>();
            figure->figure = renderer;
            figure->rest = {renderer->mesh, renderer->lods[0].mesh};
            for (int i = 0; i < 4; ++i) figure->walkingCycle.push_back({mesh("step"), mesh("step_far")});
            figure->stride = 1.2f;
        });
        h.step();
    }
    engine::GameObject& person() { return figure->gameObject(); }
};

TEST(WalkingFigure, WalksItsWayAtItsPaceAndRestsAtItsPlace) {
    Walker w;
    const Vec3 place = w.person().position();
    EXPECT_TRUE(glm::length(place - Vec3(12, 0, 0)) < 1e-4f);
    // From 4 units before its place, straight at it.
    const Vec3 from = place + Vec3(-4, 0, 0);
    w.figure->walk({from});
    EXPECT_TRUE(w.figure->isWalking());
    EXPECT_TRUE(glm::length(w.person().position() - from) < 1e-4f) << "it starts where the way starts";
    w.h.advance(1.0f);
    const float covered = w.person().position().x - from.x;
    EXPECT_NEAR(covered, walking_figure::kPace * 1.0f, 0.05f);
    // It faces where it goes (+x), in a step of its cycle, near and far.
    EXPECT_GT(w.person().forward().x, 0.95f);
    EXPECT_EQ(w.renderer->mesh, w.figure->walkingCycle[w.figure->cycleStep(covered)].near);
    EXPECT_EQ(w.renderer->lods[0].mesh, w.figure->walkingCycle[w.figure->cycleStep(covered)].far);

    ASSERT_TRUE(w.h.stepUntil([&] { return !w.figure->isWalking(); }, 10.0f));
    EXPECT_TRUE(glm::length(w.person().localPosition() - Vec3(0, 0, 2)) < 1e-4f);
    EXPECT_TRUE(engine::approxEqual(w.person().localRotation(), engine::eulerDegrees(0, 30, 0)))
        << "its place's own heading";
    EXPECT_EQ(w.renderer->mesh, w.figure->rest.near);
    EXPECT_EQ(w.renderer->lods[0].mesh, w.figure->rest.far);
}

TEST(WalkingFigure, TakesOneStepOfItsCycleForEachShareOfItsStride) {
    Walker w;
    const float share = w.figure->stride / 4.0f;
    struct Case {
        float covered;
        size_t step;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{share * 0.99f, 0}, Case{share * 1.01f, 1}, Case{share * 3.5f, 3},
                          Case{share * 4.01f, 0}, Case{share * 9.5f, 1}}) {
        SCOPED_TRACE(c.covered);
        EXPECT_EQ(w.figure->cycleStep(c.covered), c.step);
    }
}

TEST(WalkingFigure, APausedGameHoldsItAndEndingAWalkPutsItAtItsPlace) {
    Walker w;
    w.figure->walk({w.person().position() + Vec3(0, 0, -5), w.person().position() + Vec3(-3, 0, -5)});
    w.h.advance(0.5f);
    const Vec3 at = w.person().position();
    w.h.engine().time().setPaused(true);
    w.h.advance(2.0f);
    EXPECT_TRUE(glm::length(w.person().position() - at) < 1e-5f);
    w.h.engine().time().setPaused(false);
    w.h.advance(0.5f);
    EXPECT_GT(glm::length(w.person().position() - at), 0.3f);

    w.figure->finishWalk();
    EXPECT_FALSE(w.figure->isWalking());
    EXPECT_TRUE(glm::length(w.person().localPosition() - Vec3(0, 0, 2)) < 1e-4f);
    EXPECT_EQ(w.renderer->mesh, w.figure->rest.near);
}

}  // namespace
