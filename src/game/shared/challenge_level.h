// The three challenge levels, one row each: what a run on each gives the driver and asks of it. The level
// is chosen in the depot's line panel before a run, kept in the settings store ("challengeLevel"), named in
// the run's record and in the best results, which are kept per level.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

enum class ChallengeLevel { Assisted, Standard, Expert };

// Whether the stop tone sounds on the way to a stop.
enum class StopToneRule {
    AsSet,  // as the player set it in the sound dialog
    On,
    Off,
};

struct ChallengeLevelInfo {
    ChallengeLevel level;
    std::string_view key;      // as the settings store and the records name it
    std::string_view nameId;   // its name on the line panel and the result window
    std::string_view aboutId;  // what it gives and asks, in a line
    StopToneRule stopTone;
    bool distanceAids;        // the stop and limit distances on the driving screen
    bool overspeedTone;       // a gentle tone while the speed is at or over the limit, before any fine
    bool vigilance;           // the vigilance device while the train moves
    bool earlyDepartureFine;  // a stop left before its due departure is fined
};

// clang-format off
inline constexpr std::array<ChallengeLevelInfo, 3> kChallengeLevels = {{
    {.level = ChallengeLevel::Assisted, .key = "assisted", .nameId = "@level_assisted",
     .aboutId = "@level_assisted_about", .stopTone = StopToneRule::On, .distanceAids = true, .overspeedTone = true,
     .vigilance = false, .earlyDepartureFine = false},
    {.level = ChallengeLevel::Standard, .key = "standard", .nameId = "@level_standard",
     .aboutId = "@level_standard_about", .stopTone = StopToneRule::AsSet, .distanceAids = true, .overspeedTone = false,
     .vigilance = false, .earlyDepartureFine = false},
    {.level = ChallengeLevel::Expert, .key = "expert", .nameId = "@level_expert",
     .aboutId = "@level_expert_about", .stopTone = StopToneRule::Off, .distanceAids = false, .overspeedTone = false,
     .vigilance = true, .earlyDepartureFine = true},
}};
// clang-format on

inline constexpr int kChallengeLevelCount = static_cast<int>(kChallengeLevels.size());
// Today's game: a new player's level, and that of every record written before there were levels.
inline constexpr ChallengeLevel kDefaultChallengeLevel = ChallengeLevel::Standard;

static_assert(
    [] {
        for (size_t i = 0; i < kChallengeLevels.size(); ++i)
            if (static_cast<size_t>(kChallengeLevels[i].level) != i) return false;
        return true;
    }(),
    "the rows follow the levels' order");

constexpr const ChallengeLevelInfo& challengeLevelInfo(ChallengeLevel level) {
    return kChallengeLevels[static_cast<size_t>(level)];
}
// The level a stored or recorded name stands for; nothing for a name no level has.
std::optional<ChallengeLevel> challengeLevelNamed(std::string_view key);

// The chosen level: absent, or a name no level has (the store is a file anyone can edit), reads as the
// default.
ChallengeLevel storedChallengeLevel(const engine::SettingsStore& settings);
void storeChallengeLevel(engine::SettingsStore& settings, ChallengeLevel level);

}  // namespace game
