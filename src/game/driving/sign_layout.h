// Where the block signal stands and how its object is made: sign_control and the run's builder share these.
#pragma once

#include <cstddef>

#include "engine/math/math.h"

namespace game::sign_layout {

// The signal's two spots on the straight tunnel, in its holder's frame; it is first met at the second,
// so one tunnel shows it twice, 155.7 units apart.
inline const engine::Vec3 kFirstPosition{94.0f, -2.83f, -8.07f};
inline const engine::Vec3 kSecondPosition{-61.7f, -2.83f, -8.07f};

// The signal's children: the post, then the green light, then the red light.
inline constexpr size_t kPostChild = 0;
inline constexpr size_t kGreenLightChild = 1;
inline constexpr size_t kRedLightChild = 2;
// Each light's glass: the lit one shown while the light is on, the dark one while it is off, so the
// head shows exactly the lamp the signal gives.
inline constexpr size_t kLitGlassChild = 0;
inline constexpr size_t kDarkGlassChild = 1;

}  // namespace game::sign_layout
