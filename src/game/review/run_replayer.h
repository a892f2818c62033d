// Playing a record's run again from the frame its train stood on the line: the record's seed, frame times
// and inputs fed to the game as they came, and the run checked against the record frame by frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Backend;
class Engine;
}  // namespace engine

namespace game {

class run_review;

struct ReplayOutcome {
    // The first thing the replay did otherwise than the record says, naming the frame and the value; ""
    // when the trace, the events and the result came out the same.
    std::string departure;
    uint64_t frames = 0;                 // frames played of the record's
    const run_review* review = nullptr;  // the replay's review, once it reached the result window
};

// Plays the run of a record's text. The game's scenes must be registered and a translation hub kept alive.
// A replay writes no record and changes no best. Throws std::runtime_error, playing nothing, for a record
// that cannot be played: damaged, from a newer game, or written before records kept their inputs.
ReplayOutcome replayRecord(engine::Engine& engine, engine::Backend& backend, std::string_view recordText);

}  // namespace game
