// The result window's key actions (engine().input()), which its page and the controls screen share.
#pragma once

#include <string_view>

namespace game::result_actions {

inline constexpr std::string_view kOk = "result.ok";
inline constexpr std::string_view kDetails = "result.details";
inline constexpr std::string_view kBack = "result.back";

}  // namespace game::result_actions
