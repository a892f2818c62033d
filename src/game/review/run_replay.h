// What a record keeps to play its run again: the seed of the run's random draws, every frame's time and
// every player input with the frame it came in. A record written before the game kept these has none.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Raised whenever what a record keeps for its replay changes meaning; a newer one is refused.
inline constexpr int32_t kReplayFormat = 1;

// Frames in a row that took the same time.
struct FrameRun {
    float seconds = 0.0f;
    uint32_t frames = 0;
};

// An action of the controls table going down or up, in the run's frame it came in (0: the first).
struct RunInput {
    uint32_t frame = 0;
    std::string action;
    bool down = true;
};

struct RunReplay {
    uint32_t seed = 0;
    // The line's signal runs its cycle from the scene's start, so however long the depot took, the run
    // begins with the signal where it stood then.
    float signalCycle = 0.0f;
    bool signalRed = false;
    std::vector<FrameRun> frameTimes;
    std::vector<RunInput> inputs;

    uint64_t frameCount() const;
    // Adds one frame's time, joining it to the run before when it took as long.
    void addFrame(float seconds);
};

// Writes the replay's fields into a record's top-level object.
void putReplay(nlohmann::json& record, const RunReplay& replay);
// The replay a record's text keeps; none for a record written before records kept one. Throws
// std::runtime_error saying what is wrong with damaged replay data or one from a newer game.
std::optional<RunReplay> readReplayText(std::string_view text);

}  // namespace game
