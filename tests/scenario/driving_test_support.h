// Shared steps of the driving scenario tests: "general" with a translation hub, a line chosen in the
// depot, and the train driven by the controller position the cab panel writes.
#pragma once

#include <string>

#include "content/game_scenes.h"
#include "content/general/line_layout.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/texts/text_translation_hub.h"

namespace driving_test {

// Loads "general" beside a kept-alive translation hub, as after the front end.
inline engine::Scene& loadGeneral(engine::Harness& h, const std::string& train = "81-717") {
    content::translations::prepareLanguage(h.engine(), "en");
    content::registerScenes(h.engine());
    h.build("hub_host", [](engine::Scene& s) {
        auto& hub = content::translations::addTranslationHub(s);
        s.engine().scenes().keepAlive(hub.gameObject());
    });
    h.step();
    game::Control_angar::currentTrain = train;
    game::train_controller::controllerPosition = "N";
    engine::Scene& scene = h.load("general");
    h.step();
    return scene;
}

inline game::Control_angar& depot(engine::Harness& h) {
    return *h.engine().scenes().findObjectOfType<game::Control_angar>(true);
}
inline game::way_builder& builder(engine::Harness& h) {
    return *h.engine().scenes().findObjectOfType<game::way_builder>(true);
}
inline game::train_controller& controller(engine::Harness& h) {
    return *h.engine().scenes().findObjectOfType<game::train_controller>(true);
}
inline engine::GameObject& train(engine::Harness& h) {
    return controller(h).gameObject();
}
inline float frontX(engine::Harness& h) {
    return h.get(content::line::kFrontRadar).position().x;
}

// Chooses the line in the depot's line panel and goes, as the player does; returns once the train stands
// on the start position and the screen has cleared.
inline bool chooseLineAndGo(engine::Harness& h, int line) {
    auto& d = depot(h);
    switch (line) {
        case 1:
            d.firstLevelClick();
            break;
        case 2:
            d.secondLevelClick();
            break;
        case 3:
            d.thirdLevelClick();
            break;
        case 4:
            d.fourLevelClick();
            break;
        default:
            d.fiveLevelClick();
            break;
    }
    d.showLineBgInit();
    return h.stepUntil(
        [&] {
            return !d.canStartShowLineBg && d.counter_lineBg == 0.0f && d.lineIndex == line && h.find("depo") &&
                   !h.find("depo")->activeSelf();
        },
        10.0f);
}

}  // namespace driving_test
