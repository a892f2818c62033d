// The quality setting "qual" as the settings store keeps it: the menu's slider position plus 1.
// The store is a file anyone can edit, so a value read from it is brought into range first.
#pragma once

#include <algorithm>

#include "engine/platform/settings_store.h"

namespace game {

inline constexpr int kQualLowest = 1;
inline constexpr int kQualHighest = 4;

// 0 when the key is absent; otherwise the stored value held within 1 to 4.
inline int storedQual(const engine::SettingsStore& settings) {
    if (!settings.hasKey("qual")) return 0;
    return std::clamp(settings.getInt("qual", 0), kQualLowest, kQualHighest);
}

}  // namespace game
