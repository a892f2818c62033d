// The walk's expert level, shown while the train stands before its first departure: the screen without
// the distances, the vigilance lamp asking and then red with its fine, and the early departure's fine.
// The run is on the standard level again before the train sets off.
#include "engine/ui/image.h"
#include "game/cab/message_creator.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/vigilance_device.h"
#include "game/shared/view_id.h"
#include "screen_walk_steps.h"

namespace deepline::tour {

namespace {

// The expert level's screen with the lamp in this colour and, where given, a fine's message as the run
// would give it.
std::function<bool(engine::Harness&)> expertScreen(engine::Color lamp, const char* fineId = nullptr) {
    return [lamp, fineId](engine::Harness& h) {
        auto* rules = find<game::challenge_rules>(h);
        auto* messages = find<game::message_creator>(h);
        if (!rules || !rules->vigilance || !messages) return false;
        rules->apply(game::ChallengeLevel::Expert);
        rules->vigilance->lamp->color = lamp;
        if (fineId) messages->createMessage(game::kMessageFine, text(h, fineId), 0);
        h.advance(1.2f);
        return true;
    };
}

}  // namespace

void addExpertStops(Stops& stops) {
    addStop(stops, "vigilance_asking", expertScreen(game::vigilance_device::kAsking));
    addStop(stops, "message_vigilance_fine", expertScreen(game::vigilance_device::kBraking, "@vigilance_fine"));
    addStop(stops, "message_timetable_early_fine", [](engine::Harness& h) {
        if (!expertScreen(game::vigilance_device::kDark, "@timetable_early_fine")(h)) return false;
        auto* rules = find<game::challenge_rules>(h);
        rules->apply(game::ChallengeLevel::Standard);
        return true;
    });
}

}  // namespace deepline::tour
