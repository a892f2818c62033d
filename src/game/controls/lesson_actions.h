// The driving lesson's key actions (engine().input()), which the lesson and the controls screen share.
#pragma once

namespace game::lesson_actions {

// Leaves the lesson at any step: its summary follows.
inline constexpr const char* kLeave = "lesson.leave";

}  // namespace game::lesson_actions
