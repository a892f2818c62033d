// The autopilot's player: walks from the intro through consent, language, menu and depot into a run,
// hands the train to the driving autopilot, and reads the result window at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/controls/cab_actions.h"
#include "game/shared/challenge_level.h"
#include "game/shared/train_id.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Control_angar;
class final_result;

// Lives on a kept-alive object so that it follows the player from scene to scene. Like a player it
// presses only what is on the screen and not covered, one press at a time, with a short pause
// after each so that fades and scene changes can run.
class autopilot_player : public engine::Component {
public:
    // The run to play: a train identifier and a line of the line table.
    std::string train{kDefaultTrain};
    int32_t line = 1;
    // The challenge level to choose on the line panel (none: the one chosen before).
    std::optional<ChallengeLevel> level;
    // The action that hands the train to the driving autopilot: its first key in force is pressed.
    std::string handOverAction = cab_actions::kAutopilot;
    // Seconds between two presses.
    float pause = 0.4f;
    // Gives up after this much game time.
    float timeLimit = 4.0f * 3600.0f;

    // What the result window showed.
    struct Result {
        std::string lineName, fines, passengers, score, perCent, mark;
    };
    bool finished() const { return finished_; }
    bool gaveUp() const { return gaveUp_; }
    const Result& result() const { return result_; }
    // Game time from the player's first frame to the result window.
    double gameSeconds() const { return endedAt_ - startedAt_; }
    // What the player is doing, for the log and for a failing test.
    const std::string& doing() const { return doing_; }

protected:
    void update() override;

private:
    bool pressWhenVisible(engine::GameObject* target);
    // The depot and the result of the scene now shown, looked up once per scene.
    void lookUpRun();
    void inDepotOrRun();
    void readResult();
    void say(std::string what);

    bool begun_ = false;
    bool finished_ = false;
    bool gaveUp_ = false;
    double startedAt_ = 0.0;
    double endedAt_ = 0.0;
    float wait_ = 0.0f;
    bool keyHeld_ = false;
    std::string heldKey_;
    bool handedOver_ = false;
    std::string doing_;
    const engine::Scene* shownScene_ = nullptr;
    Control_angar* depot_ = nullptr;
    final_result* end_ = nullptr;
    // While the autopilot drives, the player only looks for the result window now and then.
    float look_ = 0.0f;
    Result result_;
};

}  // namespace game
