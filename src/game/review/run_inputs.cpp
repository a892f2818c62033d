// Logged where the controls table's actions already reach the game: the engine's per-frame action states.
#include "game/review/run_inputs.h"

#include <random>

#include "engine/core/engine.h"
#include "game/controls/control_table.h"
#include "game/depot/control_angar.h"
#include "game/driving/sign_control.h"

namespace game {

namespace {
// The looks draw from a seed of their own, made from the run's.
constexpr uint32_t kLooksSeed = 0x9e3779b9u;
}  // namespace

void run_inputs::start() {
    requireLinks({{"depot", depot}, {"signal", signal}});
}

void run_inputs::update() {
    if (!begun_) {
        if (!depot->onLine()) return;
        begun_ = true;
        // The log begins with the frame after the one that put the train on the line, wherever this update
        // comes in that frame's order.
        if (engine().time().frameCount() == depot->onLineFrame()) return;
    }
    if (log_.frameTimes.empty()) beginLog();
    const auto frame = static_cast<uint32_t>(log_.frameCount());
    log_.addFrame(engine().time().frameTime());
    const engine::Input& input = engine().input();
    for (const ControlInfo& row : controlTable()) {
        if (input.actionPressed(row.action)) log_.inputs.push_back({frame, std::string(row.action), true});
        if (input.actionReleased(row.action)) log_.inputs.push_back({frame, std::string(row.action), false});
    }
}

void run_inputs::beginLog() {
    if (replaying) {
        signal->currentTime = replaying->signalCycle;
        signal->show(replaying->signalRed);
    }
    // One generator draws everything random in the run from here, seeded so that a replay draws the same.
    log_.seed = replaying ? replaying->seed : std::random_device{}();
    log_.signalCycle = signal->currentTime;
    log_.signalRed = signal->red();
    engine().random().seed(log_.seed);
    engine().looksRandom().seed(log_.seed ^ kLooksSeed);
}

}  // namespace game
