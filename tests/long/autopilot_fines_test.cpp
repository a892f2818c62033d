// A run with faults: the driver runs a red signal and later overspeeds in a curve; the result window
// shows exactly the fines and the score that the rules give for what happened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/final_result.h"
#include "game/driving/sign_control.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/review/run_trace.h"
#include "game/texts/text_translation_hub.h"

namespace {

// The autopilot's run from standing: full traction up to its cruising speed.
constexpr float kRate = 0.4f;
float runFromStanding(float seconds, float topSpeed) {
    const float toTop = topSpeed / kRate;
    if (seconds <= toTop) return 0.5f * kRate * seconds * seconds;
    return 0.5f * kRate * toTop * toTop + topSpeed * (seconds - toTop);
}

TEST(AutopilotFaults, RedSignalAndOverspeedCostExactlyWhatTheRulesSay) {
    constexpr int kLine = 3;  // seven stops, the first followed by a straight tunnel and its signal
    constexpr float kRunKmh = 80.0f;
    constexpr float kRunSpeed = kRunKmh * 15.0f / 100.0f;  // the 81-720's speedometer
    engine::Harness h;
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "81-720", kLine);

    enum class Step { Hold, Wait, RunTheRed, Careful, Overspeed, Calm } step = Step::Hold;
    int signalFines = 0, overspeedFines = 0, bonuses = 0, lastFines = 0;
    double drained = 0.0, overspeedHeld = 0.0;
    bool episode = false, lastSp = false;
    // Where the trace stood when the rules counted each fine, and how many metres the train ran.
    float signalFineAt = -1.0f, overspeedFrom = -1.0f;

    auto watch = [&] {
        auto& scenes = h.engine().scenes();
        auto* pilot = scenes.findObjectOfType<game::autopilot>(true);
        auto* limits = scenes.findObjectOfType<game::spd_ctrl_system>(true);
        auto* speed = scenes.findObjectOfType<game::spd_calculator>(true);
        auto* stop = scenes.findObjectOfType<game::stop_ctrl_and_ppl>(true);
        auto* signal = scenes.findObjectOfType<game::sign_control>(true);
        if (!pilot || !limits || !speed || !stop || !signal || !pilot->driving || !signal->train)
            return player.finished();
        const float dt = h.engine().time().deltaTime();

        // What the rules count, seen from outside: each overspeed episode that clears is a fine, the rest
        // of the fines are the signal's; the score drains while five or more over the limit.
        if (speed->result_w >= limits->maxSpd + 5.0f) drained += dt;
        int newFines = limits->allFinesCounter - lastFines;
        lastFines = limits->allFinesCounter;
        auto* trace = scenes.findObjectOfType<game::run_trace>(true);
        if (limits->wasNotClear && !episode && trace) overspeedFrom = trace->distance();
        if (limits->wasNotClear) episode = true;
        if (episode && !limits->wasNotClear) {
            episode = false;
            ++overspeedFines;
            --newFines;
        }
        signalFines += newFines;
        if (newFines > 0 && signalFineAt < 0.0f && trace) signalFineAt = trace->distance();
        if (lastSp && !stop->sp) ++bonuses;
        lastSp = stop->sp;

        const float ahead = signal->gameObject().position().x - signal->train->position().x;
        switch (step) {
            case Step::Hold:
                // After the first stop the train waits at the platform, the signal some 200 units ahead.
                if (pilot->stopsMade() >= 1) {
                    pilot->cruiseSpeed = 0.0f;
                    pilot->obeySignals = false;
                    step = Step::Wait;
                }
                break;
            case Step::Wait: {
                // Leave so that the signal turns red at 45 s with the train still more than 190 away,
                // and the train is past it before it turns green at 70 s.
                const float toRed = game::sign_control::kRedFrom - signal->currentTime;
                const float toGreen = game::sign_control::kCycle - signal->currentTime;
                if (pilot->phase() == game::autopilot::Phase::Running && toRed > 0.0f &&
                    runFromStanding(toRed, kRunSpeed) < ahead - game::sign_control::kRedDistance - 2.0f &&
                    runFromStanding(toGreen - 0.3f, kRunSpeed) > ahead + 3.0f) {
                    pilot->cruiseSpeed = kRunKmh;
                    step = Step::RunTheRed;
                }
                break;
            }
            case Step::RunTheRed:
                if (signalFines == 1) {
                    pilot->cruiseSpeed = 55.0f;
                    pilot->obeySignals = true;
                    step = Step::Careful;
                }
                break;
            case Step::Careful:
                // In a curved tunnel's 35: too fast for a while, then back under the limit.
                if (limits->maxSpd == 35.0f && pilot->stationsSeen() < 7 &&
                    pilot->phase() == game::autopilot::Phase::Running) {
                    pilot->limitMargin = -9.0f;
                    step = Step::Overspeed;
                }
                break;
            case Step::Overspeed:
                if (speed->result_w >= limits->maxSpd + 6.0f) overspeedHeld += dt;
                if (overspeedHeld >= 2.0) {
                    pilot->limitMargin = 4.0f;
                    step = Step::Calm;
                }
                break;
            case Step::Calm:
                break;
        }
        return player.finished();
    };
    h.stepUntil(watch, 3.0f * 3600.0f);
    ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();
    ASSERT_EQ(step, Step::Calm);

    EXPECT_EQ(signalFines, 1);
    EXPECT_EQ(overspeedFines, 1);
    EXPECT_EQ(bonuses, 7);
    EXPECT_GT(drained, 1.0);
    auto* hub = game::TextTranslationHub::find(h.engine());
    auto* limits = h.engine().scenes().findObjectOfType<game::spd_ctrl_system>(true);
    // Seven stops at 100, the red signal at 50, and the drain of a point a second.
    EXPECT_NEAR(limits->currentScore, 700.0 - 50.0 - drained, 0.05);
    const long shownScore = std::lround(limits->currentScore);
    const auto& r = player.result();
    EXPECT_EQ(r.fines, hub->GetTextById("@fines_total") + "2");
    EXPECT_EQ(r.passengers, hub->GetTextById("@passengers_transported") + "280");
    EXPECT_EQ(r.score, hub->GetTextById("@score") + std::to_string(shownScore));
    const float perCent = static_cast<float>(shownScore) / 700.0f * 100.0f;
    EXPECT_EQ(r.perCent, std::to_string(std::lround(perCent)) + "%");
    EXPECT_EQ(r.mark, std::to_string(std::lround(game::final_result::markOf(perCent))));

    // The trace tells the same story, each fine where it happened and with its points.
    auto* trace = h.engine().scenes().findObjectOfType<game::run_trace>(true);
    ASSERT_NE(trace, nullptr);
    std::vector<game::TraceEvent> fines, stations, redSignals;
    int warnings = 0;
    for (const game::TraceEvent& e : trace->events()) {
        if (e.kind == game::TraceEventKind::SignalFine || e.kind == game::TraceEventKind::OverspeedFine)
            fines.push_back(e);
        if (e.kind == game::TraceEventKind::Station) stations.push_back(e);
        if (e.kind == game::TraceEventKind::Signal && e.red) redSignals.push_back(e);
        if (e.kind == game::TraceEventKind::OverspeedWarning) ++warnings;
    }
    ASSERT_EQ(fines.size(), 2u);
    EXPECT_EQ(fines[0].kind, game::TraceEventKind::SignalFine);
    EXPECT_NEAR(fines[0].distance, signalFineAt, 1.0f);
    EXPECT_FLOAT_EQ(fines[0].points, game::sign_control::kFine);
    EXPECT_EQ(fines[1].kind, game::TraceEventKind::OverspeedFine);
    EXPECT_NEAR(fines[1].distance, overspeedFrom, 1.0f);
    EXPECT_NEAR(fines[1].points, drained, 0.05);
    EXPECT_GT(fines[1].distance, fines[0].distance);
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(redSignals.size(), 1u);
    EXPECT_NEAR(redSignals[0].distance, signalFineAt, 1.0f);
    // Seven stops, each in the band with its bonus, passengers out and in adding up to the total.
    ASSERT_EQ(stations.size(), 7u);
    int moved = 0, boarded = 0, alighted = 0;
    for (const game::TraceEvent& s : stations) {
        EXPECT_TRUE(s.stopped && s.inBand);
        // In the band is within half its width of the stop mark.
        EXPECT_LE(std::fabs(s.stopGap), 0.5f *
                                            (game::stop_ctrl_and_ppl::kGreenTo - game::stop_ctrl_and_ppl::kGreenFrom) /
                                            game::stop_ctrl_and_ppl::kFillPerUnit);
        EXPECT_FLOAT_EQ(s.points, game::stop_ctrl_and_ppl::kStopBonus);
        moved += s.passengersIn + s.passengersOut;
        boarded += s.passengersIn;
        alighted += s.passengersOut;
    }
    EXPECT_EQ(moved, 280);
    // The cab's figure is who is on board: what boarded less what alighted, where an alighting drawn
    // while nobody is aboard takes no one off.
    auto* stop = h.engine().scenes().findObjectOfType<game::stop_ctrl_and_ppl>(true);
    const int onBoard = std::stoi(stop->passangerCountText->text);
    EXPECT_GE(onBoard, boarded - alighted);
    EXPECT_LE(onBoard, boarded);
    // One sample a metre over the whole run; the limit in a curve's 35 where the overspeed began.
    EXPECT_NEAR(static_cast<float>(trace->samples().size()), trace->distance(), 2.0f);
    const auto at = static_cast<size_t>(overspeedFrom);
    ASSERT_LT(at, trace->samples().size());
    EXPECT_EQ(trace->samples()[at].limit, 35);
}

}  // namespace
