// Opening the maker's pages.
#include "game/frontend/social_buttons.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log_text.h"

namespace game {

namespace {

// The stored address of a page when it is one the browser may be given; a refused one is
// logged escaped, since a stored newline would otherwise write a line of its own.
std::optional<std::string> pageAddress(engine::Engine& engine, const std::string& name) {
    const auto address = engine.settings().tableValue("links", name);
    if (!address || address->empty()) return std::nullopt;
    if (!engine::AppServices::isWebAddress(*address)) {
        engine.log().write("The stored address of the " + name + " page, \"" + engine::escapedForLog(*address) +
                           "\", is refused: only http and https addresses without control characters or "
                           "direction marks are opened. Correct it in the \"links\" table of the settings.");
        return std::nullopt;
    }
    return address;
}

}  // namespace

void SocialButtons::start() {
    const std::pair<engine::Button*, const char*> buttons[] = {
        {twitterButton, "twitter"}, {youtubeButton, "youtube"}, {discordButton, "discord"}, {githubButton, "github"}};
    for (const auto& [button, name] : buttons) {
        if (!button) continue;
        const auto address = pageAddress(engine(), name);
        if (!address) {
            button->gameObject().setActive(false);
            continue;
        }
        // The address is read again on the click, so a changed setting counts at once.
        button->addListener([this, link = std::string(name), fallback = *address] {
            engine().app().openUrl(pageAddress(engine(), link).value_or(fallback));
        });
    }
}

}  // namespace game
