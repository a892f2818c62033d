// Shared pieces of the run's component tests: translated texts, the message panels, the run's totals.
#pragma once

#include <string>

#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/texts/text_translation_hub.h"

namespace runtest {

// A scene's message panels with their widgets, as the message component expects them.
inline game::message_creator& addMessages(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject("messages");
    engine::GameObject& info = root.createChild("info_panel");
    info.addComponent<engine::Image>();
    info.createChild("icon").addComponent<engine::Text>();
    info.createChild("line").addComponent<engine::Text>();
    info.setActive(false);
    engine::GameObject& picture = root.createChild("picture_panel");
    picture.addComponent<engine::Image>();
    picture.createChild("line").addComponent<engine::Text>();
    picture.createChild("picture").addComponent<engine::Image>();
    picture.setActive(false);
    auto& m = root.addComponent<game::message_creator>();
    m.messageWithInfoObject = &info;
    m.messageWithPictureObject = &picture;
    return m;
}

// The run's totals, without the limits' own per-frame rules.
inline game::spd_ctrl_system& addTotals(engine::Scene& scene) {
    auto& totals = scene.createObject("totals").addComponent<game::spd_ctrl_system>();
    totals.setEnabled(false);
    return totals;
}

inline std::string infoLine(const game::message_creator& m) {
    return m.messageWithInfoObject->child(1)->getComponent<engine::Text>()->text;
}
inline std::string pictureLine(const game::message_creator& m) {
    return m.messageWithPictureObject->child(0)->getComponent<engine::Text>()->text;
}

inline std::string english(engine::Harness& h, const std::string& id) {
    return game::TextTranslationHub::find(h.engine())->GetTextById(id);
}

// A harness whose hubs load the built-in English texts; each fixture scene starts with a hub.
struct Translated {
    Translated() { content::translations::prepareLanguage(h.engine()); }
    engine::Harness h;
};

}  // namespace runtest
