// The run as a player drives it by hand on the real driving scene, reading the screen: a stop short of the
// stop band or past it says why the doors stay shut and what to do, and the run goes on from either.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "game/driving/spd_ctrl_system.h"
#include "hand_driver.h"

namespace {

class HandStop : public ::testing::Test {
protected:
    // The train stands at the start of line 1 with the air charged.
    void SetUp() override {
        driving_test::loadGeneral(h);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        ASSERT_TRUE(driving_test::startTrain(h));
        hands.emplace(h);
        hub = game::TextTranslationHub::find(h.engine());
    }
    std::string en(const char* id) const { return hub->GetTextById(id); }
    // Whether the message line shows one of the stand's hints.
    bool hinting() const {
        const std::string shown = hands->message();
        return shown == en("@msg_stop_short") || shown == en("@msg_stop_lost") || shown == en("@msg_stop_in_band");
    }

    engine::Harness h;
    std::optional<driving_test::HandDriver> hands;
    game::TextTranslationHub* hub = nullptr;
};

TEST_F(HandStop, AStandInTheBandReleasesTheDoorsWithoutAHint) {
    ASSERT_TRUE(hands->driveToStation());
    ASSERT_TRUE(hands->stopAtBar(0.49f));
    EXPECT_TRUE(hands->handleGreen());
    EXPECT_TRUE(hands->doorsUsable());
    EXPECT_FALSE(hinting()) << hands->message();
}

TEST_F(HandStop, AStopShortOfTheBandSaysMoveUpAndTheNextStandInTheBandOpensTheDoors) {
    // Standing at the station's entry, before the stop bar even shows, and then inside it short of the band.
    ASSERT_TRUE(hands->standAtStationEntry());
    EXPECT_FALSE(hands->barShown());
    EXPECT_FALSE(hands->doorsUsable());
    EXPECT_EQ(hands->message(), en("@msg_stop_short"));
    ASSERT_TRUE(hands->stopAtBar(0.30f));
    EXPECT_FALSE(hands->handleGreen());
    EXPECT_FALSE(hands->doorsUsable());
    EXPECT_EQ(hands->message(), en("@msg_stop_short"));

    // Moving up into the band and standing again releases the doors, and the hint gives way.
    ASSERT_TRUE(hands->stopAtBar(0.49f));
    EXPECT_TRUE(hands->handleGreen());
    ASSERT_TRUE(hands->doorsUsable());
    EXPECT_EQ(hands->message(), en("@msg_stop_in_band"));

    // The stop is a stop like any other: the exchange, the doors closed, the bonus on leaving. Once the
    // doors are open the hint to open them fades out, rather than standing its full ten seconds.
    ASSERT_TRUE(h.click(hands->doors()));
    EXPECT_TRUE(h.stepUntil([&] { return hands->message() != en("@msg_stop_in_band"); }, 2.0f));
    ASSERT_TRUE(h.stepUntil([&] { return hands->doorsUsable(); }, 20.0f)) << "the exchange ends";
    ASSERT_TRUE(h.click(hands->doors()));
    EXPECT_FALSE(hands->doorsOpen());
    const int before = hands->score();
    ASSERT_TRUE(h.stepUntil(
        [&] {
            hands->hold(20);
            return hands->message() == en("@msg_correct_stop");
        },
        30.0f));
    h.step();
    EXPECT_EQ(hands->score(), before + 100);
}

TEST_F(HandStop, AStopPastTheBandIsLostAndTheRunGoesOnToTheNextStation) {
    ASSERT_TRUE(hands->driveToStation());
    ASSERT_TRUE(hands->stopAtBar(0.64f));
    EXPECT_FALSE(hands->handleGreen());
    EXPECT_FALSE(hands->doorsUsable());
    EXPECT_EQ(hands->message(), en("@msg_stop_lost"));
    // Standing on does not bring the doors back.
    h.advance(5.0f);
    EXPECT_FALSE(hands->doorsUsable());

    // Driving on leaves the station without a bonus, and the next station's stop is judged afresh.
    const int before = hands->score();
    ASSERT_TRUE(h.stepUntil(
        [&] {
            hands->hold(30);
            return !hands->barShown();
        },
        30.0f));
    ASSERT_TRUE(hands->driveToStation());
    EXPECT_EQ(hands->score(), before);
    ASSERT_TRUE(hands->stopAtBar(0.49f));
    EXPECT_TRUE(hands->doorsUsable());
    EXPECT_FALSE(hinting()) << hands->message();
}

TEST_F(HandStop, AStandJustPastTheStopMarkerIsALostStopToo) {
    ASSERT_TRUE(hands->driveToStation());
    ASSERT_TRUE(h.stepUntil(
        [&] {
            hands->hold(12);
            return !hands->barShown();
        },
        60.0f));
    ASSERT_TRUE(hands->brakeToAStand());
    EXPECT_FALSE(hands->doorsUsable());
    EXPECT_EQ(hands->message(), en("@msg_stop_lost"));
}

}  // namespace
