// The six quality presets.
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {

// Holds the presets in one table built on first use and indexed by level, which setLevel keeps
// within its bounds for current().
const std::array<QualityPreset, QualitySettings::kLevels>& QualitySettings::presets() {
    static const std::array<QualityPreset, kLevels> table{{
        {"Very Low", 0.5f, 0, false, 2, 150.0f, false, 0.5f},
        {"Low", 0.67f, 0, false, 4, 250.0f, false, 0.65f},
        {"Medium", 0.85f, 0, true, 6, 400.0f, false, 0.8f},
        {"High", 1.0f, 2, true, 8, 600.0f, true, 1.0f},
        {"Very High", 1.0f, 4, true, 8, 800.0f, true, 1.3f},
        {"Ultra", 1.0f, 4, true, 12, 1000.0f, true, 1.6f},
    }};
    return table;
}

void QualitySettings::setLevel(int level, bool applyExpensiveChanges) {
    // current() indexes the table unchecked, so 9 becomes 5 and -1 becomes 0 here.
    level_ = std::clamp(level, 0, kLevels - 1);
    expensivePending_ = !applyExpensiveChanges;
    // Counts calls, even those that leave the level as it was.
    ++changes_;
}

}  // namespace engine
