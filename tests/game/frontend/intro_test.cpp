// The intro's timing and where it leads.
#include "game/frontend/intro.h"

#include <gtest/gtest.h>

#include "content/scenes/front_end_scenes.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"

namespace {

// Plays the intro on the harness's stepped clock and checks the logo's alpha, the moment of the
// scene change and the scene that follows. Both possible destinations are registered as empty
// scenes. Settings have to be written between construction and start(), because start() builds the
// intro and runs its first frame.
struct IntroFixture {
    engine::Harness h;
    IntroFixture() {
        for (const char* next : {"lic", "menu"}) h.engine().scenes().registerScene(next, [](engine::Scene&) {});
    }
    void start() {
        h.build("intro", content::buildIntro);
        h.step();
    }
    float logoAlpha() { return h.color("Canvas/Intro/Logo").a; }
    std::string scene() { return h.scene()->name(); }
};

}  // namespace

TEST(Intro, LeadsToTheLanguageSceneUntilALanguageIsConfirmed) {
    struct Case {
        const char* what;
        int firstRun;  // -1: absent
        const char* next;
    } cases[] = {{"absent", -1, "lic"}, {"stored as 0", 0, "lic"}, {"confirmed", 1, "menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IntroFixture f;
        // A negative value leaves the key absent. Absent and 0 must both lead to "lic"; only 1
        // leads to "menu".
        if (c.firstRun >= 0) f.h.engine().settings().setInt("firstRun", c.firstRun);
        f.start();
        EXPECT_EQ(f.h.engine().quality().level(), 5);
        ASSERT_TRUE(f.h.stepUntil([&] { return f.scene() != "intro"; }, 12.0f));
        EXPECT_EQ(f.scene(), c.next);
    }
}

TEST(Intro, LogoHoldsUntilSevenSecondsAndTheSwitchWaitsForBothFades) {
    IntroFixture f;
    f.start();
    EXPECT_LT(f.logoAlpha(), 0.1f);
    f.h.advance(1.2f);
    EXPECT_EQ(f.logoAlpha(), 1.0f);
    // The next scene has long finished loading; the logo still holds.
    f.h.stepUntil([&] { return f.h.engine().time().timeSinceLevelLoad() >= 6.95f; }, 8.0f);
    EXPECT_EQ(f.logoAlpha(), 1.0f);
    EXPECT_EQ(f.scene(), "intro");
    ASSERT_TRUE(f.h.stepUntil([&] { return f.scene() != "intro"; }, 5.0f));
    const float switchedAt = f.h.engine().time().time();
    // About two seconds past the seven-second hold. A switch that came right at the end of the
    // hold, before the fades were over, would miss the lower bound.
    EXPECT_GE(switchedAt, 8.8f);
    EXPECT_LE(switchedAt, 9.2f);
}
