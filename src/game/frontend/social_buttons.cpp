// Opening the maker's pages.
#include "game/frontend/social_buttons.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void SocialButtons::start() {
    const std::pair<engine::Button*, const char*> buttons[] = {
        {twitterButton, "twitter"}, {youtubeButton, "youtube"}, {discordButton, "discord"}, {githubButton, "github"}};
    for (const auto& [button, name] : buttons) {
        if (!button) continue;
        const auto address = engine().settings().tableValue("links", name);
        if (!address || address->empty()) {
            button->gameObject().setActive(false);
            continue;
        }
        // The address is read again on the click, so a changed setting counts at once.
        button->addListener([this, link = std::string(name), fallback = *address] {
            const auto now = engine().settings().tableValue("links", link);
            engine().app().openUrl(now && !now->empty() ? *now : fallback);
        });
    }
}

}  // namespace game
