// The seven controller positions, from full brake to full traction.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 7> kControllerPositions = {"T3", "T2", "T1", "N", "X1", "X2", "X3"};
// Neutral, and the position when the process starts.
inline constexpr std::string_view kNeutralPosition = "N";
inline constexpr int kNeutralIndex = 3;

// Index of a position in kControllerPositions (0 "T3" … 6 "X3"), or nothing for any other string.
inline std::optional<int> controllerIndexOf(std::string_view position) {
    for (size_t i = 0; i < kControllerPositions.size(); ++i)
        if (kControllerPositions[i] == position) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace game
