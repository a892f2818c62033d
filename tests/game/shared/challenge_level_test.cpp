// The challenge levels: the standard one is today's game and the default, the assisted one adds aids, the
// expert one takes them away and adds the vigilance device and the early departure's fine; the chosen
// level is kept in the settings store, where a name no level has reads as the default.
#include "game/shared/challenge_level.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"
#include "engine/platform/settings_store.h"

namespace {

using game::ChallengeLevel;
using game::StopToneRule;

TEST(ChallengeLevel, EachLevelGivesAndAsksWhatItSays) {
    EXPECT_EQ(game::kDefaultChallengeLevel, ChallengeLevel::Standard);
    const struct {
        ChallengeLevel level;
        StopToneRule tone;
        bool aids, overspeed, vigilance, early;
    } cases[] = {
        {ChallengeLevel::Assisted, StopToneRule::On, true, true, false, false},
        // Today's game: nothing added, nothing taken.
        {ChallengeLevel::Standard, StopToneRule::AsSet, true, false, false, false},
        {ChallengeLevel::Expert, StopToneRule::Off, false, false, true, true},
    };
    for (const auto& c : cases) {
        const game::ChallengeLevelInfo& l = game::challengeLevelInfo(c.level);
        SCOPED_TRACE(std::string(l.key));
        EXPECT_EQ(l.level, c.level);
        EXPECT_EQ(l.stopTone, c.tone);
        EXPECT_EQ(l.distanceAids, c.aids);
        EXPECT_EQ(l.overspeedTone, c.overspeed);
        EXPECT_EQ(l.vigilance, c.vigilance);
        EXPECT_EQ(l.earlyDepartureFine, c.early);
        EXPECT_EQ(game::challengeLevelNamed(l.key), c.level);
    }
    EXPECT_FALSE(game::challengeLevelNamed("Expert"));
    EXPECT_FALSE(game::challengeLevelNamed(""));
}

TEST(ChallengeLevel, TheStoreKeepsTheChoiceAndAStrangeValueReadsAsStandard) {
    engine::Harness h;
    auto& settings = h.engine().settings();
    EXPECT_EQ(game::storedChallengeLevel(settings), ChallengeLevel::Standard) << "a new player's";
    game::storeChallengeLevel(settings, ChallengeLevel::Expert);
    EXPECT_EQ(settings.getString("challengeLevel"), "expert");
    EXPECT_EQ(game::storedChallengeLevel(settings), ChallengeLevel::Expert);
    for (const char* odd : {"EXPERT", "hard", ""}) {
        SCOPED_TRACE(odd);
        settings.setString("challengeLevel", odd);
        EXPECT_EQ(game::storedChallengeLevel(settings), ChallengeLevel::Standard);
    }
    settings.setInt("challengeLevel", 2);
    EXPECT_EQ(game::storedChallengeLevel(settings), ChallengeLevel::Standard) << "a number where a name belongs";
}

}  // namespace
