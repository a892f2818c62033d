// The line panel's choice of the challenge level.
#include "game/depot/challenge_choice.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/texts/hub_text.h"

namespace game {

namespace {
// The chosen level's button in the chosen line's amber, the others dark.
constexpr engine::Color kChosen{0.62f, 0.32f, 0.0f, 1.0f};
constexpr engine::Color kOther{0.16f, 0.18f, 0.24f, 1.0f};
}  // namespace

void challenge_choice::start() {
    requireLinks({{"depot", depot}, {"about", about}});
    for (size_t i = 0; i < buttons.size(); ++i) require(buttons[i], "buttons[" + std::to_string(i) + "]");
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->addListener([this, i] { choose(kChallengeLevels[i].level); });
}

void challenge_choice::choose(ChallengeLevel level) {
    depot->challengeLevel = level;
    storeChallengeLevel(engine().settings(), level);
}

void challenge_choice::update() {
    // The key steps on while the panel shows the choice, as a click on the next level's button would.
    const size_t chosen = static_cast<size_t>(depot->challengeLevel);
    if (engine().input().actionPressed(depot_actions::kLevel)) buttons[(chosen + 1) % buttons.size()]->click();
    if (!shown_ || shownLevel_ != depot->challengeLevel) show();
}

void challenge_choice::show() {
    shownLevel_ = depot->challengeLevel;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto* image = buttons[i]->gameObject().getComponent<engine::Image>())
            image->color = kChallengeLevels[i].level == shownLevel_ ? kChosen : kOther;
    about->text = hubText(engine(), hub_, std::string(challengeLevelInfo(shownLevel_).aboutId));
    shown_ = true;
}

}  // namespace game
