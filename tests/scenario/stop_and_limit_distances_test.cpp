// The distances on the driving screen in the real driving scene: the stop mark counting down to 0 at the
// mark, the next different limit before and inside a station, and the missed-stop message.
#include "game/driving/stop_and_limit_distances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving_test_support.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"

namespace {

namespace ln = content::line;

class Distances : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use distances and limits
    // without checking them. The line has to be chosen first, because the stop is handed over by
    // the run part.
    void SetUp() override {
        driving_test::loadGeneral(h);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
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
    // Puts the train's front at x, standing, and lets the limits and the distances see it.
    void placeFront(float x) {
        engine::GameObject& train = driving_test::train(h);
        const float dx = x - driving_test::frontX(h);
        train.setPosition(train.position() + engine::Vec3(dx, 0, 0));
        h.step();
        h.step();
    }

    engine::Harness h;
    game::stop_and_limit_distances* distances = nullptr;
    game::spd_ctrl_system* limits = nullptr;
};

TEST_F(Distances, DrivenThroughTheFirstStationTheStopMarkCountsDownAndTheStopIsMissed) {
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X3"));
    const float mark = stopMarkerX() - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker;
    // Larger than any real distance, so the first one shown passes the d <= last check.
    float last = 1e9f;
    bool shown = false;
    // Combined with && on every frame, so a single bad frame leaves it false to the end.
    bool countedDown = true;
    bool missed = false;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            const float d = distances->stopMarkDistance();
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
    // The front is now more than 1 beyond the marker, so the left side is below
    // -(kStopMarkBeforeMarker + 1); the component's own reading may differ from it by up to 12.
    EXPECT_NEAR(mark - driving_test::frontX(h), distances->stopMarkDistance(), 12.0f);
    EXPECT_TRUE(missed);
    EXPECT_TRUE(stopLine().empty()) << "past the station until the next is within reach";
}

// The placements build on each other in one run: standing at the mark is what keeps the final move
// past the marker from counting as a missed stop.
TEST_F(Distances, TheMarkIsTheMiddleOfTheGreenBandAndAStopThereIsNoMissedStop) {
    const float mark = stopMarkerX() - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker;
    placeFront(mark - 300.0f);
    EXPECT_NEAR(distances->stopMarkDistance(), 300.0f, 0.01f);
    EXPECT_EQ(stopLine(), en("@aid_stop_mark") + " 300 " + en("@distance_unit"));
    // Standing at the mark and a little past it, the cab reads how far it stands from it.
    placeFront(mark);
    EXPECT_NEAR(distances->stopMarkDistance(), 0.0f, 0.01f);
    // At zero the text still says short, not past, and this close it carries one decimal, unlike
    // the whole 300 above.
    EXPECT_EQ(stopLine(), en("@aid_stood_short") + " 0.0 " + en("@distance_unit"));
    placeFront(mark + 2.5f);
    EXPECT_EQ(stopLine(), en("@aid_stood_past") + " 2.5 " + en("@distance_unit"));
    // The mark lies inside the indicator's green band.
    const float intoZone = stopMarkerX() - game::stop_ctrl_and_ppl::kIndicatorZone;
    // The marker's position cancels out, leaving (kIndicatorZone - kStopMarkBeforeMarker) *
    // kFillPerUnit, so this checks the constants against each other wherever the station lies.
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
        float distance;
    };
    // Before the zone the next limit is the station's, at its start; inside, it is the open limit,
    // at its end. In a zone 160 long, the third case stands 20 in and expects 140.
    const Case cases[] = {
        {stationStart - 100.0f, game::spd_ctrl_system::kOpenLimit, game::spd_ctrl_system::kStationLimit, 100.0f},
        {stationStart - 2.0f, game::spd_ctrl_system::kOpenLimit, game::spd_ctrl_system::kStationLimit, 2.0f},
        {stationStart + 20.0f, game::spd_ctrl_system::kStationLimit, game::spd_ctrl_system::kOpenLimit,
         stationEnd - stationStart - 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front - stationStart);
        placeFront(c.front);
        // Shows that the limits have caught up with the new position before the next limit is
        // judged against them.
        ASSERT_EQ(limits->maxSpd, c.limitInForce);
        const auto next = distances->nextLimit();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->limit, c.next);
        EXPECT_NEAR(next->distance, c.distance, 0.01f);
        // Built from the case's own values rather than from next, so a wrong result can't confirm
        // itself.
        EXPECT_EQ(limitLine(), en("@aid_next_limit") + " " + std::to_string(std::lround(c.next)) + " " +
                                   en("@speed_unit") + ": " + game::stop_and_limit_distances::metres(c.distance) + " " +
                                   en("@distance_unit"));
    }
}

}  // namespace
