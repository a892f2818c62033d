// Names of the depot's interface objects that other parts of the driving scene build under.
#pragma once

namespace content::general::depot {

// The depot's child 9: hidden in the depot, shown when the run starts; the run's screen lives under it.
inline constexpr const char* kRunUi = "run_ui";

}  // namespace content::general::depot
