// The run's input log: from the frame after the one that put the train on the line it keeps each frame's
// time and every action of the controls table going down or up, with the seed of the run's random draws
// and what the run began with, so that the run's record can play it again.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "game/review/run_replay.h"

namespace game {

class Control_angar;
class sign_control;

class run_inputs : public engine::Component {
public:
    Control_angar* depot = nullptr;  // says when the train stands on the line
    sign_control* signal = nullptr;
    // A replay's record: the run begins as it says instead of with a fresh seed and the signal as it is.
    const RunReplay* replaying = nullptr;

    // Whether the train stands on the line; the log begins with the next frame.
    bool begun() const { return begun_; }
    const RunReplay& log() const { return log_; }

protected:
    void start() override;
    void update() override;

private:
    void beginLog();

    bool begun_ = false;
    RunReplay log_;
};

}  // namespace game
