// The main menu's dialogs, fades and the way to the depot.
#include "game/frontend/menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "game/controls/cab_actions.h"
#include "game/frontend/lesson_offer.h"
#include "game/shared/process_values.h"
#include "game/shared/stored_quality.h"
#include "game/texts/hub_text.h"

namespace game {

namespace {

// Every colour write of the menu's layers is black; only the alpha changes.
void setAlpha(engine::Image& image, float alpha) {
    image.color = {0, 0, 0, alpha};
}

}  // namespace

void menu::awake() {
    // The hub may be missing here; that becomes an error only when a loading hint is due.
    textHub = TextTranslationHub::find(engine());
}

engine::GameObject& menu::at(std::initializer_list<size_t> path) const {
    engine::GameObject* p = &gameObject();
    for (size_t i : path) p = &requireChild(*p, i);
    return *p;
}

engine::Button& menu::buttonAt(std::initializer_list<size_t> path) const {
    return require(at(path).getComponent<engine::Button>(), "the button of a menu control");
}

void menu::start() {
    requireLinks({{"aboutBg", aboutBg},
                  {"exitFromAbout", exitFromAbout},
                  {"checkbox", checkbox},
                  {"glassCheck", glassCheck},
                  {"chgLang", chgLang},
                  {"chgGDPR", chgGDPR},
                  {"offer", offer}});
    auto& settings = engine().settings();
    auto& scenes = engine().scenes();
    engine::GameObject& self = gameObject();
    // What the steps below address by its place, found first: a missing one binds nothing.
    engine::GameObject& sliderObject = at({2, 0});
    for (size_t i = 0; i < qualityTextsBold.size(); ++i)
        qualityTextsBold[i] = &require(requireChild(sliderObject, 3 + i).getComponent<engine::Text>(),
                                       "a quality label (qualityTextsBold)");
    engine::Slider& slider = require(sliderObject.getComponent<engine::Slider>(), "qualitySelector (the slider)");
    engine::Image& dimming = require(at({2}).getComponent<engine::Image>(), "background (the image of child 2)");
    engine::Button& qualityButton = buttonAt({3, 2});
    engine::Button& cancel = buttonAt({2, 1, 1});
    engine::Button& newGame = buttonAt({3, 0});
    engine::Button& ok = buttonAt({2, 1, 0});
    engine::Button& exitButton = buttonAt({3, 4});
    engine::Button& about = buttonAt({3, 3});
    engine::Button& lesson = buttonAt({3, 8});
    engine::GameObject& loading = at({6});
    engine::AudioSource& audio = require(self.getComponent<engine::AudioSource>(), "mainAudio (its own sound source)");
    // 1. The transit scene may still be around.
    if (scenes.isSceneLoaded("menu") && scenes.isSceneLoaded("Out")) scenes.unloadSceneAsync("Out");
    // 2.
    if (settings.hasKey("simpleGraphics")) checkbox->setIsOn(settings.getInt("simpleGraphics") == 1);
    if (settings.hasKey("reflections")) glassCheck->setIsOn(settings.getInt("reflections") == 1);
    simpleGraphicsAtStart_ = checkbox->isOn();
    reflectionsAtStart_ = glassCheck->isOn();
    // 3.
    chgLang->addListener([this] { changeLang(); });
    // 4.
    engine().quality().setLevel(4, true);
    // 5.
    qualitySelector = &slider;
    previousPos = static_cast<int>(qualitySelector->value());
    // 6.
    if (settings.hasKey("qual")) {
        const float position = static_cast<float>(storedQual(settings) - 1);
        qualitySelector->setValue(position);
        OnSliderChange(position);
    }
    // 7. The key exists from the first menu start on.
    settings.setInt("qual", static_cast<int>(qualitySelector->value()) + 1);
    // 8.
    background = &dimming;
    qualitySelector->addListener([this](float a) { OnSliderChange(a); });
    // 9.
    qualButton = &qualityButton.gameObject();
    qualityButton.addListener([this] { QualBtnClick(); });
    cancelButton = &cancel.gameObject();
    cancel.addListener([this] { cancelButtonClick(); });
    newGameButton = &newGame.gameObject();
    newGame.addListener([this] { newGameButtonClick(); });
    goAngarBg = &loading;
    okButton = &ok.gameObject();
    ok.addListener([this] { okButtonClick(); });
    exitButton.addListener([this] { exitButtonClick(); });
    aboutButton = &about.gameObject();
    about.addListener([this] { aboutButtonClick(); });
    lessonButton = &lesson.gameObject();
    lesson.addListener([this] { lessonButtonClick(); });
    // 10.
    mainAudio = &audio;
    exitFromAbout->addListener([this] { exitFromAboutClick(); });
    // The consent notice can be read again: the consent scene in its view-only mode.
    chgGDPR->addListener([this] {
        engine().settings().setInt("gdprShowOnly", 1);
        engine().scenes().loadScene("gdpr");
    });
}

void menu::setLabelBold(int position, bool bold) {
    // A stored "qual" outside 1..4 names no label.
    if (position < 0 || position >= static_cast<int>(qualityTextsBold.size())) return;
    qualityTextsBold[static_cast<size_t>(position)]->bold = bold;
}

// The old label loses its bold before previousPos changes, since nothing else remembers which it
// was. A value of 2.7 marks label 2; the clamp also keeps the cast to int within range.
void menu::OnSliderChange(float a) {
    setLabelBold(previousPos, false);
    // Cut to a whole position; a value beyond every label (or not a number) names none.
    previousPos = std::isnan(a) ? -1 : static_cast<int>(std::clamp(a, -1.0f, 4.0f));
    setLabelBold(previousPos, true);
}

void menu::playClick() {
    if (mainAudio->clip) mainAudio->playOneShot(mainAudio->clip);
}

void menu::setNormalColor(engine::GameObject& button, const engine::Color& c) {
    button.getComponent<engine::Button>()->colors.normalColor = c;
}

void menu::cancelButtonClick() {
    // 1.
    if (aboutBg->activeSelf()) {
        aboutBg->setActive(false);
        setNormalColor(*aboutButton, kIdleColor);
    }
    // 2.
    playClick();
    // 3.
    engine::GameObject* target = newGameButton;
    if (cancelButtonTarget == "quality") {
        at({2, 0}).setActive(false);
        target = qualButton;
        // After OK this shows what OK just stored.
        showStoredQuality();
    }
    setNormalColor(*target, kIdleColor);
    // 4.
    at({2, 1}).setActive(false);
    // 5. A dialog being opened keeps the dimming layer.
    if (state != "lima") canHideBg = true;
    // 6.
    state = "foxtrot";
}

void menu::showStoredQuality() {
    auto& settings = engine().settings();
    if (settings.hasKey("qual")) qualitySelector->setValue(static_cast<float>(storedQual(settings) - 1));
    checkbox->setIsOn(settings.hasKey("simpleGraphics") ? settings.getInt("simpleGraphics") == 1
                                                        : simpleGraphicsAtStart_);
    glassCheck->setIsOn(settings.hasKey("reflections") ? settings.getInt("reflections") == 1 : reflectionsAtStart_);
}

void menu::QualBtnClick() {
    state = "lima";
    cancelButtonClick();
    setNormalColor(*qualButton, kActiveColor);
    canShowBg = true;
    at({2, 0}).setActive(true);
    at({2, 1}).setActive(true);
    okButtonTarget = "quality";
    cancelButtonTarget = "quality";
}

void menu::okButtonClick() {
    auto& settings = engine().settings();
    if (okButtonTarget == "quality") {
        settings.setInt("qual", static_cast<int>(qualitySelector->value()) + 1);
        settings.setInt("simpleGraphics", checkbox->isOn() ? 1 : 0);
        settings.setInt("reflections", glassCheck->isOn() ? 1 : 0);
    }
    if (okButtonTarget == "gameStart") {
        cancelButtonClick();
        AproveGoToAngar();
    }
    cancelButtonClick();
}

void menu::newGameButtonClick() {
    // The first new game offers the lesson first; its answer starts one or the other.
    if (offer->offerOnce()) return;
    startRun(false);
}

void menu::lessonButtonClick() {
    startRun(true);
}

void menu::startRun(bool lesson) {
    DrivingLessonValues::lessonRun = lesson;
    // A player who took the lesson needs no offer of it.
    if (lesson) engine().settings().setInt(lesson_offer::kOfferedKey, 1);
    // The lesson skips the depot as a restarted run does: its line from the depot exit.
    ControlAngarValues::restartLine = lesson ? DrivingLessonValues::kLine : 0;
    state = "lima";
    cancelButtonClick();
    okButtonTarget = "gameStart";
    cancelButtonTarget = "gameStart";
    okButtonClick();
}

void menu::AproveGoToAngar() {
    // The loading overlay, its bar and its hint, found before anything changes.
    engine::Image& overlay = require(goAngarBg->getComponent<engine::Image>(), "goAngarImage (the loading overlay)");
    engine::RectTransform& bar =
        require(requireChild(*goAngarBg, 0).getComponent<engine::RectTransform>(), "progressBar (the loading bar)");
    engine::Text& hint = require(at({5, 1}).getComponent<engine::Text>(), "loadText (the loading hint)");
    goAngarBg->setActive(true);
    goAngarImage = &overlay;
    canGoToAngar = true;
    progressBar = &bar;
    engine().settings().setInt("openedCamp", 1);
    loadText = &hint;
}

void menu::update() {
    const float dt = engine().time().deltaTime();
    // The way back closes the quality dialog or the About panel (the sound and controls dialogs close
    // themselves), as Cancel and Close do.
    if (engine().input().actionPressed(cab_actions::kBack)) {
        if (at({2, 1}).activeSelf())
            cancelButtonClick();
        else if (aboutBg->activeSelf())
            exitFromAboutClick();
    }
    // 1. The dimming layer fades in to 0.6.
    if (canShowBg) {
        if (background->color.a <= 1.0f) setAlpha(*background, background->color.a + 0.97f * dt);
        if (background->color.a >= 0.6f) {
            setAlpha(*background, 0.6f);
            canShowBg = false;
        }
    }
    // 2. ... and out.
    if (canHideBg) {
        setAlpha(*background, background->color.a - 0.97f * dt);
        if (background->color.a <= 0.1f) {
            setAlpha(*background, 0.0f);
            canHideBg = false;
        }
    }
    // 3. The loading overlay fades to black, then the load runs.
    if (canGoToAngar) {
        if (goAngarImage->color.a <= 0.95f) setAlpha(*goAngarImage, goAngarImage->color.a + 0.97f * dt);
        if (goAngarImage->color.a >= 0.95f) setAlpha(*goAngarImage, 1.0f);
        if (goAngarImage->color.a >= 1.0f) processLoadingOperation();
    }
}

const char* menu::hintFor(float p) {
    const char* hint = nullptr;
    if (p >= 0.2f && p < 0.4f) hint = "@load_text_1";
    if (p >= 0.4f && p < 0.6f) hint = "@load_text_2";
    if (p >= 0.6f && p < 0.8f) hint = "@load_text_3";
    // Overlaps the range above and wins because it comes later: 0.77 gives the fourth hint. Below
    // 0.2 the result is null and the caller leaves the text alone.
    if (p >= 0.75f) hint = "@load_text_4";
    return hint;
}

void menu::processLoadingOperation() {
    auto& app = engine().app();
    const float width = static_cast<float>(app.screenWidth());
    // Pixels become canvas units on the way to the bar (one to one on the reference screen).
    float unitsPerPixel = 1.0f;
    for (engine::GameObject* p = &gameObject(); p; p = p->parent())
        if (auto* canvas = p->getComponent<engine::Canvas>()) {
            unitsPerPixel = 1.0f / canvas->scaleFactor(app.screenWidth(), app.screenHeight());
            break;
        }
    // 1.
    if (!canActive) {
        canActive = true;
        loadGenLevel = engine().scenes().loadSceneAsync("general", true);
    }
    if (!loadGenLevel) return;  // the load could not start; the failure is logged
    engine::GameObject& bar = progressBar->gameObject();
    // 2.
    if (!loadOnce) {
        if (width >= 800.0f) progressBar->sizeDelta = {width * unitsPerPixel, 11.85f};
        const engine::Vec3 p = bar.localPosition();
        bar.setLocalPosition({-width * unitsPerPixel, p.y, p.z});
        loadOnce = true;
    }
    // 3.
    const float progress = loadGenLevel->progress();
    tempLoadProgress = progress;
    loadProgress = progress * width;
    // 4. Blue at the start, green when loaded.
    const float q = std::clamp(progress, 0.0f, 1.0f);
    if (auto* image = bar.getComponent<engine::Image>()) image->color = {0.0f, q, 1.0f - q, 1.0f};
    // 5.
    const engine::Vec3 p = bar.localPosition();
    bar.setLocalPosition({(loadProgress - 0.5f * width) * unitsPerPixel, p.y, p.z});
    // 6.
    if (const char* hint = hintFor(tempLoadProgress)) {
        loadText->text = hubText(engine(), textHub, hint);
    }
}

void menu::aboutButtonClick() {
    playClick();
    setNormalColor(*aboutButton, kActiveColor);
    cancelButtonClick();
    aboutBg->setActive(true);
}

void menu::exitFromAboutClick() {
    playClick();
    aboutBg->setActive(false);
    setNormalColor(*aboutButton, kIdleColor);
}

void menu::changeLang() {
    // With the key gone, the intro also leads to the language scene, so quitting before a language
    // is confirmed does not skip the choice at the next start.
    engine().settings().deleteKey("firstRun");
    engine().scenes().loadScene("lic");
}

void menu::exitButtonClick() {
    engine().app().quit();
}

}  // namespace game
