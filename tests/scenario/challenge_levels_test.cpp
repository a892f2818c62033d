// The three challenge levels on the real driving scene, in each built-in language, read from the screen: the
// level chosen on the line panel says what it gives; the distances, the stop tone and the vigilance lamp are
// there or not as the level says; the assisted level's soft tone sounds over the limit; the expert level's
// vigilance device is answered by its key and its button, and unanswered brakes the train to a stand with a
// fine; a stop left before its due departure is fined on the expert level only; the result window and the
// record name the level.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/general/line/line_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/driving/final_result.h"
#include "game/driving/overspeed_tone.h"
#include "game/driving/run_timetable.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_tone.h"
#include "game/driving/vigilance_device.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"
#include "game/review/run_review_page.h"
#include "game/shared/challenge_level.h"
#include "game/shared/stored_sound.h"
#include "game/texts/text_template.h"
#include "hand_driver.h"

namespace {

using game::ChallengeLevel;

constexpr const char* kDepot = "depot_canvas/Control_angar/";
constexpr const char* kDistances = "depot_canvas/Control_angar/run_ui/driving_screen/distance_panel";
constexpr const char* kVigilance = "RunCanvas/run_panels/vigilance";

// Line 1 of the real scene at a level chosen on the line panel, the air charged.
struct LevelRun {
    LevelRun(const std::string& language, ChallengeLevel level, const std::string& train = "81-717",
             bool soundStopTone = false) {
        driving_test::prepareScenes(h, language);
        game::SoundSettings sound;
        sound.stopTone = soundStopTone;
        game::storeSound(h.engine().settings(), sound);
        game::resetProcessValues();
        game::Control_angar::currentTrain = train;
        h.load("general");
        h.step();
        hub = game::TextTranslationHub::find(h.engine());
        // As the player does: the line panel, the level's button, what the level gives and asks.
        EXPECT_TRUE(h.click(std::string(kDepot) + "selector_btn"));
        h.advance(1.0f);
        EXPECT_TRUE(h.click(std::string(kDepot) + "line_panel/levels/level_" +
                            std::string(game::challengeLevelInfo(level).key)));
        h.step(2);
        about = h.text(std::string(kDepot) + "line_panel/level_about");
        EXPECT_TRUE(driving_test::chooseLineAndGo(h, 1));
        EXPECT_TRUE(driving_test::startTrain(h));
        hands.emplace(h);
        auto& scenes = h.engine().scenes();
        vigilance = scenes.findObjectOfType<game::vigilance_device>(true);
        limits = scenes.findObjectOfType<game::spd_ctrl_system>(true);
        timetable = scenes.findObjectOfType<game::run_timetable>(true);
    }
    std::string text(const char* id) const { return hub->GetTextById(id); }
    std::string text(std::string_view id) const { return hub->GetTextById(std::string(id)); }
    bool asking() const { return vigilance->lamp->color == game::vigilance_device::kAsking; }
    // The front this many units before the station's 50, heading along the main track.
    void placeBeforeStation(float units) {
        driving_test::placeFrontOnMainTrack(h, limits->stationStart->position().x - units);
        h.step();
    }
    // Ends the run where the train stands: the result window opens.
    bool end() {
        auto& runEnd = *h.engine().scenes().findObjectOfType<game::final_result>(true);
        h.get(content::line::kOverPoint)
            .setPosition(h.get(content::line::kFrontRadar).position() - engine::Vec3(1, 0, 0));
        runEnd.setEnabled(true);
        return h.stepUntil([&] { return runEnd.resultWindow->activeSelf(); }, 60.0f);
    }

    engine::Harness h;
    game::TextTranslationHub* hub = nullptr;
    std::string about;
    std::optional<driving_test::HandDriver> hands;
    game::vigilance_device* vigilance = nullptr;
    game::spd_ctrl_system* limits = nullptr;
    game::run_timetable* timetable = nullptr;
};

class Levels : public testing::TestWithParam<std::string> {};

TEST_P(Levels, EachShowsWhatItGivesAndTheResultAndTheRecordNameIt) {
    for (const game::ChallengeLevelInfo& level : game::kChallengeLevels) {
        SCOPED_TRACE(std::string(level.key));
        // The sound dialog's stop tone set against the level, where the level decides.
        const bool soundTone = level.stopTone == game::StopToneRule::Off;
        LevelRun run(GetParam(), level.level, "81-717", soundTone);
        EXPECT_EQ(run.about, run.text(level.aboutId));
        EXPECT_EQ(game::storedChallengeLevel(run.h.engine().settings()), level.level) << "kept for the next runs";

        // The distances on the screen, or not.
        EXPECT_EQ(run.h.active(kDistances), level.distanceAids);
        if (level.distanceAids) {
            EXPECT_EQ(run.h.text(std::string(kDistances) + "/stop_distance").rfind(run.text("@aid_stop_mark"), 0), 0u);
        }
        // The stop tone: on where the level has it, off where it takes it away, else as the sound dialog says.
        const bool toneOn =
            level.stopTone == game::StopToneRule::On || (level.stopTone == game::StopToneRule::AsSet && soundTone);
        EXPECT_EQ(run.h.engine().scenes().findObjectOfType<game::stop_tone>(true)->toneOn, toneOn);
        // The vigilance lamp only where the device is.
        EXPECT_EQ(run.h.active(kVigilance), level.vigilance);
        if (level.vigilance) {
            EXPECT_EQ(run.h.text(std::string(kVigilance) + "/label"), run.text("@vigilance_label"));
        }

        ASSERT_TRUE(run.end());
        run.h.step(2);
        auto& page = *run.h.engine().scenes().findObjectOfType<game::run_review_page>(true);
        EXPECT_EQ(page.level->text, run.text(level.nameId));
        auto& review = *run.h.engine().scenes().findObjectOfType<game::run_review>(true);
        ASSERT_TRUE(review.done());
        EXPECT_EQ(game::readRecord(review.recordPath()).result.level, level.level);
    }
}

// Over the limit, before the fining, the assisted level sounds a soft chime; the standard level does not.
TEST_P(Levels, TheAssistedLevelChimesOverTheLimitBeforeAnyFine) {
    const struct {
        ChallengeLevel level;
        float shown;  // km/h, with the limit 90 on the open line
        bool chimes;
    } cases[] = {
        {ChallengeLevel::Assisted, 89.0f, false},
        {ChallengeLevel::Assisted, 92.0f, true},
        {ChallengeLevel::Assisted, 97.0f, false},  // fining: the overspeed's own beep
        {ChallengeLevel::Standard, 92.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(game::challengeLevelInfo(c.level).key) + " at " + std::to_string(c.shown));
        // The one train whose speedometer reads past 90.
        LevelRun run(GetParam(), c.level, "81-720");
        auto* tone = run.h.engine().scenes().findObjectOfType<game::overspeed_tone>(true);
        ASSERT_NE(tone, nullptr);
        run.placeBeforeStation(300.0f);
        bool chimed = false;
        run.h.stepUntil(
            [&] {
                driving_test::controller(run.h).expFloat = c.shown * 15.0f / 100.0f;
                chimed = chimed || tone->audioUnit->isPlaying();  // its own source sounds nothing else
                return false;
            },
            3.0f);
        EXPECT_EQ(run.limits->maxSpd, 90.0f);
        EXPECT_EQ(chimed, c.chimes);
    }
}

// The expert level's vigilance device, read from its lamp: it asks after 40 to 70 s of moving; the key and
// the lamp's button each answer it; unanswered for 5 s the controller goes to full brake and stays locked
// until the train stands, and the run is fined as for a red signal.
TEST_P(Levels, TheVigilanceDeviceIsAnsweredByItsKeyAndButtonAndUnansweredBrakesWithAFine) {
    LevelRun run(GetParam(), ChallengeLevel::Expert);
    game::vigilance_device& device = *run.vigilance;
    ASSERT_TRUE(run.h.active(kVigilance));
    // Standing, it never asks.
    run.h.advance(80.0f);
    EXPECT_FALSE(run.asking());
    // Moving slowly towards the first station, far from it, until the lamp asks; the seconds it took.
    const auto movingUntilAsked = [&] {
        run.placeBeforeStation(300.0f);
        const float from = run.h.engine().time().time();
        EXPECT_TRUE(run.h.stepUntil(
            [&] {
                run.hands->hold(10);
                return run.asking();
            },
            120.0f));
        return run.h.engine().time().time() - from;
    };
    // Whether the lamp asks at any moment of the next seconds (it flashes while it does).
    const auto asksWithin = [&](float seconds) {
        bool lit = false;
        run.h.stepUntil(
            [&] {
                lit = lit || run.asking();
                return false;
            },
            seconds);
        return lit;
    };
    // The train stands for the first moments, so the wait is at most that much shorter than the time.
    const float firstWait = movingUntilAsked();
    EXPECT_GE(firstWait, game::vigilance_device::kShortestWait);
    EXPECT_LE(firstWait, game::vigilance_device::kLongestWait + 2.0f);
    EXPECT_TRUE(device.audioUnit->isPlaying()) << "the rising tone";
    run.h.pressKey("V");
    EXPECT_FALSE(device.audioUnit->isPlaying());
    EXPECT_FALSE(asksWithin(6.0f)) << "answered by the key";

    movingUntilAsked();
    ASSERT_TRUE(run.h.click(kVigilance));
    EXPECT_FALSE(asksWithin(6.0f)) << "answered by the button";
    EXPECT_EQ(run.limits->allFinesCounter, 0);
    EXPECT_EQ(run.hands->score(), 0);

    // Unanswered: after 5 s the lamp turns red, the controller goes to full brake and the run is fined.
    movingUntilAsked();
    const float asked = run.h.engine().time().time();
    ASSERT_TRUE(run.h.stepUntil([&] { return device.lamp->color == game::vigilance_device::kBraking; }, 6.0f));
    EXPECT_NEAR(run.h.engine().time().time() - asked, game::vigilance_device::kAnswerWithin, 0.1f);
    run.h.step();
    EXPECT_EQ(run.hands->controller(), "T3");
    EXPECT_EQ(run.hands->message(), run.text("@vigilance_fine"));
    EXPECT_EQ(run.limits->allFinesCounter, 1);
    EXPECT_EQ(run.hands->score(), -50);
    EXPECT_FALSE(run.h.interactable(driving_test::controllerButton(content::general::cab::kControllerUp)));
    run.h.pressKey("W");
    EXPECT_EQ(run.hands->controller(), "T3") << "locked until the train stands";
    // Standing, the lamp goes dark and the controller takes steps again.
    ASSERT_TRUE(run.h.stepUntil(
        [&] { return run.h.interactable(driving_test::controllerButton(content::general::cab::kControllerUp)); },
        30.0f));
    EXPECT_EQ(run.hands->speed(), 0);
    EXPECT_EQ(device.lamp->color, game::vigilance_device::kDark);
    run.h.pressKey("W");
    EXPECT_EQ(run.hands->controller(), "T2") << "the driver takes it up again";
    EXPECT_EQ(device.asked(), 3);
    EXPECT_EQ(device.answered(), 2);
    EXPECT_EQ(device.missed(), 1);
}

// Standing at the first stop long before the due departure, the doors opened and closed again: leaving at
// once is fined on the expert level only; leaving when the due line no longer counts down is not.
TEST_P(Levels, AStopLeftBeforeItsDueDepartureIsFinedOnTheExpertLevel) {
    const struct {
        ChallengeLevel level;
        bool waitForTheTime;
        bool fined;
    } cases[] = {
        {ChallengeLevel::Expert, false, true},
        {ChallengeLevel::Expert, true, false},
        {ChallengeLevel::Standard, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(game::challengeLevelInfo(c.level).key) + (c.waitForTheTime ? ", waiting" : ""));
        LevelRun run(GetParam(), c.level);
        // Close to the stop, so that the run moves less than the vigilance device ever waits before it asks.
        run.placeBeforeStation(-50.0f);
        ASSERT_TRUE(run.hands->stopAtBar(0.49f));
        ASSERT_TRUE(run.h.click(run.hands->doors()));
        ASSERT_TRUE(run.h.stepUntil([&] { return run.hands->doorsUsable(); }, 20.0f)) << "the exchange ends";
        const std::string countdown = run.text("@due_departs_in");
        EXPECT_TRUE(game::matchesTemplate(run.timetable->stateText->text, countdown)) << run.timetable->stateText->text;
        if (c.waitForTheTime) {
            ASSERT_TRUE(run.h.stepUntil(
                [&] { return !game::matchesTemplate(run.timetable->stateText->text, countdown); }, 120.0f));
        }
        ASSERT_TRUE(run.h.click(run.hands->doors()));
        const int before = run.limits->allFinesCounter;
        ASSERT_TRUE(run.h.stepUntil(
            [&] {
                run.hands->hold(20);
                return run.timetable->nextStation() == 1;
            },
            60.0f));
        run.h.step(2);
        EXPECT_EQ(run.limits->allFinesCounter - before, c.fined ? 1 : 0);
        EXPECT_EQ(run.timetable->earlyDepartures(), c.fined ? 1 : 0);
        EXPECT_EQ(run.vigilance->asked(), 0);
        if (c.fined) {
            EXPECT_EQ(run.hands->message(), run.text("@timetable_early_fine"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInLanguage, Levels, testing::Values("en", "ru"));

}  // namespace
