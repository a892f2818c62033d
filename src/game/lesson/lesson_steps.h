// The steps of the driving lesson, in the order a run asks for them: what each says, with which keys,
// and which control it outlines.
#pragma once

#include <array>
#include <cstddef>

#include "game/controls/cab_actions.h"

namespace game {

enum class LessonStep { Start, Air, Doors, Power, Limit, Brake, OpenDoors, Exchange, CloseDoors, Depart, Arrive };

// What a step outlines on the screen (the lesson is given each one's object).
enum class LessonTarget { StartButton, Pressure, DoorsButton, PowerButton, LimitSign, BrakeButton, StopBar, None };
inline constexpr size_t kLessonTargetCount = static_cast<size_t>(LessonTarget::None);

struct LessonStepInfo {
    LessonStep step;
    // Its text; "{0}" and "{1}" are the keys of the two actions below.
    const char* text;
    LessonTarget target;
    std::array<const char*, 2> keys{};
};

// step, text, outlined control, keys named
inline constexpr std::array<LessonStepInfo, 11> kLessonSteps = {{
    {LessonStep::Start, "@lesson_step_start", LessonTarget::StartButton, {cab_actions::kStart}},
    {LessonStep::Air, "@lesson_step_air", LessonTarget::Pressure},
    {LessonStep::Doors, "@lesson_step_doors", LessonTarget::DoorsButton, {cab_actions::kDoors}},
    {LessonStep::Power, "@lesson_step_power", LessonTarget::PowerButton, {cab_actions::kUp}},
    {LessonStep::Limit, "@lesson_step_limit", LessonTarget::LimitSign, {cab_actions::kDown}},
    {LessonStep::Brake, "@lesson_step_brake", LessonTarget::StopBar, {cab_actions::kDown, cab_actions::kUp}},
    {LessonStep::OpenDoors, "@lesson_step_open", LessonTarget::DoorsButton, {cab_actions::kDoors}},
    {LessonStep::Exchange, "@lesson_step_exchange", LessonTarget::None},
    {LessonStep::CloseDoors, "@lesson_step_close", LessonTarget::DoorsButton, {cab_actions::kDoors}},
    {LessonStep::Depart, "@lesson_step_depart", LessonTarget::PowerButton, {cab_actions::kUp}},
    {LessonStep::Arrive, "@lesson_step_arrive", LessonTarget::StopBar, {cab_actions::kUp, cab_actions::kDown}},
}};

constexpr const LessonStepInfo& lessonStepInfo(LessonStep step) {
    return kLessonSteps[static_cast<size_t>(step)];
}

}  // namespace game
