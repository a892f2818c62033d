// The render model: procedural shapes, extrusions, materials, animators and off-screen render requests.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/harness.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/reflection_probe.h"

namespace {

using engine::Harness;
using engine::MeshPtr;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

// Compares each component on its own with an absolute tolerance. The checks are EXPECT, so a
// failure on x still lets y and z report.
void expectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Every triangle's corners exist and every vertex has its attributes.
void expectWellFormed(const engine::Mesh& m) {
    // An empty mesh would pass the loops below without checking a thing, so emptiness is ruled out
    // first.
    EXPECT_FALSE(m.positions.empty());
    EXPECT_EQ(m.normals.size(), m.positions.size());
    EXPECT_EQ(m.uvs.size(), m.positions.size());
    // An ASSERT in a helper returns from the helper alone. The calling test goes on, so it can't
    // take a well-formed mesh for granted afterwards.
    ASSERT_GE(m.submeshCount(), 1u);
    for (const auto& sub : m.submeshes) {
        EXPECT_EQ(sub.size() % 3, 0u);
        // Valid indices run from 0 to size - 1, so an index equal to the vertex count already
        // fails. The first bad index ends the helper.
        for (uint32_t i : sub) ASSERT_LT(i, m.positions.size());
    }
    // Normals must be of unit length. The looser 1e-3 leaves room for float rounding in the
    // normalisation.
    for (const auto& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-3f);
}

// Shapes are centred on the origin, so each expected bound is half the size either way: a box of 2
// x 4 x 6 spans -1..1, -2..2 and -3..3. The round shapes take a radius first: a sphere of 2 spans
// -2..2. The capsule's 3 is its whole height with the caps included, giving y from -1.5 to 1.5 and
// not -2 to 2.
TEST(Shapes, HaveTheBoundsOfTheirSize) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vec3 min, max;
    };
    const Case cases[] = {
        {"box", engine::shapes::box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}},
        {"plane", engine::shapes::plane(4, 2), {-2, 0, -1}, {2, 0, 1}},
        {"quad", engine::shapes::quad(2, 1), {-1, -0.5f, 0}, {1, 0.5f, 0}},
        {"cylinder", engine::shapes::cylinder(0.5f, 3, 16), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"capsule", engine::shapes::capsule(0.5f, 3, 12), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"sphere", engine::shapes::sphere(2, 12), {-2, -2, -2}, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        // The helpers report the same source lines for each shape, so the trace is what names the
        // failing one.
        SCOPED_TRACE(c.name);
        expectWellFormed(*c.mesh);
        const engine::Bounds b = c.mesh->localBounds();
        expectNear(b.min, c.min);
        expectNear(b.max, c.max);
    }
}

TEST(Shapes, AnExtrusionSweepsItsSectionAlongThePath) {
    // A 2 x 1 section (x across, y up) along +x: across the path means along -z.
    const std::vector<Vec2> section{{-1, 0}, {1, 0}, {1, 1}, {-1, 1}};
    // The last argument closes the section, joining its fourth point back to the first. The middle
    // path point lies on the straight line and must not bend or widen the result.
    const MeshPtr straight = engine::shapes::extrude(section, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, true);
    expectWellFormed(*straight);
    // Section x of -1..1 lands on z, section y of 0..1 stays height and the path gives x from 0 to
    // 10.
    expectNear(straight->localBounds().min, {0, 0, -1});
    expectNear(straight->localBounds().max, {10, 1, 1});
    // Three path points carry one ring of vertices each, so this quotient is the number of
    // vertices in a ring. Four section points plus the repeated one make 5, or 15 positions in
    // all.
    const auto rings = straight->positions.size() / 3;
    EXPECT_EQ(rings, section.size() + 1) << "a closed section repeats its first point for the seam";
}

TEST(Shapes, AnExtrudedCurveKeepsItsWidthAtEveryBend) {
    // A quarter circle of radius 10 about the origin; the section reaches 1 to either side of it.
    std::vector<Vec3> path;
    // Nine points make eight segments that turn by 11.25 degrees each, from (0, 0, 10) to (10, 0,
    // 0).
    for (int i = 0; i <= 8; ++i) {
        const float a = static_cast<float>(i) / 8.0f * 1.5707963f;
        path.push_back({10 * std::sin(a), 0, 10 * std::cos(a)});
    }
    // The section is left open here, so its two points give two vertices for each path point and
    // none is repeated: 18 positions for the 9 points.
    const MeshPtr curve = engine::shapes::extrude({{-1, 0}, {1, 0}}, path);
    expectWellFormed(*curve);
    // This has to be an ASSERT, since the loop below indexes the positions in pairs.
    ASSERT_EQ(curve->positions.size(), 2 * path.size());
    // Walking clockwise seen from above, the right-hand side (+x of the section) is the inside.
    // The ends stand on their one segment; every bend between stands square to the curve.
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        // An end stands square to its segment, which is off the true tangent by half a turn step,
        // 5.625 degrees. The outer end vertex then lies sqrt(101 + 20 * cos 5.625) = 10.9956 from
        // the origin, 0.0044 short of 11: inside 0.01 but outside 1e-3. At the bends in between
        // the two neighbouring segments balance out, so the tight limit holds.
        const float tolerance = i == 0 || i + 1 == path.size() ? 0.01f : 1e-3f;
        // Even positions come from the section point at x = -1 and lie outside the circle, 10 + 1
        // = 11. Odd ones come from x = 1 and lie inside, 10 - 1 = 9.
        EXPECT_NEAR(glm::length(curve->positions[2 * i]), 11.0f, tolerance);
        EXPECT_NEAR(glm::length(curve->positions[2 * i + 1]), 9.0f, tolerance);
    }
    // A vertical stretch has no direction across it of its own but still makes a mesh.
    const MeshPtr shaft = engine::shapes::extrude({{-1, 0}, {1, 0}}, {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}});
    // Normalising a zero-length sideways vector would give NaN, and a single NaN position spoils
    // the bounds and the drawing of the whole mesh.
    for (const auto& p : shaft->positions) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

TEST(Material, TextureSlotsAreNamedAndCanBeCleared) {
    engine::Material m("station", std::string(engine::kShaderLightmapped));
    auto tex = std::make_shared<engine::Texture>("tiles", 4, 4);
    m.setTexture("_LightMap", tex);
    // The main texture is no separate field to the caller: it fills the slot named "_MainTex", as
    // the lookup below shows.
    m.setMainTexture(tex);
    EXPECT_EQ(m.texture("_LightMap"), tex);
    EXPECT_TRUE(m.hasTexture("_MainTex"));
    // Setting null empties the slot, so hasTexture turns false again instead of reporting a slot
    // that holds nothing.
    m.setTexture("_LightMap", nullptr);
    EXPECT_FALSE(m.hasTexture("_LightMap"));
    // Reading a slot that was not set gives null and is no error.
    EXPECT_EQ(m.texture("_Other"), nullptr);
    EXPECT_EQ(m.shader, engine::kShaderLightmapped);
}

TEST(Animator, PlaysNamedStatesOfKeyframes) {
    Harness h;
    engine::Animator* animator = nullptr;
    h.build("fixture", [&](Scene& s) {
        auto& door = s.createObject("doors");
        door.createChild("left");
        animator = &door.addComponent<engine::Animator>();
        engine::AnimationState open;
        // The track finds its target by child name below the animator's own object. Each key holds
        // a time in seconds, a local position and a rotation.
        open.tracks.push_back(
            {"left",
             {{0.0f, {0, 0, 0}, engine::eulerDegrees(0, 0, 0)}, {1.0f, {-1, 0, 0}, engine::eulerDegrees(0, 90, 0)}}});
        animator->addState("open", open);
        // The second state is a copy that differs in its loop flag alone, so a different outcome
        // below comes from looping and not from the keys.
        engine::AnimationState swing = open;
        swing.loop = true;
        animator->addState("swing", swing);
    });
    engine::GameObject& left = *h.find("doors/left");
    animator->play("open");
    h.advance(0.5f);
    // The door moves 1 unit and turns 90 degrees in a second, so half way it is at -0.5 and 45
    // degrees. The tolerances allow for time moving in whole frames: 1 degree is about 0.011 s.
    expectNear(left.localPosition(), {-0.5f, 0, 0}, 0.02f);
    EXPECT_NEAR(left.localEulerAngles().y, 45.0f, 1.0f);
    EXPECT_TRUE(animator->isPlaying());
    // Total time is now 1.1 s, past the last key at 1 s. A state that doesn't loop holds its last
    // key exactly and stops playing.
    h.advance(0.6f);
    expectNear(left.localPosition(), {-1, 0, 0});
    EXPECT_FALSE(animator->isPlaying());

    animator->play("swing");
    // After 2.25 s the one-second state has gone round twice and is in its third pass, where the
    // plain one would have stopped.
    h.advance(2.25f);
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(animator->currentState(), "swing");

    // An unknown name is logged and changes nothing: the state that was running stays the current
    // one.
    animator->play("nonexistent");
    EXPECT_EQ(animator->currentState(), "swing");
    EXPECT_TRUE(h.engine().log().contains("has no state \"nonexistent\""));
}

// A state that has run to its end leaves its objects alone, and the objects of a state are the ones
// its paths name now, also after the tree changed.
TEST(Animator, AFinishedStateLetsGoAndAStateFindsItsObjectsAfresh) {
    Harness h;
    engine::Animator* animator = nullptr;
    engine::GameObject* doors = nullptr;
    h.build("fixture", [&](Scene& s) {
        doors = &s.createObject("doors");
        doors->createChild("leaf");
        animator = &doors->addComponent<engine::Animator>();
        engine::AnimationState open;
        open.tracks.push_back({"leaf", {{0.0f, {0, 0, 0}, {}}, {1.0f, {1, 0, 0}, {}}}});
        animator->addState("open", open);
    });
    animator->play("open");
    h.advance(1.5f);
    engine::GameObject& leaf = *h.find("doors/leaf");
    expectNear(leaf.localPosition(), {1, 0, 0});
    leaf.setLocalPosition({5, 0, 0});
    h.step(3);
    expectNear(leaf.localPosition(), {5, 0, 0});

    // The old leaf is gone and a new one has its name: the next play moves the new one.
    doors->scene().destroy(leaf);
    h.step();
    engine::GameObject& newLeaf = doors->createChild("leaf");
    animator->play("open");
    h.advance(0.5f);
    expectNear(newLeaf.localPosition(), {0.5f, 0, 0}, 0.02f);
}

TEST(Animator, LinkedAnimatorsPlayAndFinishInStep) {
    Harness h;
    engine::Animator* head = nullptr;
    engine::Animator* coupled = nullptr;
    h.build("fixture", [&](Scene& s) {
        engine::AnimationState open;
        open.tracks.push_back({"leaf", {{0.0f, {0, 0, 0}, {}}, {1.0f, {1, 0, 0}, {}}}});
        // Both objects get a child of the same name, so one state fits either animator. The first
        // letter of the name picks which pointer is filled.
        for (const char* car : {"head", "coupled"}) {
            auto& doors = s.createObject(car);
            doors.createChild("leaf");
            (car[0] == 'h' ? head : coupled) = &doors.addComponent<engine::Animator>();
        }
        head->addState("open", open);
        coupled->addState("open", open);
        // The link runs one way, from head to coupled. The test drives head alone, so whatever
        // coupled does arrives through this list.
        head->linked.push_back(coupled);
    });
    head->play("open");
    EXPECT_EQ(coupled->currentState(), "open");
    h.advance(0.5f);
    // The leaves are compared with each other and not with 0.5, so frame rounding can't hide a
    // drift between them.
    EXPECT_NEAR(h.find("coupled/leaf")->localPosition().x, h.find("head/leaf")->localPosition().x, 1e-4f);
    // Finishing jumps to the last key without any time passing, and the linked animator has to
    // jump too.
    head->finish();
    EXPECT_FLOAT_EQ(h.find("coupled/leaf")->localPosition().x, 1.0f);
    // A linked animator without the state says so, and the one that holds it still plays.
    head->addState("close", head->states.at("open"));
    head->play("close");
    EXPECT_EQ(head->currentState(), "close");
    EXPECT_EQ(coupled->currentState(), "open");
    EXPECT_TRUE(h.engine().log().contains("has no state \"close\""));
}

TEST(RenderRequests, ProbesAndCamerasAskTheBackendForCubeMaps) {
    Harness h;
    engine::ReflectionProbe* probe = nullptr;
    engine::Camera* camera = nullptr;
    h.build("fixture", [&](Scene& s) {
        probe = &s.createObject("probe").addComponent<engine::ReflectionProbe>();
        camera = &s.createObject("cam").addComponent<engine::Camera>();
    });
    auto target = std::make_shared<engine::Cubemap>(64);
    // Both calls put a request in the engine's queue and draw nothing yet, hence the two pending
    // ones before the step.
    probe->renderProbe();
    camera->renderToCubemap(target);
    EXPECT_EQ(h.engine().renderRequests().pending(), 2u);
    h.step();  // the headless backend serves them
    EXPECT_EQ(h.engine().renderRequests().pending(), 0u);
    EXPECT_EQ(target->renderCount, 1);
    // The probe fills a cube map of its own, while the camera draws into the one it was given. A
    // count of 1 each shows that no request was served twice.
    EXPECT_EQ(probe->cubemap->renderCount, 1);
}

TEST(RenderRequests, ACameraDestroyedWithItsSceneLeavesNoRequestBehind) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("next", [](Scene&) {});
    engine::Camera* camera = nullptr;
    h.build("fixture", [&](Scene& s) { camera = &s.createObject("cam").addComponent<engine::Camera>(); });
    camera->renderToCubemap(std::make_shared<engine::Cubemap>(16));
    // The load is only asked for here. The camera still exists until the end of the next frame,
    // and its pointer must not be used after that.
    scenes.loadScene("next");
    h.engine().frame(1.0f / 60.0f);  // the frame ends with the scene replaced, before the backend presents
    // Nothing has been presented yet, so zero means that the request was dropped along with its
    // camera and not that it was served.
    EXPECT_EQ(h.engine().renderRequests().pending(), 0u);
}

TEST(QualitySettings, LevelsAreClampedAndExpensiveChangesWaitUnlessAppliedAtOnce) {
    engine::QualitySettings q;
    // Levels run from 0 to 5, so 9 becomes 5. Passing true applies the expensive changes at once
    // and leaves nothing pending.
    q.setLevel(9, true);
    EXPECT_EQ(q.level(), 5);
    EXPECT_FALSE(q.expensiveChangesPending());
    // Below the range -1 becomes 0. With false the level changes straight away, while its
    // expensive part stays pending.
    q.setLevel(-1, false);
    EXPECT_EQ(q.level(), 0);
    EXPECT_TRUE(q.expensiveChangesPending());
    EXPECT_STREQ(q.current().name, engine::QualitySettings::presets()[0].name);
}

}  // namespace
