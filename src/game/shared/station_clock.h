// What the information line reads of the station clock, without the clock's header.
#pragma once

#include <string>

namespace game {

// The clock component (game::time) takes it as a base, so the name is the clock's own.
struct StationClock {
    std::string currentTime;  // "hh:mm:ss"
};

}  // namespace game
