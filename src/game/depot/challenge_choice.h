// The line panel's choice of the challenge level: a button for each level, what the chosen one gives and
// asks, and the depot's key that steps to the next.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "game/controls/depot_actions.h"
#include "game/shared/challenge_level.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Control_angar;
class TextTranslationHub;

// A level is chosen for the run as the line is: the depot holds it (`Control_angar.challengeLevel`) and the
// settings store keeps it for the next runs.
class challenge_choice : public engine::Component {
public:
    Control_angar* depot = nullptr;
    std::array<engine::Button*, kChallengeLevelCount> buttons{};  // in the levels' order
    engine::Text* about = nullptr;

    void choose(ChallengeLevel level);

protected:
    void start() override;
    void update() override;

private:
    void show();

    bool shown_ = false;
    ChallengeLevel shownLevel_ = kDefaultChallengeLevel;
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
