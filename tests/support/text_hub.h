// A translation hub holding the texts a component test gives, instead of translation files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "game/texts/text_translation_hub.h"

namespace testsupport {

using Texts = std::vector<std::pair<std::string, std::string>>;

// A hub on a new object of the scene, holding exactly these ids and texts.
inline game::TextTranslationHub& textHub(engine::Scene& scene, const Texts& texts,
                                         const std::string& objectName = "hub") {
    auto& hub = scene.createObject(objectName).addComponent<game::TextTranslationHub>();
    hub.currentDatabaseContent.id = std::vector<std::string>{};
    hub.currentDatabaseContent.text = std::vector<std::string>{};
    for (const auto& [id, text] : texts) {
        hub.currentDatabaseContent.id->push_back(id);
        hub.currentDatabaseContent.text->push_back(text);
    }
    return hub;
}

}  // namespace testsupport
