// The main menu: new game (fade to black and a loading bar into the driving scene), the quality
// dialog, the About panel, the change of language and quitting. Its controls are found by their
// place under the menu object and wired when the menu starts.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/texts/text_translation_hub.h"

namespace game {

class lesson_offer;

class menu : public engine::Component {
public:
    // The normal colours that mark which main-menu button's panel is open; dark enough blues for
    // the white labels to read (4.5:1 at least).
    static constexpr engine::Color kActiveColor{0.0f, 56.0f / 255.0f, 168.0f / 255.0f, 1.0f};
    static constexpr engine::Color kIdleColor{0.0f, 96.0f / 255.0f, 200.0f / 255.0f, 1.0f};

    engine::Slider* qualitySelector = nullptr;
    std::array<engine::Text*, 4> qualityTextsBold{};
    engine::Image* background = nullptr;
    engine::Image* goAngarImage = nullptr;
    engine::GameObject* qualButton = nullptr;
    engine::GameObject* cancelButton = nullptr;
    engine::GameObject* newGameButton = nullptr;
    engine::GameObject* goAngarBg = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* aboutButton = nullptr;
    engine::GameObject* lessonButton = nullptr;
    // The lesson's offer, which the first new game makes before it starts.
    lesson_offer* offer = nullptr;
    int previousPos = 0;
    bool canShowBg = false;
    bool canHideBg = false;
    bool canGoToAngar = false;
    bool canActive = false;
    std::optional<std::string> okButtonTarget;
    std::optional<std::string> cancelButtonTarget;
    std::optional<std::string> state;
    float loadProgress = 0.0f;
    float tempLoadProgress = 0.0f;
    engine::AudioSource* mainAudio = nullptr;
    engine::RectTransform* progressBar = nullptr;
    engine::Text* loadText = nullptr;
    std::shared_ptr<engine::AsyncOperation> loadGenLevel;
    engine::GameObject* aboutBg = nullptr;
    engine::Button* exitFromAbout = nullptr;
    engine::Toggle* checkbox = nullptr;
    engine::Toggle* glassCheck = nullptr;
    engine::Button* chgLang = nullptr;
    engine::Button* chgGDPR = nullptr;
    bool loadOnce = false;
    TextTranslationHub* textHub = nullptr;

    void OnSliderChange(float a);
    void QualBtnClick();
    void cancelButtonClick();
    void okButtonClick();
    void newGameButtonClick();
    // The driving lesson: a run of its own line from the depot exit.
    void lessonButtonClick();
    void changeLang();
    void exitButtonClick();
    void aboutButtonClick();
    void exitFromAboutClick();
    void AproveGoToAngar();
    void processLoadingOperation();

    // The hint id for a load progress, or nullptr below 0.2 (the scene's text stays).
    static const char* hintFor(float progress);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // A control addressed by its place under the menu's object: found, or the step ends naming it.
    engine::GameObject& at(std::initializer_list<size_t> path) const;
    engine::Button& buttonAt(std::initializer_list<size_t> path) const;
    void playClick();
    void startRun(bool lesson);
    static void setNormalColor(engine::GameObject& button, const engine::Color& c);
    void setLabelBold(int position, bool bold);
    // Puts the dialog's controls back to what is stored, so a cancelled choice is not saved later.
    void showStoredQuality();
    // What the toggles show while their keys are not stored yet: the scene's own state.
    bool simpleGraphicsAtStart_ = false;
    bool reflectionsAtStart_ = false;
};

}  // namespace game
