// The walk through every screen and state a player reaches: one list of stops, each a name and
// the steps from the stop before it. The layout check measures the UI at every stop, and the
// tour saves a picture of each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"

namespace deepline::tour {

struct Stop {
    std::string name;
    // Brings the game from the stop before to this one; false when it cannot get there.
    std::function<bool(engine::Harness&)> reach;
};

// Every stop in order, for a game in this language (a built-in code); the harness is fresh.
std::vector<Stop> screenWalk(const std::string& language);

// Writes language files until the folder holds this many (copies of English under other names).
void addLanguageFiles(engine::Harness& h, int total);

}  // namespace deepline::tour
