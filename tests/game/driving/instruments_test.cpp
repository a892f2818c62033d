// The shown speed per train and its cab display, and the clock's time of day and interval timer.
#include <gtest/gtest.h>

#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/time.h"
#include "game/driving/train_controller.h"
#include "game/shared/metre.h"

namespace {

// Checks the cab instruments from the bare conversion up to the displayed text. The speed
// conversion is first called directly for each train, then through a calculator that reads a train
// controller's expFloat each frame and writes the on-screen text and three cab displays. The
// static current train selects the conversion there, so it has to be set before frames run. The
// clock tests replace the time of day with a value they control and move a front object to run or
// hold the interval timer.
TEST(SpdCalculator, ShownSpeedPerTrain) {
    struct Case {
        const char* train;
        float expFloat;
        float shown;
    };
    // Apart from the 81-720, the rows fit expFloat / 16.5 × 100 with a cap: 14 gives 84.848 and
    // 8.25 gives 50, while 15 would give 90.9 and is cut to 89 for the R143 and to 90 for the
    // 81-717.
    const Case cases[] = {
        {"81-720", 15.0f, 100.0f}, {"81-720", 7.5f, 50.0f},  {"R143", 15.0f, 89.0f},
        {"R143", 14.0f, 84.848f},  {"81-717", 15.0f, 90.0f}, {"81-717", 14.9f, 90.0f},  // 90.3 capped
        {"81-760", 8.25f, 50.0f},  {"81-707", 0.0f, 0.0f},   {"81-717.6", 15.0f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.train) + " at " + std::to_string(c.expFloat));
        EXPECT_NEAR(game::spd_calculator::shownSpeed(c.train, c.expFloat), c.shown, 1e-3f);
    }
}

// The game's metre is the speedometer's: a second at any speed below a train's highest reading runs as many
// metres as the shown km/h say, so a distance on the screen falls at the shown speed.
TEST(SpdCalculator, ShownSpeedAndMetreAgreeForEveryTrain) {
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        for (float expFloat : {1.0f, 5.0f, 12.0f}) {
            const float kmh = game::spd_calculator::shownSpeed(std::string(t.id), expFloat);
            ASSERT_LT(kmh, t.topShownKmh);
            EXPECT_NEAR(expFloat * game::metresPerUnit(t.id), kmh / 3.6f, 1e-4f);
        }
    }
    // 81-720's speedometer reads 100 at 15 units a second; the others 100 at 16.5.
    EXPECT_NEAR(game::metresPerUnit("81-720"), 1.8519f, 1e-4f);
    EXPECT_NEAR(game::metresPerUnit("81-717"), 1.6835f, 1e-4f);
}

// The calculator on a scene with the three cab displays and the on-screen text.
TEST(SpdCalculator, DisplaysTheWholeNumberWithTwoDigitsInTheCab) {
    struct Case {
        float shown;
        const char* screen;
        const char* cab;
    };
    // Both texts show the rounded number, 9.4 as 9 and 9.6 as 10, but only the cab pads it to two
    // digits.
    const Case cases[] = {{0.0f, "0 km/h", "00"},
                          {9.4f, "9 km/h", "09"},
                          {9.6f, "10 km/h", "10"},
                          {49.5f, "50 km/h", "50"},
                          {90.0f, "90 km/h", "90"}};
    engine::Harness h;
    game::Control_angar::currentTrain = "81-720";  // shown = expFloat / 15 × 100
    game::spd_calculator* calc = nullptr;
    game::train_controller* tc = nullptr;
    content::translations::prepareLanguage(h.engine(), "en");  // the unit is a translated text
    h.build("fixture", [&](engine::Scene& s) {
        content::translations::addTranslationHub(s);
        auto& o = s.createObject("screen");
        calc = &o.addComponent<game::spd_calculator>();
        calc->spdValueText = &o.createChild("speed").addComponent<engine::Text>();
        calc->cabText = &o.createChild("cab1").addComponent<engine::TextMesh>();
        calc->cabTextSecond = &o.createChild("cab2").addComponent<engine::TextMesh>();
        calc->cabTextThird = &o.createChild("cab3").addComponent<engine::TextMesh>();
        auto& train = s.createObject("train");
        train.setActive(false);  // holds the speed only
        tc = &train.addComponent<game::train_controller>();
        calc->trs_control = tc;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Inverts the 81-720 conversion: 49.5 needs expFloat 7.425, which the calculator turns
        // back into 49.5. Another current train would need another formula here.
        tc->expFloat = c.shown * 15.0f / 100.0f;
        h.step();
        EXPECT_EQ(calc->spdValueText->text, c.screen);
        EXPECT_EQ(calc->cabText->text, c.cab);
        EXPECT_EQ(calc->cabTextSecond->text, c.cab);
        EXPECT_EQ(calc->cabTextThird->text, c.cab);
        // The field keeps the unrounded speed, 9.4 where the screen says 9.
        EXPECT_NEAR(calc->result_w, c.shown, 1e-3f);
    }
}

struct ClockFixture {
    engine::Harness h;
    game::time* clock = nullptr;
    engine::GameObject* front = nullptr;
    engine::TimeOfDay day{14, 5, 9};

    ClockFixture() {
        // The callback captures this and reads day at each call, so a test can change the time
        // midway; the fixture must therefore stay where it was constructed.
        h.engine().time().setClock([this] { return day; });
        h.build("fixture", [&](engine::Scene& s) {
            auto& o = s.createObject("clock");
            // The clock stands at x = 100 and the front at the origin, short of it, which lets the
            // timer run.
            o.setPosition({100, 0, 0});
            o.addComponent<engine::TextMesh>();
            clock = &o.addComponent<game::time>();
            front = &s.createObject("front");
            clock->frontRadar = front;
        });
    }
    std::string shown() const { return clock->gameObject().getComponent<engine::TextMesh>()->text; }
};

TEST(Clock, TicksOncePerSecondWithTheTimeOfDay) {
    ClockFixture f;
    f.h.advance(1.05f);
    EXPECT_EQ(f.clock->seconds, 1);
    // The time of day comes first, then the interval as minutes and seconds.
    EXPECT_EQ(f.shown(), "14:05:09 00:01");
    EXPECT_EQ(f.clock->currentTime, "14:05:09");
    // Frames within a second change nothing, not even the time of day.
    f.day = {7, 8, 3};
    // These frames stay short of the second tick; the advance after them crosses it and picks up
    // the new time.
    f.h.step(20);
    EXPECT_EQ(f.shown(), "14:05:09 00:01");
    f.h.advance(1.0f);
    EXPECT_EQ(f.shown(), "07:08:03 00:02");
}

TEST(Clock, ALongFrameAdvancesTheTimerByOneSecond) {
    engine::Harness h(std::nullopt, 3.5f);
    game::time* clock = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        auto& o = s.createObject("clock");
        o.addComponent<engine::TextMesh>();
        clock = &o.addComponent<game::time>();
        auto& front = s.createObject("front");
        front.setPosition({-10, 0, 0});
        clock->frontRadar = &front;
    });
    h.step(2);
    // Two frames of 3.5 s pass, yet only one second is counted: the surplus of a long frame is not
    // turned into extra ticks.
    EXPECT_EQ(clock->seconds, 1);
}

TEST(Clock, IntervalWrapsAndRestartsWhileTheFrontIsAtTheClock) {
    ClockFixture f;
    f.clock->minutes = 59;
    f.clock->seconds = 58;
    // Two ticks lead from 59:58 over 59:59 to 00:00; the hour is dropped, not carried.
    f.h.advance(2.02f);
    EXPECT_EQ(f.clock->minutes, 0);
    EXPECT_EQ(f.clock->seconds, 0);
    EXPECT_EQ(f.shown(), "14:05:09 00:00");
    f.clock->seconds = 59;
    f.h.advance(1.0f);
    EXPECT_EQ(f.clock->minutes, 1);
    EXPECT_EQ(f.clock->seconds, 0);

    // At or beyond the clock the timer restarts every frame, so it never gets past one tick.
    f.front->setPosition({100, 0, 0});
    f.h.advance(3.0f);
    EXPECT_EQ(f.clock->minutes, 0);
    // Left running, the timer would have gone from 01:00 to 01:03. Both 0 and 1 are accepted
    // because a tick may fall close to the last restart.
    EXPECT_LE(f.clock->seconds, 1);
}

}  // namespace
