// The chosen challenge level in the settings store.
#include "game/shared/challenge_level.h"

#include <string>

#include "engine/platform/settings_store.h"

namespace game {

namespace {
// Translates challenge levels to and from their text keys through kChallengeLevels, and keeps the
// chosen one in the settings store as that text.
constexpr const char* kKey = "challengeLevel";
}

std::optional<ChallengeLevel> challengeLevelNamed(std::string_view key) {
    for (const ChallengeLevelInfo& l : kChallengeLevels)
        if (l.key == key) return l.level;
    return std::nullopt;
}

ChallengeLevel storedChallengeLevel(const engine::SettingsStore& settings) {
    // An absent setting comes back as "standard"; a stored "Expert" matches no key, as case
    // counts, and falls to value_or below.
    const std::string key = settings.getString(kKey, challengeLevelInfo(kDefaultChallengeLevel).key);
    return challengeLevelNamed(key).value_or(kDefaultChallengeLevel);
}

void storeChallengeLevel(engine::SettingsStore& settings, ChallengeLevel level) {
    settings.setString(kKey, challengeLevelInfo(level).key);
}

}  // namespace game
