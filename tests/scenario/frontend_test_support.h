// Shared steps of the front-end scenario tests.
#pragma once

#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"

namespace frontend_test {

inline std::string sceneName(engine::Harness& h) {
    return h.scene() ? h.scene()->name() : "";
}

// Steps until the named scene is the active one, and one frame more for its start steps.
inline bool reach(engine::Harness& h, const std::string& name, float maxSeconds = 20.0f) {
    if (!h.stepUntil([&] { return sceneName(h) == name; }, maxSeconds)) return false;
    h.step();
    return true;
}

// The path of the language button whose label starts with the given first line.
inline std::string languageButton(engine::Harness& h, const std::string& firstLine) {
    engine::GameObject& grid = h.get("Canvas/Languages");
    for (size_t i = 0; i < grid.childCount(); ++i) {
        engine::GameObject* b = grid.child(i);
        auto* t = b->child(0)->getComponent<engine::Text>();
        if (t && t->text.rfind(firstLine + "\r\n", 0) == 0) {
            // Give the button a unique name so that the harness can click it by path.
            b->setName("LanguageButton_" + firstLine);
            return "Canvas/Languages/" + b->name();
        }
    }
    return "";
}

// New game as a player clicks it: past the lesson's offer, which the first new game makes, with "Not now".
inline bool newGame(engine::Harness& h) {
    if (!h.click("Canvas/Menu/MainButtons/NewGame")) return false;
    return !h.active("Canvas/Menu/LessonOffer") || h.click("Canvas/Menu/LessonOffer/Card/Skip");
}

// A first launch as a player makes it: from the intro through the consent and the language screen (English)
// to the main menu; false where a step cannot be taken.
inline bool firstLaunchToMenu(engine::Harness& h) {
    content::registerScenes(h.engine());
    h.load("intro");
    return reach(h, "gdpr") && h.click("Canvas/Dialog/OK") && reach(h, "lic") && h.click(languageButton(h, "En")) &&
           h.click("Canvas/Confirm") && reach(h, "menu");
}

}  // namespace frontend_test
