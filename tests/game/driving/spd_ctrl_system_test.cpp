// The limit of the section under the front, overspeed alerts and fines, and the score.
#include "game/driving/spd_ctrl_system.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/driving/spd_calculator.h"
#include "game/texts/text_translation_hub.h"
#include "run_fixture.h"

namespace {

using engine::GameObject;

// Markers along x: a station from 100 to 200, a straight tunnel from 200, a curved tunnel's 35 zone from
// 400 to 700, the turnaround behind the start; the shown speed is set by the test.
struct LimitsFixture {
    engine::Harness h;
    game::spd_ctrl_system* limits = nullptr;
    game::spd_calculator* speed = nullptr;
    game::message_creator* msg = nullptr;
    GameObject* front = nullptr;

    LimitsFixture() {
        h.build("fixture", [&](engine::Scene& s) {
            auto& hub = s.createObject("hub").addComponent<game::TextTranslationHub>();
            hub.currentDatabaseContent.id = std::vector<std::string>{
                "@spd_warning_50", "@spd_warning_35", "@spd_overspeed", "@spd_ok", "@spd_fine", "@speed_unit"};
            hub.currentDatabaseContent.text = std::vector<std::string>{"w50", "w35", "over", "ok", "fine", "km/h"};
            auto marker = [&](const char* name, float x) {
                GameObject& m = s.createObject(name);
                m.setPosition({x, 0, 0});
                return &m;
            };
            auto& o = s.createObject("limits");
            limits = &o.addComponent<game::spd_ctrl_system>();
            limits->oborotStart = marker("oborot_start", -1000);
            limits->oborotEnd = marker("oborot_end", -900);
            limits->stationStart = marker("station_start", 100);
            limits->stationEnd = marker("station_end", 200);
            limits->tunnelStrStart = marker("tunnel_str_start", 200);
            limits->tunnelTurnStartLimit = marker("turn_start", 400);
            limits->tunnelTurnEndLimit = marker("turn_end", 700);
            front = marker("front", 0);
            limits->frontRadar = front;
            limits->maxSpdText = &o.createChild("max").addComponent<engine::Text>();
            limits->spd_text = &o.createChild("spd").addComponent<engine::Text>();
            limits->scoreText = &o.createChild("score").addComponent<engine::Text>();
            limits->cs_img = &o.createChild("lamp").addComponent<engine::Image>();
            limits->audioUnit = &o.addComponent<engine::AudioSource>();
            limits->beep = engine::AudioClip::create("beep", 1, 1000, std::vector<float>(500, 0.1f));
            auto& calcObject = s.createObject("calc");
            calcObject.setActive(false);  // the shown speed is written by the test
            speed = &calcObject.addComponent<game::spd_calculator>();
            limits->spd_script = speed;
            msg = &runtest::addMessages(s);
            limits->msg_create = msg;
        });
    }
    void at(float x, float shown) {
        front->setPosition({x, 0, 0});
        speed->result_w = shown;
        h.step();
    }
    std::string lastMessage() const { return runtest::infoLine(*msg); }
};

TEST(SpdCtrlSystem, LimitOfTheSectionUnderTheFront) {
    struct Case {
        float x;
        float limit;
        const char* text;
    };
    const Case cases[] = {
        // The sign shows the figure over the unit of the player's language.
        {0, 90, "90\nkm/h"},  // open line before the station
        {99.9f, 90, "90\nkm/h"},
        {100, 50, "50\nkm/h"},
        {199.9f, 50, "50\nkm/h"},
        {200, 90, "90\nkm/h"},  // the station's end meets the straight tunnel
        {399.9f, 90, "90\nkm/h"},
        {400, 90, "90\nkm/h"},  // at the zone's first point the open line's rules still come
                                // last
        {400.1f, 35, "35\nkm/h"},
        {550, 35, "35\nkm/h"},
        {700, 35, "35\nkm/h"},
    };
    LimitsFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        f.at(c.x, 0);
        EXPECT_EQ(f.limits->maxSpd, c.limit);
        EXPECT_EQ(f.limits->maxSpdText->plainText(), c.text);
    }
}

TEST(SpdCtrlSystem, TurnaroundHoldsThirtyFiveUntilFivePastItsEnd) {
    LimitsFixture f;
    // The turnaround laid beyond the last station, the curved tunnel behind.
    f.limits->oborotStart->setPosition({200, 0, 0});
    f.limits->oborotEnd->setPosition({350, 0, 0});
    f.limits->tunnelStrStart->setPosition({-600, 0, 0});
    f.limits->tunnelTurnStartLimit->setPosition({-500, 0, 0});
    f.limits->tunnelTurnEndLimit->setPosition({-400, 0, 0});
    f.at(150, 0);
    EXPECT_EQ(f.limits->maxSpd, 50);
    f.at(201, 0);
    EXPECT_EQ(f.limits->maxSpd, 35);
    EXPECT_EQ(f.limits->maxSpdText->plainText(), "35\nkm/h");
    EXPECT_FALSE(f.limits->notLimited);
    f.at(352, 0);  // past the zone, not yet 5 beyond
    EXPECT_FALSE(f.limits->notLimited);
    f.at(355, 0);
    EXPECT_TRUE(f.limits->notLimited);
}

TEST(SpdCtrlSystem, WarningsOnlyStrictlyInsideTheirStretch) {
    struct Case {
        float x;
        const char* message;  // "" when nothing is raised
    };
    // The 50 warning begins 70 before the station at 100, the 35 warning 50 before the zone at
    // 400. Both starting points, 30 and 350, are themselves outside the stretch.
    const Case cases[] = {{30, ""}, {30.5f, "w50"}, {99.5f, "w50"}, {350, ""}, {350.5f, "w35"}, {399.5f, "w35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // A fresh fixture per case, because the label keeps its last text: after 99.5 a shared one
        // would still read "w50" at 350, where nothing is expected.
        LimitsFixture f;
        f.at(c.x, 0);
        EXPECT_EQ(f.lastMessage(), c.message);
    }
}

TEST(SpdCtrlSystem, OverspeedEpisodeCountsOneFineWhenBackWithinTheLimit) {
    LimitsFixture f;
    // Over the limit of 90 but under 90 + 1, so no episode starts.
    f.at(0, 90.9f);
    EXPECT_FALSE(f.limits->wasNotClear);
    EXPECT_EQ(f.lastMessage(), "");
    // Exactly limit + 1 opens the episode: the speed turns red and the alert appears, but there is
    // no beep yet.
    f.at(0, 91.0f);
    EXPECT_TRUE(f.limits->wasNotClear);
    EXPECT_EQ(f.lastMessage(), "over");
    EXPECT_EQ(f.limits->spd_text->color, engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(f.limits->audioUnit->isPlaying());
    // Limit + 5 is the second stage, where the fine message, the beep and the red lamp come in.
    f.at(0, 95.0f);
    EXPECT_EQ(f.lastMessage(), "fine");
    EXPECT_TRUE(f.limits->audioUnit->isPlaying());
    EXPECT_EQ(f.limits->cs_img->color, engine::Color(1, 0, 0, 1));
    // Between the limit and limit + 1 the episode keeps running.
    f.at(0, 90.5f);
    EXPECT_TRUE(f.limits->wasNotClear);
    EXPECT_EQ(f.limits->allFinesCounter, 0);
    // The episode closes only at the limit itself, not at the limit + 1 that opened it. The fine
    // is counted here, once, and the lamp, the beep and the text colour go back to normal.
    f.at(0, 90.0f);
    EXPECT_FALSE(f.limits->wasNotClear);
    EXPECT_EQ(f.limits->allFinesCounter, 1);
    EXPECT_EQ(f.lastMessage(), "ok");
    EXPECT_FALSE(f.limits->audioUnit->isPlaying());
    EXPECT_EQ(f.limits->cs_img->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(f.limits->spd_text->color, engine::Color(1, 1, 1, 1));
}

TEST(SpdCtrlSystem, EnteringAStationTooFastAlertsAndSlowingToFiftyCountsTheFine) {
    LimitsFixture f;
    // The station's limit is 50, so 60 is already past 50 + 5 and the first frame ends on the fine
    // message instead of the plain alert.
    f.at(120, 60.0f);
    EXPECT_EQ(f.lastMessage(), "fine");
    f.at(121, 50.5f);
    EXPECT_TRUE(f.limits->wasNotClear);
    f.at(122, 50.0f);
    EXPECT_EQ(f.limits->allFinesCounter, 1);
    EXPECT_EQ(f.lastMessage(), "ok");
}

TEST(SpdCtrlSystem, FiningDrainsTheScoreByTheTimeSpent) {
    LimitsFixture f;
    // Set directly rather than through at(), which would step one extra frame and add its time to
    // the five seconds measured.
    f.front->setPosition({120, 0, 0});
    f.speed->result_w = 55.0f;  // limit 50 + 5
    f.h.advance(5.0f);
    // Five seconds cost five points, one per second. The tolerance of 0.05 allows for about three
    // frames of 1/60 s.
    EXPECT_NEAR(f.limits->currentScore, -5.0f, 0.05f);
    EXPECT_EQ(f.limits->scoreText->text, "-5");
    // A running episode is not a fine until it ends.
    EXPECT_EQ(f.limits->allFinesCounter, 0);
}

}  // namespace
