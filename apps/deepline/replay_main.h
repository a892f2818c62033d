// Playing a run's record again headless: `deepline --replay RECORD.json`.
#pragma once

#include <filesystem>

#include "engine/core/engine.h"

namespace deepline {

// Plays the record's run, prints its result as the run did, and returns the exit code: 0 when the replay
// came out as the record says, 1 when the record cannot be played or the replay departs from it (the
// message names the first frame and value that differ).
int runReplayHeadless(engine::Engine& engine, const std::filesystem::path& record);

}  // namespace deepline
