// Consent given, declined, or only read.
#include "game/frontend/gdpr_info.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/controls/cab_actions.h"
#include "game/texts/hub_text.h"

namespace game {

void gdprInfo::start() {
    auto& settings = engine().settings();
    viewOnly_ = settings.getInt("gdprShowOnly", 0) == 1;
    if (viewOnly_) {
        mainText->text = textWithoutGdpr->text;
        okButton->gameObject().setActive(false);
    } else {
        okButton->addListener([this] {
            engine().settings().setInt("gdprOk", 1);
            engine().scenes().loadScene("lic");
        });
    }
    quitButton->addListener([this] { quitClick(); });
    // Read from the menu, a language is chosen: the way back speaks it. Last, so that a failed
    // lookup leaves the buttons working.
    if (viewOnly_)
        require(requireChild(quitButton->gameObject(), 0).getComponent<engine::Text>(), "the quit button's label")
            .text = hubText(engine(), "@privacy_back");
}

void gdprInfo::quitClick() {
    auto& s = engine().settings();
    if (s.getInt("gdprShowOnly", 0) == 1) {
        // The view-only visit is over: should consent ever be missing again, the dialog asks for it.
        s.deleteKey("gdprShowOnly");
        engine().scenes().loadScene("menu");
    } else {
        engine().app().quit();
    }
}

void gdprInfo::update() {
    // Asked for consent, the dialog waits for an answer: only a visit from the menu goes back.
    if (viewOnly_ && engine().input().actionPressed(cab_actions::kBack)) quitClick();
}

}  // namespace game
