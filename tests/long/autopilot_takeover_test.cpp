// The autopilot handed the train (key P) in every state a player can leave it in at a station: it goes on
// from there, makes every stop still to make and brings the run to the result window without a fine; handed
// it further along the line, it still slows for the line's end.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "game/autopilot/autopilot.h"
#include "game/driving/final_result.h"
#include "game/shared/driving_style.h"
#include "game/shared/view_id.h"
#include "scenario/hand_driver.h"

namespace {

using driving_test::HandDriver;

struct Takeover {
    const char* state;
    // What the player did on the way into the line's first station before pressing P.
    std::function<void(engine::Harness&, HandDriver&)> leave;
    // Whether the first station's exchange counts: it was made, or the autopilot can still make it.
    bool firstStopCounts;
};

void PrintTo(const Takeover& t, std::ostream* os) {
    *os << t.state;
}

// Each state begins with the train driven by hand into the line's first station.
void standAt(HandDriver& hands, float bar) {
    ASSERT_TRUE(hands.driveToStation());
    ASSERT_TRUE(hands.stopAtBar(bar));
}
void stopInBand(engine::Harness&, HandDriver& hands) {
    standAt(hands, 0.49f);
    ASSERT_TRUE(hands.doorsUsable());
}
void openDoors(engine::Harness& h, HandDriver& hands) {
    stopInBand(h, hands);
    ASSERT_TRUE(h.click(hands.doors()));
    h.advance(3.0f);
    ASSERT_TRUE(hands.doorsOpen());
    ASSERT_FALSE(hands.doorsUsable()) << "the exchange runs";
}
void finishExchange(engine::Harness& h, HandDriver& hands) {
    openDoors(h, hands);
    ASSERT_TRUE(h.stepUntil([&] { return hands.doorsUsable(); }, 20.0f));
}
void closeDoors(engine::Harness& h, HandDriver& hands) {
    finishExchange(h, hands);
    ASSERT_TRUE(h.click(hands.doors()));
    h.advance(1.0f);
    ASSERT_FALSE(hands.doorsOpen());
}

const Takeover kTakeovers[] = {
    {"standing in the band, the doors shut", stopInBand, true},
    {"standing short of the band", [](engine::Harness&, HandDriver& hands) { standAt(hands, 0.3f); }, true},
    {"standing at the station entry, before the stop bar shows",
     [](engine::Harness&, HandDriver& hands) { ASSERT_TRUE(hands.standAtStationEntry()); }, true},
    {"the exchange running", openDoors, true},
    {"the exchange over, the doors open", finishExchange, true},
    {"the doors closed before the marker", closeDoors, true},
    {"standing past the band", [](engine::Harness&, HandDriver& hands) { standAt(hands, 0.64f); }, false},
    {"standing just past the stop marker",
     [](engine::Harness& h, HandDriver& hands) {
         ASSERT_TRUE(hands.driveToStation());
         ASSERT_TRUE(h.stepUntil(
             [&] {
                 hands.hold(12);
                 return !hands.barShown();
             },
             60.0f));
         ASSERT_TRUE(hands.brakeToAStand());
     },
     false},
    {"paused during the exchange",
     [](engine::Harness& h, HandDriver& hands) {
         openDoors(h, hands);
         h.pressKey("Pause");
         ASSERT_TRUE(h.engine().time().paused());
     },
     true},
    {"in the saloon view, standing in the band",
     [](engine::Harness& h, HandDriver& hands) {
         stopInBand(h, hands);
         h.pressKey("2");
         ASSERT_EQ(hands.view(), game::kViewSalon);
     },
     true},
    {"in the station view, the exchange running",
     [](engine::Harness& h, HandDriver& hands) {
         openDoors(h, hands);
         h.pressKey("3");
         ASSERT_EQ(hands.view(), game::kViewStation);
     },
     true},
    {"in the station view, the exchange over",
     [](engine::Harness& h, HandDriver& hands) {
         finishExchange(h, hands);
         h.pressKey("3");
         ASSERT_EQ(hands.view(), game::kViewStation);
     },
     true},
};

class AutopilotTakeover : public testing::TestWithParam<Takeover> {};

TEST_P(AutopilotTakeover, FinishesTheRunWithEveryStopLeftMade) {
    constexpr int kLine = 3;
    const Takeover& t = GetParam();
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, kLine));
    ASSERT_TRUE(driving_test::startTrain(h));
    HandDriver hands(h);
    t.leave(h, hands);
    if (HasFatalFailure()) return;

    h.pressKey("P");
    auto* pilot = h.engine().scenes().findObjectOfType<game::autopilot>(true);
    ASSERT_TRUE(pilot->driving);
    // A pause taken before the hand-over is the player's to end.
    if (h.engine().time().paused()) h.pressKey("Pause");
    auto* end = h.engine().scenes().findObjectOfType<game::final_result>(true);
    ASSERT_TRUE(h.stepUntil([&] { return end->resultWindow->activeInHierarchy(); }, 3600.0f))
        << "stuck in phase " << static_cast<int>(pilot->phase()) << " with the controller at " << hands.controller()
        << ", " << hands.speed() << " km/h";

    auto* hub = game::TextTranslationHub::find(h.engine());
    const int stops = game::final_result::stopsOfLine(kLine) - (t.firstStopCounts ? 0 : 1);
    EXPECT_EQ(end->allFines->text, hub->GetTextById("@fines_total") + "0");
    EXPECT_EQ(end->resultScore->text, hub->GetTextById("@score") + std::to_string(stops * 100));
}

INSTANTIATE_TEST_SUITE_P(AtTheFirstStation, AutopilotTakeover, testing::ValuesIn(kTakeovers),
                         [](const testing::TestParamInfo<Takeover>& info) {
                             std::string name;
                             bool upper = true;
                             for (const char c : std::string(info.param.state)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += upper ? static_cast<char>(std::toupper(c)) : c;
                                     upper = false;
                                 } else {
                                     upper = true;
                                 }
                             }
                             return name;
                         });

// Handed the train in the tunnel after the player drove through the first station, the autopilot knows
// the station is behind: past the line's last station it comes to the end point as slowly as on a run it
// drove from the start, instead of at the turnaround's limit.
TEST(AutopilotTakeoverMidLine, ComesToTheEndOfTheLineAtItsEndSpeed) {
    engine::Harness h;
    h.engine().mixer().keepRendered = false;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 3));
    ASSERT_TRUE(driving_test::startTrain(h));
    HandDriver hands(h);
    ASSERT_TRUE(hands.driveToStation());
    ASSERT_TRUE(h.stepUntil(
        [&] {
            hands.hold(30);
            return hands.limit() != 50;
        },
        120.0f))
        << "out of the first station";

    h.pressKey("P");
    auto* pilot = h.engine().scenes().findObjectOfType<game::autopilot>(true);
    ASSERT_TRUE(pilot->driving);
    auto* end = h.engine().scenes().findObjectOfType<game::final_result>(true);
    ASSERT_TRUE(h.stepUntil([&] { return end->once; }, 3600.0f)) << "at the end point";
    EXPECT_LE(hands.speed(), static_cast<int>(game::driving_style::kEndSpeed) + 1);
}

}  // namespace
