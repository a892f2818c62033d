// The stop tone in the real driving scene, read from the source the mixer plays: off unless switched on;
// on, beeps from 50 m before the stop mark that come quicker and higher as the mark nears, a steady tone
// in the green band that a pause holds silent, and silence once the doors open, at a station passed
// through and after the run.
#include "game/driving/stop_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "driving_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/driving/final_result.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/shared/stored_sound.h"

namespace {

struct Beep {
    float distance;
    float time;
    float pitch;
};

class StopTone : public ::testing::Test {
protected:
    // The run with the tone as the sound dialog left it.
    void startRun(bool toneOn) {
        driving_test::prepareScenes(h);
        game::SoundSettings sound = game::storedSound(h.engine().settings());
        sound.stopTone = toneOn;
        game::storeSound(h.engine().settings(), sound);
        game::resetProcessValues();
        h.load("general");
        h.step();
        tone = h.engine().scenes().findObjectOfType<game::stop_tone>(true);
        ASSERT_NE(tone, nullptr);
        ASSERT_NE(tone->audioUnit, nullptr);
        // In the depot the run's interface, and the tone with it, is not there.
        EXPECT_FALSE(tone->isActiveAndEnabled());
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        ASSERT_TRUE(driving_test::startTrain(h));
        ASSERT_TRUE(tone->isActiveAndEnabled());
        EXPECT_EQ(tone->toneOn, toneOn);
        stop = tone->stop;
        distances = tone->distances;
    }
    // Puts the front this many metres before the stop mark, standing; outside the indicator zone, so that
    // the indicator still starts from nothing.
    void placeBeforeMark(float distance) {
        ASSERT_GT(driving_test::unitsOf(distance),
                  game::stop_ctrl_and_ppl::kIndicatorZone - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker);
        const float mark = stop->stopMarker->position().x - game::stop_ctrl_and_ppl::kStopMarkBeforeMarker;
        driving_test::placeFrontOnMainTrack(h, mark - driving_test::unitsOf(distance));
        h.step();
    }
    // Rolls on at a steady speed in neutral until the indicator stands in its green band, noting each beep
    // as it begins (a clip played from its start).
    std::vector<Beep> rollIntoTheBand(float speed, bool& everPlayed) {
        std::vector<Beep> beeps;
        driving_test::controller(h).expFloat = speed;
        float lastTime = 0.0f;
        everPlayed = false;
        h.stepUntil(
            [&] {
                const engine::AudioSource& s = *tone->audioUnit;
                everPlayed = everPlayed || s.isPlaying();
                if (s.isPlaying() && s.clip == tone->beep && (beeps.empty() || s.time() < lastTime))
                    beeps.push_back({distances->stopMarkDistance().value_or(-1.0f), h.engine().time().time(), s.pitch});
                lastTime = s.isPlaying() ? s.time() : 1e9f;
                return stop->inGreenBand();
            },
            60.0f);
        return beeps;
    }

    engine::Harness h;
    game::stop_tone* tone = nullptr;
    game::stop_ctrl_and_ppl* stop = nullptr;
    game::stop_and_limit_distances* distances = nullptr;
};

TEST_F(StopTone, OffByDefaultNothingSounds) {
    EXPECT_FALSE(game::SoundSettings{}.stopTone);
    startRun(false);
    placeBeforeMark(70.0f);
    bool played = false;
    rollIntoTheBand(5.0f, played);
    ASSERT_TRUE(stop->inGreenBand());
    driving_test::controller(h).expFloat = 0.0f;
    h.advance(1.0f);
    EXPECT_FALSE(played);
    EXPECT_FALSE(tone->audioUnit->isPlaying());
    EXPECT_EQ(tone->sounding(), game::stop_tone::Sounding::Silent);
}

TEST_F(StopTone, BeepsQuickenAndRiseThenHoldSteadyInTheBandAndStopWhenTheDoorsOpen) {
    startRun(true);
    EXPECT_EQ(tone->audioUnit->group, game::kSoundGroupEffects) << "the effects volume governs it";
    placeBeforeMark(70.0f);
    bool played = false;
    const std::vector<Beep> beeps = rollIntoTheBand(5.0f, played);
    ASSERT_TRUE(stop->inGreenBand());

    // The first beep within a frame's run of the reach, then each sooner after the last and higher.
    ASSERT_GE(beeps.size(), 10u);
    EXPECT_LE(beeps.front().distance, game::stop_tone::kReach);
    EXPECT_GT(beeps.front().distance, game::stop_tone::kReach - 0.2f);
    for (size_t i = 2; i < beeps.size(); ++i) {
        SCOPED_TRACE(beeps[i].distance);
        EXPECT_LT(beeps[i].time - beeps[i - 1].time, beeps[i - 1].time - beeps[i - 2].time + 1e-3f);
        EXPECT_GT(beeps[i].pitch, beeps[i - 1].pitch);
    }
    const float firstGap = beeps[1].time - beeps[0].time;
    const float lastGap = beeps.back().time - beeps[beeps.size() - 2].time;
    EXPECT_GT(firstGap, 3.0f * lastGap) << "far apart at 50 m, close together near the mark";

    // Standing in the band: one steady tone, the same on every frame.
    driving_test::controller(h).expFloat = 0.0f;
    h.step();
    for (int frame = 0; frame < 120; ++frame) {
        h.step();
        ASSERT_TRUE(tone->audioUnit->isPlaying());
        ASSERT_EQ(tone->audioUnit->clip, tone->steady);
        ASSERT_TRUE(tone->audioUnit->loop);
        ASSERT_EQ(tone->sounding(), game::stop_tone::Sounding::Steady);
    }
    EXPECT_GT(tone->audioUnit->pitch, beeps.front().pitch);

    // A pause holds the tone: the mixer's output, sounding before, takes nothing until the run goes on.
    h.mixed();
    h.step(5);
    const std::vector<float> before = h.mixed();
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](float v) { return v != 0.0f; }));
    h.pressKey("Pause");
    ASSERT_TRUE(h.engine().time().paused());
    h.mixed();  // the frame of the key press still ran
    h.step(30);
    for (float v : h.mixed()) ASSERT_EQ(v, 0.0f);
    h.pressKey("Pause");
    h.step();
    EXPECT_TRUE(tone->audioUnit->isPlaying());

    // The doors open: silence, through the exchange and after the doors close, until the train leaves.
    ASSERT_TRUE(stop->doorsClsButton->click());
    h.step();
    EXPECT_FALSE(tone->audioUnit->isPlaying());
    ASSERT_TRUE(h.stepUntil([&] { return stop->sp; }, 20.0f));
    EXPECT_FALSE(tone->audioUnit->isPlaying());
    ASSERT_TRUE(stop->doorsClsButton->click());
    h.advance(1.0f);
    EXPECT_FALSE(tone->audioUnit->isPlaying());
    EXPECT_EQ(tone->sounding(), game::stop_tone::Sounding::Silent);
}

TEST_F(StopTone, RunningPastTheBandIsSilent) {
    startRun(true);
    placeBeforeMark(45.0f);
    bool played = false;
    rollIntoTheBand(8.0f, played);
    ASSERT_TRUE(played);
    ASSERT_TRUE(h.stepUntil([&] { return !stop->inGreenBand(); }, 5.0f));
    h.step();
    EXPECT_LT(distances->stopMarkDistance().value_or(1.0f), 0.0f);
    EXPECT_FALSE(tone->audioUnit->isPlaying());
}

// A station of the fifth line that the train passes through, its stop handling off as the line builder
// switches it: nothing to stop for, nothing to hear.
TEST_F(StopTone, AStationPassedThroughIsSilent) {
    startRun(true);
    stop->process_ = false;
    placeBeforeMark(70.0f);
    bool played = false;
    rollIntoTheBand(5.0f, played);
    ASSERT_TRUE(stop->inGreenBand());
    EXPECT_FALSE(played);
}

// The run's end brakes the train wherever it stands: the tone ends with the run.
TEST_F(StopTone, TheEndOfTheRunSilencesIt) {
    startRun(true);
    placeBeforeMark(45.0f);
    ASSERT_TRUE(h.stepUntil([&] { return tone->audioUnit->isPlaying(); }, 2.0f));
    game::final_result& end = *tone->runEnd;
    end.setEnabled(true);
    end.overPoint->setPosition(end.trainFrontRadar->position() - engine::Vec3(1.0f, 0.0f, 0.0f));
    h.step(2);
    ASSERT_TRUE(end.once);
    bool played = false;
    h.stepUntil(
        [&] {
            played = played || tone->audioUnit->isPlaying();
            return false;
        },
        2.0f);
    EXPECT_FALSE(played);
}

}  // namespace
