// Running the autopilot from wherever the game is to the result window.
#include "game/autopilot/autopilot_run.h"

#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/core/backend.h"
#include "engine/core/engine.h"
#include "game/autopilot/autopilot_player.h"

namespace game {

autopilot_player& addAutopilotPlayer(engine::Engine& engine, const std::string& train, int line,
                                     std::optional<ChallengeLevel> level) {
    engine::GameObject& holder = engine.scenes().persistentScene().createObject("autopilot_player");
    auto& player = holder.addComponent<autopilot_player>();
    player.train = train;
    player.line = line;
    player.level = level;
    return player;
}

uint64_t playUntilResult(engine::Engine& engine, engine::Backend& backend, const autopilot_player& player,
                         uint64_t maxFrames) {
    uint64_t frames = 0;
    while (frames < maxFrames && !player.finished() && !player.gaveUp()) {
        if (!backend.pollEvents(engine) || engine.app().quitRequested()) break;
        engine.frame(backend.frameTime());
        backend.present(engine);
        ++frames;
    }
    return frames;
}

namespace {
// A text of the result window as a labelled line: the window's own text where it carries its label
// ("Fines: 0"), else the label in front of it ("Mark: 5").
std::string labelled(std::string_view label, const std::string& shown) {
    if (shown.find(':') != std::string::npos) return shown;
    return std::string(label) + ": " + shown;
}
}  // namespace

std::string describeResult(const autopilot_player& player) {
    const auto& r = player.result();
    std::ostringstream out;
    out << labelled("Line", r.lineName) << "\n"
        << labelled("Fines", r.fines) << "\n"
        << labelled("Passengers in and out", r.passengers) << "\n"
        << labelled("Score", r.score) << "\n"
        << labelled("Share of the best score", r.perCent) << "\n"
        << labelled("Mark", r.mark) << "\n";
    const long seconds = std::lround(player.gameSeconds());
    out << "Game time: " << seconds / 60 << " min " << seconds % 60 << " s\n";
    return out.str();
}

}  // namespace game
