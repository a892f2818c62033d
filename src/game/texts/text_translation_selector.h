// The language selector of the scene "lic": one button per translation file, a confirm button,
// and the gates that send the player on to the consent scene or the main menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/texts/text_translation_hub.h"

namespace game {

class TextTranslationSelector : public engine::Component {
public:
    // Makes one language button under the given parent: a button on the returned object and a
    // text widget on its child 0.
    using ButtonTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

    engine::Button* confirmButton = nullptr;
    engine::GameObject* buttonsGrid = nullptr;
    ButtonTemplate langButtonPrefab;
    engine::GameObject* foregroundPanel = nullptr;
    TextTranslationHub* hub = nullptr;
    std::vector<engine::GameObject*> langButtons;

    // Called once by the translation hub of the same scene at the end of its start-up.
    void Initialize();

    // "Code\r\n<size=25>Name</size>": the code up to its first "-", first letter upper-cased.
    static std::string buttonLabel(const TranslationInfo& info);

private:
    void languageClick(const TranslationInfo& info, engine::GameObject& button);
    void confirmClick();
};

}  // namespace game
