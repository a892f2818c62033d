// The small scene utilities, each alone in a fixture scene.
#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"
#include "game/depot/refl_update.h"
#include "game/depot/settings_reset_helper.h"
#include "game/depot/test.h"
#include "game/depot/zerkalo.h"

namespace {

// Runs four components one at a time, each in a scene built in code with just the objects it
// needs, by stepping simulated time and reading counters, positions, flags and the log. The scene
// owns the objects, so the raw pointers kept by the tests, including this pair, are usable only
// while the harness and its scene live. Changing a setting between steps shows that a component
// reads it while running and not just at its start.
struct Probe {
    engine::GameObject* object = nullptr;
    engine::ReflectionProbe* probe = nullptr;
};

Probe buildProbe(engine::Harness& h) {
    Probe p;
    h.build("probe", [&](engine::Scene& s) {
        p.object = &s.createObject("probe");
        p.probe = &p.object->addComponent<engine::ReflectionProbe>();
        // The link is made inside the build callback, so it is in place before the first frame
        // runs.
        p.object->addComponent<game::refl_update>().mainComponent = p.probe;
    });
    return p;
}

}  // namespace

TEST(ReflUpdate, WithReflectionsOffItHidesItselfAndRendersNothing) {
    engine::Harness h;
    // Nothing has been stored under the reflections key, and a missing value counts as off.
    Probe p = buildProbe(h);
    h.advance(5.0f);
    EXPECT_FALSE(p.object->activeSelf());
    EXPECT_EQ(p.probe->renderRequests(), 0);
}

TEST(ReflUpdate, RefreshesEveryTwoSecondsUntilReflectionsAreSwitchedOff) {
    engine::Harness h;
    h.engine().settings().setInt("reflections", 1);
    Probe p = buildProbe(h);
    h.advance(1.9f);
    EXPECT_EQ(p.probe->renderRequests(), 0);
    // The clock now stands at 2.1 seconds, just past the first refresh. Four more seconds bring it
    // to 6.1, past the marks at 4 and 6, which makes three requests.
    h.advance(0.2f);
    EXPECT_EQ(p.probe->renderRequests(), 1);
    h.advance(4.0f);
    EXPECT_EQ(p.probe->renderRequests(), 3);

    h.engine().settings().setInt("reflections", 0);
    // One frame is enough, although the next refresh is almost two seconds away: the setting is
    // checked every frame, not just when a refresh is due.
    h.step();
    EXPECT_FALSE(p.object->activeSelf());
    // Switching them on again does not bring it back in this scene.
    h.engine().settings().setInt("reflections", 1);
    h.advance(3.0f);
    EXPECT_FALSE(p.object->activeSelf());
    EXPECT_EQ(p.probe->renderRequests(), 3);
}

TEST(Zerkalo, RendersItsCameraIntoTheCubeMapOnlyWhileGlassIsActive) {
    engine::Harness h;
    auto cube = std::make_shared<engine::Cubemap>(16);
    h.build("mirror", [&](engine::Scene& s) {
        engine::GameObject& o = s.createObject("mirror");
        auto& cam = o.addComponent<engine::Camera>();
        cam.setEnabled(false);
        auto& z = o.addComponent<game::zerkalo>();
        z.main_camera = &cam;
        z.c_map = cube;
    });
    h.step(5);
    EXPECT_EQ(cube->renderCount, 0);
    h.engine().settings().setInt("glassActive", 1);
    h.step(5);
    // Five frames give five renders, so the cube map is redrawn once per frame, beginning with the
    // first one after the switch.
    EXPECT_EQ(cube->renderCount, 5);
}

TEST(ArcMover, TravelsOnAnArcAndStaysAtTheEndAfterItsJourneyTime) {
    engine::Harness h;
    engine::GameObject* mover = nullptr;
    h.build("arc", [&](engine::Scene& s) {
        engine::GameObject& from = s.createObject("sunrise");
        from.setPosition({-2, 0, 0});
        engine::GameObject& to = s.createObject("sunset");
        to.setPosition({2, 0, 0});
        mover = &s.createObject("sun");
        auto& t = mover->addComponent<game::test>();
        t.sunrise = &from;
        t.sunset = &to;
    });
    // The midpoint of the two ends is the origin, and the centre lies one unit below it on z. The
    // arms from there are (-2, 0, 1) and (2, 0, 1), both of length sqrt(5), about 2.236, so half
    // way the mover is near (0, 0, 1.236).
    const engine::Vec3 centre(0, 0, -1);
    h.advance(0.5f);
    // Half way the direction from the centre has turned half of the angle: straight up the z axis.
    const engine::Vec3 half = mover->position();
    EXPECT_NEAR(half.x, 0.0f, 0.1f);
    EXPECT_NEAR(glm::length(half - centre), std::sqrt(5.0f), 1e-3f);
    // The total is now 1.1 seconds, past the end of a one-second journey; the further second below
    // shows that it does not swing on beyond the end.
    h.advance(0.6f);
    EXPECT_LT(glm::length(mover->position() - engine::Vec3(2, 0, 0)), 1e-4f);
    h.advance(1.0f);
    EXPECT_LT(glm::length(mover->position() - engine::Vec3(2, 0, 0)), 1e-4f);
    // Midpoint, centre and both arms go to the diagnostic log, once for the scene rather than every frame.
    EXPECT_EQ(h.engine().log().count(engine::toString(centre)), 1u);
    // This is the arm to the far end: (2, 0, 0) minus the centre (0, 0, -1).
    EXPECT_EQ(h.engine().log().count(engine::toString(engine::Vec3(2, 0, 1))), 1u);
}

TEST(SettingsResetHelper, ClearsTheStoreOnceAndLowersTheFlag) {
    engine::Harness h;
    game::SettingsResetHelper* helper = nullptr;
    h.build("reset",
            [&](engine::Scene& s) { helper = &s.createObject("dev").addComponent<game::SettingsResetHelper>(); });
    auto& settings = h.engine().settings();
    settings.setInt("qual", 4);
    settings.setString("lang", "en");
    h.step(3);
    // With the flag down, three frames leave the store alone.
    EXPECT_TRUE(settings.hasKey("qual"));

    helper->resetSettings = true;
    h.step();
    EXPECT_FALSE(helper->resetSettings);
    EXPECT_TRUE(settings.keys().empty());
    EXPECT_TRUE(h.engine().log().contains("Settings store cleared"));
    // Keys written afterwards stay.
    settings.setInt("qual", 2);
    // Were the flag still raised, the next frame would wipe the new key too.
    h.step(3);
    EXPECT_EQ(settings.getInt("qual"), 2);
}
