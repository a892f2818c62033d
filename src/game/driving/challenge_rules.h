// The run's challenge level put into effect: what the level's row (game/shared/challenge_level.h) gives and
// asks, switched on the run's components as the train comes onto the line.
#pragma once

#include "engine/core/component.h"
#include "game/shared/challenge_level.h"

namespace game {

class Control_angar;
class overspeed_tone;
class run_timetable;
class stop_and_limit_distances;
class stop_tone;
class vigilance_device;

class challenge_rules : public engine::Component {
public:
    Control_angar* depot = nullptr;  // the level chosen there, and when the train is on the line
    stop_tone* tone = nullptr;
    stop_and_limit_distances* distances = nullptr;
    overspeed_tone* overspeed = nullptr;
    vigilance_device* vigilance = nullptr;
    run_timetable* timetable = nullptr;

    // The level a run is on when this one is chosen in the depot: the driving lesson teaches the game as it
    // is, on the standard level, whatever the player chose.
    static ChallengeLevel levelOfRun(ChallengeLevel chosen);
    // Puts a level's rules in effect on this run (the run does so itself as it begins).
    void apply(ChallengeLevel level);
    // Whether the rules are in effect, and of which level.
    bool applied() const { return applied_; }
    ChallengeLevel level() const { return level_; }

protected:
    void start() override;
    void update() override;

private:
    bool applied_ = false;
    ChallengeLevel level_ = kDefaultChallengeLevel;
};

}  // namespace game
