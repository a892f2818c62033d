// The distances on the driving screen in the real driving scene, in metres along the track: the stop mark
// counting down to 0 at the mark, the next different limit before and inside a station, both falling by the
// shown speed through a curved tunnel, and the missed-stop message.
#include "game/driving/stop_and_limit_distances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving_test_support.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"

namespace {

namespace ln = content::line;

class Distances : public ::testing::Test {
protected:
    void SetUp() override {
        driving_test::loadGeneral(h);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, line()));
        h.step();
        distances = h.engine().scenes().findObjectOfType<game::stop_and_limit_distances>(true);
        ASSERT_NE(distances, nullptr);
        ASSERT_NE(distances->stop, nullptr) << "the run part hands the distances its station stop";
        limits = distances->limits;
    }
    std::string en(const char* id) { return game::TextTranslationHub::find(h.engine())->GetTextById(id); }
    std::string stopLine() const { return distances->stopText->text; }
    std::string limitLine() const { return distances->limitText->text; }
    std::string infoLine() const {
        return distances->msg_create->messageWithInfoObject->child(1)->getComponent<engine::Text>()->text;
    }
    float stopMarkerX() const { return distances->stop->stopMarker->position().x; }
    float metre() const { return game::metresPerUnit(game::Control_angar::currentTrain); }
    // Puts the train's front at x on the main track, standing, and lets the limits and the distances see it.
    void placeFront(float x) {
        driving_test::placeFrontOnMainTrack(h, x);
        h.step();
        h.step();
    }
    virtual int line() const { return 1; }

    engine::Harness h;
    game::stop_and_limit_distances* distances = nullptr;
    game::spd_ctrl_system* limits = nullptr;
};

TEST_F(Distances, DrivenThroughTheFirstStationTheStopMarkCountsDownAndTheStopIsMissed) {
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X3"));
    const float mark = stopMarkerX() - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker;
    float last = 1e9f;
    bool shown = false;
    bool countedDown = true;
    bool missed = false;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            const float d = distances->stopMarkDistance().value_or(1e9f);
            if (d > game::stop_and_limit_distances::kStopReach + 1.0f) {
                countedDown = countedDown && stopLine().empty();
            } else if (d > 0.0f) {
                shown = true;
                countedDown = countedDown && d <= last &&
                              stopLine() == en("@aid_stop_mark") + " " + game::stop_and_limit_distances::metres(d) +
                                                " " + en("@distance_unit");
                last = d;
            }
            // Driven at full power the overspeed messages follow on the next frames.
            missed = missed || infoLine() == en("@msg_missed_stop");
            return driving_test::frontX(h) > stopMarkerX() + 1.0f;
        },
        400.0f));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(countedDown) << "hidden beyond reach, then falling on every frame";
    ASSERT_TRUE(distances->stopMarkDistance().has_value());
    EXPECT_NEAR((mark - driving_test::frontX(h)) * metre(), *distances->stopMarkDistance(), 0.01f);
    EXPECT_TRUE(missed);
    EXPECT_TRUE(stopLine().empty()) << "past the station until the next is within reach";
}

TEST_F(Distances, TheMarkIsTheMiddleOfTheGreenBandAndAStopThereIsNoMissedStop) {
    const float mark = stopMarkerX() - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker;
    placeFront(mark - driving_test::unitsOf(150.0f));
    EXPECT_NEAR(distances->stopMarkDistance().value_or(0.0f), 150.0f, 0.01f);
    EXPECT_EQ(stopLine(), en("@aid_stop_mark") + " 150 " + en("@distance_unit"));
    // Standing at the mark and a little past it, the cab reads how far it stands from it.
    placeFront(mark);
    EXPECT_NEAR(distances->stopMarkDistance().value_or(1.0f), 0.0f, 0.01f);
    EXPECT_EQ(stopLine(), en("@aid_stood_short") + " 0.0 " + en("@distance_unit"));
    placeFront(mark + driving_test::unitsOf(2.5f));
    EXPECT_EQ(stopLine(), en("@aid_stood_past") + " 2.5 " + en("@distance_unit"));
    // The mark lies inside the indicator's green band.
    const float intoZone = stopMarkerX() - game::stop_ctrl_and_ppl::kIndicatorZone;
    const float value = (mark - intoZone) * game::stop_ctrl_and_ppl::kFillPerUnit;
    EXPECT_GT(value, game::stop_ctrl_and_ppl::kGreenFrom);
    EXPECT_LT(value, game::stop_ctrl_and_ppl::kGreenTo);
    // Having stood in the stop window, leaving is no missed stop.
    placeFront(stopMarkerX() + 1.0f);
    EXPECT_NE(infoLine(), en("@msg_missed_stop"));
}

TEST_F(Distances, TheNextLimitBeforeAndInsideTheStationZone) {
    const float stationStart = limits->stationStart->position().x;
    const float stationEnd = limits->stationEnd->position().x;
    struct Case {
        float front;
        float limitInForce;
        float next;
        float units;  // to where it begins
    };
    const Case cases[] = {
        {stationStart - 60.0f, game::spd_ctrl_system::kOpenLimit, game::spd_ctrl_system::kStationLimit, 60.0f},
        {stationStart - 2.0f, game::spd_ctrl_system::kOpenLimit, game::spd_ctrl_system::kStationLimit, 2.0f},
        {stationStart + 20.0f, game::spd_ctrl_system::kStationLimit, game::spd_ctrl_system::kOpenLimit,
         stationEnd - stationStart - 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front - stationStart);
        placeFront(c.front);
        ASSERT_EQ(limits->maxSpd, c.limitInForce);
        const auto next = distances->nextLimit();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->limit, c.next);
        const float metres = c.units * metre();
        EXPECT_NEAR(next->distance, metres, 0.01f);
        EXPECT_EQ(limitLine(), en("@aid_next_limit") + " " + std::to_string(std::lround(c.next)) + " " +
                                   en("@speed_unit") + ": " + game::stop_and_limit_distances::metres(metres) + " " +
                                   en("@distance_unit"));
    }
}

// The third line's second tunnel is curved. Driven through it at the curve's limit, the two distances the
// screen shows fall, every few seconds, by what the shown speed covers: where the track runs across the
// line's x as well as along it.
class CurveDistances : public Distances {
protected:
    int line() const override { return 3; }
};

TEST_F(CurveDistances, BothDistancesFallByTheShownSpeed) {
    auto& wb = driving_test::builder(h);
    auto& speed = *h.engine().scenes().findObjectOfType<game::spd_calculator>(true);
    ASSERT_TRUE(driving_test::startTrain(h));
    // A shown distance: the words before it (what it is the distance to) and the figure before the unit
    // that ends the text; nothing while the text is empty.
    struct Reading {
        std::string to;
        float metres = 0.0f;
    };
    const auto read = [](const std::string& text) -> std::optional<Reading> {
        const size_t unit = text.rfind(' ');
        if (unit == std::string::npos || unit == 0) return std::nullopt;
        const size_t figure = text.rfind(' ', unit - 1) + 1;
        return Reading{text.substr(0, figure), std::stof(text.substr(figure, unit - figure))};
    };
    std::optional<Reading> stopAt, limitAt;
    float run = 0.0f;  // metres by the shown speed since the last readings
    float since = 0.0f;
    int windows = 0, across = 0;
    float worst = 0.0f;
    std::string worstAt;
    // A window counts where it reads the distance to the same place at both ends.
    const auto check = [&](const std::optional<Reading>& before, const std::optional<Reading>& now) {
        if (!before || !now || before->to != now->to) return false;
        const float error = std::fabs((before->metres - now->metres) - run) / run;
        if (error > worst) {
            worst = error;
            worstAt = now->to + " " + std::to_string(before->metres) + " to " + std::to_string(now->metres) +
                      ", by the speed " + std::to_string(run);
        }
        ++windows;
        return true;
    };
    ASSERT_TRUE(h.stepUntil(
        [&] {
            // About 30 km/h: under the curve's 35 and over nothing else.
            const float v = speed.result_w;
            const std::string& at = game::train_controller::controllerPosition;
            if (v > 31.0f && at != "N") driving_test::setController(h, "N");
            if (v < 29.0f && at != "X1") driving_test::setController(h, "X1");
            run += static_cast<float>(std::lround(v)) / 3.6f * h.engine().time().deltaTime();
            since += h.engine().time().deltaTime();
            if (since < 12.0f) return false;
            const std::optional<Reading> stopNow = read(stopLine()), limitNow = read(limitLine());
            // Heading across the line's x (the train runs along its own x): in the bends and the middle.
            const bool heading = std::fabs(driving_test::train(h).right().z) > 0.2f;
            if (run > 80.0f && (check(stopAt, stopNow) | check(limitAt, limitNow)) && heading) ++across;
            stopAt = stopNow;
            limitAt = limitNow;
            run = since = 0.0f;
            return wb.currentStationIndex >= 3;
        },
        1200.0f));
    EXPECT_GT(windows, 10);
    EXPECT_GT(across, 5) << "windows while the train ran across the line's x";
    EXPECT_LT(worst, 0.03f) << worstAt;
}

}  // namespace
