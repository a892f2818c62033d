// Four buttons of the main menu that open the maker's pages in the browser. The addresses are
// settings (the "links" table: "twitter", "youtube", "discord", "github"); a button whose
// address is not set, or is not a web address that may be opened, is hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace game {

class SocialButtons : public engine::Component {
public:
    engine::Button* twitterButton = nullptr;
    engine::Button* youtubeButton = nullptr;
    engine::Button* discordButton = nullptr;
    engine::Button* githubButton = nullptr;

protected:
    void start() override;
};

}  // namespace game
