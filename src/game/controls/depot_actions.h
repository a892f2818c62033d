// The depot's key actions (engine().input()), which the depot's keys and the controls screen share.
#pragma once

#include <string_view>

#include "game/controls/cab_actions.h"

namespace game::depot_actions {

inline constexpr std::string_view kPrev = "depot.prev_train";
inline constexpr std::string_view kNext = "depot.next_train";
inline constexpr std::string_view kConfirm = "depot.confirm";  // opens the line panel, then goes
inline constexpr std::string_view kBack = "depot.back";
inline constexpr std::string_view kCabView = "depot.cab_view";
inline constexpr std::string_view kSalonView = "depot.salon_view";
// Steps the line panel's challenge level on to the next.
inline constexpr std::string_view kLevel = "depot.level";
// The same action as the cab's way to the exit menu.
inline constexpr std::string_view kExit = cab_actions::kBack;

}  // namespace game::depot_actions
