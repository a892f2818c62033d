// The run's challenge level put into effect.
#include "game/driving/challenge_rules.h"

#include "engine/core/engine.h"
#include "game/depot/control_angar.h"
#include "game/driving/overspeed_tone.h"
#include "game/driving/run_timetable.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_tone.h"
#include "game/driving/vigilance_device.h"
#include "game/shared/process_values.h"
#include "game/shared/stored_sound.h"

namespace game {

// Applies the chosen challenge level to the run's components once. After start has checked the
// links, update waits until the depot reports the train on the line, then passes the level through
// levelOfRun to apply, which copies the level's rules into the tone, distance, overspeed,
// vigilance and timetable components.
void challenge_rules::start() {
    requireLinks({{"depot", depot},
                  {"tone", tone},
                  {"distances", distances},
                  {"overspeed", overspeed},
                  {"vigilance", vigilance},
                  {"timetable", timetable}});
}

void challenge_rules::update() {
    // Once, as the run begins: the level is chosen in the depot before it.
    if (!applied_ && depot->onLine()) apply(levelOfRun(depot->challengeLevel));
}

ChallengeLevel challenge_rules::levelOfRun(ChallengeLevel chosen) {
    return DrivingLessonValues::lessonRun ? ChallengeLevel::Standard : chosen;
}

// Setting applied_ here means that a direct call made before the train is on the line also keeps
// update from applying the depot's level over it.
void challenge_rules::apply(ChallengeLevel level) {
    applied_ = true;
    level_ = level;
    const ChallengeLevelInfo& rules = challengeLevelInfo(level_);
    switch (rules.stopTone) {
        case StopToneRule::AsSet:
            // The player's stored setting is read at this moment; a later change to it is not
            // picked up here.
            tone->toneOn = storedSound(engine().settings()).stopTone;
            break;
        case StopToneRule::On:
            tone->toneOn = true;
            break;
        case StopToneRule::Off:
            tone->toneOn = false;
            break;
    }
    distances->shown = rules.distanceAids;
    overspeed->on = rules.overspeedTone;
    vigilance->on = rules.vigilance;
    timetable->fineEarlyDepartures = rules.earlyDepartureFine;
}

}  // namespace game
