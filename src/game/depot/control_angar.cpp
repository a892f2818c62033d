// The depot stage: inside views, line panel, fades, placing the train and switching the run on.
#include "game/depot/control_angar.h"

#include <optional>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "game/depot/control_angar_children.h"
#include "game/depot/trains_rotator.h"
#include "game/shared/stored_quality.h"
#include "game/shared/train_id.h"

namespace game {

std::string Control_angar::currentTrain{kDefaultTrain};
int32_t Control_angar::restartLine = 0;

namespace {

// Fading an image sets it to black with the new alpha.
void fadeTo(engine::Image& image, float alpha) {
    image.color = engine::Color(0, 0, 0, alpha);
}

void setDragLook(engine::GameObject* o, bool enabled) {
    if (!o) return;
    if (auto* look = o->getComponent<engine::DragLook>()) look->setEnabled(enabled);
}

// Turns a view back as it was built and lets go of it.
void straightenLook(engine::GameObject* o) {
    if (!o) return;
    if (auto* look = o->getComponent<engine::DragLook>()) {
        look->resetLook();
        look->setEnabled(false);
    }
}

void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

const Control_angar::Placement* Control_angar::placementOf(std::string_view train) {
    const TrainInfo* t = trainInfo(train);
    return t ? &t->placement : nullptr;
}

void Control_angar::cmeraActive(engine::Engine& engine, bool toActivate) {
    engine::GameObject* depo = engine.scenes().findObject("depo");
    if (!depo) return;
    if (auto* look = depo->getComponent<engine::DragLook>()) look->setEnabled(toActivate);
}

void Control_angar::straightenDepot(engine::Engine& engine) {
    engine::GameObject* depo = engine.scenes().findObject("depo");
    if (!depo) return;
    if (auto* look = depo->getComponent<engine::DragLook>()) look->resetLook();
}

void Control_angar::start() {
    engine().app().setKeepScreenAwake(true);
    // Taken when the new depot starts: the old one still runs its last frame after the click.
    restartPending_ = restartLine;
    restartLine = 0;
    clickSoundSource = gameObject().getComponent<engine::AudioSource>();

    if (cab_cam) cab_cam->addListener([this] { cabCam(); });
    if (cabToAngar) cabToAngar->addListener([this] { cabCamToAngar(); });
    if (salon_cam) salon_cam->addListener([this] { indoorCam(); });
    if (salonToAngar) salonToAngar->addListener([this] { indoorCamToAngar(); });
    if (selector_btn) selector_btn->addListener([this] { selectorClick(); });
    for (int line = 1; line <= kLineCount; ++line) {
        engine::Image* img = lineEntryImage(line);
        auto* b = img ? img->gameObject().getComponent<engine::Button>() : nullptr;
        if (!b) missing("the button of line entry " + std::to_string(line));
        b->addListener([this, h = kLevelClicks[static_cast<size_t>(line - 1)]] { (this->*h)(); });
    }
    routeButton(angar::kPanelBack, "the line panel's back button").addListener([this] { backToTrainSelect(); });

    auto& settings = engine().settings();
    engine().quality().setLevel(storedQual(settings), true);
    engine().quality().realtimeReflectionProbes = settings.getInt("reflections", 0) == 1;

    goRoadButton = &routeButton(angar::kGoButton, "the go button");
    goRoadButton->addListener([this] { showLineBgInit(); });
    goToLineBg = goToLineBgObj ? goToLineBgObj->getComponent<engine::Image>() : nullptr;
    if (!goToLineBg) missing("the image of the fade overlay (goToLineBgObj)");
    if (exit) exit->addListener([this] { exitClick(); });
    if (exitLine) exitLine->addListener([this] { exitClick(); });
}

void Control_angar::update() {
    const float dt = engine().time().deltaTime();

    // A restarted run skips the depot: the screen starts black at the depot exit and clears on the line.
    if (restartPending_ > 0) {
        lineIndex = restartPending_;
        restartPending_ = 0;
        goToLineBgObj->setActive(true);
        fadeTo(*goToLineBg, 1.0f);
        counter_lineBg = 1.0f;
    }

    // Line panel fade-in.
    if (canChangePanelColor) {
        engine::GameObject* panelObject = ownChild(angar::kLinePanel);
        panelObject->setActive(true);
        panel = panelObject->getComponent<engine::Image>();
        if (panel->color.a <= 1.0f) {
            fadeTo(*panel, panel->color.a + 0.97f * dt);
            if (clickSoundSource) {
                clickSoundSource->volume -= 0.4f * dt;
                if (clickSoundSource->volume <= 0.32f) clickSoundSource->volume = 0.32f;
            }
        }
        if (panel->color.a >= 0.7f) {
            fadeTo(*panel, 0.7f);
            canChangePanelColor = false;
        }
    }

    // Line panel fade-out.
    if (canHidePanelRoute) {
        engine::GameObject* panelObject = ownChild(angar::kLinePanel);
        if (!panel) panel = panelObject->getComponent<engine::Image>();
        panelObject->child(angar::kLineList)->setActive(false);
        panelObject->child(angar::kRouteControls)->setActive(false);
        fadeTo(*panel, panel->color.a - 0.97f * dt);
        if (clickSoundSource) {
            clickSoundSource->volume += 0.5f * dt;
            if (clickSoundSource->volume >= 0.617f) clickSoundSource->volume = 0.617f;
        }
        if (panel->color.a <= 0.1f) {
            fadeTo(*panel, 0.0f);
            canHidePanelRoute = false;
            panelObject->setActive(false);
        }
    }

    // Fade to the line.
    if (canStartShowLineBg) {
        goToLineBgObj->setActive(true);
        fadeTo(*goToLineBg, goToLineBg->color.a + 0.7f * dt);
        if (clickSoundSource) {
            clickSoundSource->volume -= 0.7f * dt;
            if (clickSoundSource->volume <= 0.0f) clickSoundSource->volume = 0.0f;
        }
        if (goToLineBg->color.a >= 1.0f) {
            fadeTo(*goToLineBg, 1.0f);
            counter_lineBg += dt;
        }
    }

    // One second of full black: place the train, then clear the screen again.
    if (counter_lineBg >= 1.0f) {
        if (goToLineBg->color.a >= 1.0f) goToLine();
        canStartShowLineBg = false;
        fadeTo(*goToLineBg, goToLineBg->color.a - 0.7f * dt);
        if (goToLineBg->color.a <= 0.0f) {
            fadeTo(*goToLineBg, 0.0f);
            goToLineBgObj->setActive(false);
            counter_lineBg = 0.0f;
        }
    }
}

Control_angar::TrainCameras Control_angar::camerasOf(const std::string& train) const {
    const auto i = carouselIndexOf(train);
    if (!i) return {};
    const TrainCameraFields& f = kTrainCameraFields[static_cast<size_t>(*i)];
    return {this->*f.cab, this->*f.salon};
}

engine::GameObject* Control_angar::ownChild(size_t index) const {
    return gameObject().child(index);
}

void Control_angar::missing(const std::string& what) const {
    throw std::logic_error("general/depot: Control_angar: missing " + what + " (relative to " + gameObject().path() +
                           ")");
}

engine::Button& Control_angar::routeButton(size_t index, const char* what) const {
    engine::GameObject* panelObject = ownChild(angar::kLinePanel);
    engine::GameObject* route = panelObject ? panelObject->child(angar::kRouteControls) : nullptr;
    engine::GameObject* o = route ? route->child(index) : nullptr;
    auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    if (!b) missing(what);
    return *b;
}

void Control_angar::playClick() {
    if (clickSoundSource && clickBtnSound) clickSoundSource->playOneShot(clickBtnSound);
}

void Control_angar::restoreArrows() {
    const int index = trains_select ? trains_select->current_index : 0;
    setShown(prevBtn, index > 0);
    setShown(nxtBtn, index < kTrainCount - 1);
}

void Control_angar::cabCam() {
    enterInsideView(true);
}
void Control_angar::cabCamToAngar() {
    leaveInsideView(true);
}
void Control_angar::indoorCam() {
    enterInsideView(false);
}
void Control_angar::indoorCamToAngar() {
    leaveInsideView(false);
}

// The cab and the saloon view mirror each other: entering one shows its way back and the other
// view's control, so the player can go from one straight to the other.
void Control_angar::enterInsideView(bool cab) {
    playClick();
    setShown(nxtBtn, false);
    setShown(prevBtn, false);
    if (selector_btn) selector_btn->gameObject().setActive(false);
    setShown(ownChild(cab ? angar::kCabViewControl : angar::kSalonViewControl), false);
    setShown(ownChild(cab ? angar::kCabBack : angar::kSalonBack), true);
    setShown(ownChild(cab ? angar::kSalonViewControl : angar::kCabViewControl), true);
    setShown(ownChild(cab ? angar::kSalonBack : angar::kCabBack), false);
    const TrainCameras cams = camerasOf(currentTrain);
    engine::GameObject* entered = cab ? cams.cab : cams.salon;
    engine::GameObject* other = cab ? cams.salon : cams.cab;
    setShown(entered, true);
    setShown(other, false);
    setDragLook(entered, true);
    setDragLook(other, false);
}

void Control_angar::leaveInsideView(bool cab) {
    if (selector_btn) selector_btn->gameObject().setActive(true);
    playClick();
    restoreArrows();
    setShown(ownChild(cab ? angar::kCabViewControl : angar::kSalonViewControl), true);
    setShown(ownChild(cab ? angar::kCabBack : angar::kSalonBack), false);
    const TrainCameras cams = camerasOf(currentTrain);
    engine::GameObject* left = cab ? cams.cab : cams.salon;
    setShown(left, false);
    setDragLook(left, false);
}

void Control_angar::selectorClick() {
    playClick();
    // The newer fade takes over, so the two never run against each other.
    canHidePanelRoute = false;
    canChangePanelColor = true;
    if (raitingImg) raitingImg->setEnabled(false);
    setShown(nxtBtn, false);
    setShown(prevBtn, false);
    setShown(ownChild(angar::kCabViewControl), false);
    setShown(ownChild(angar::kSalonViewControl), false);
    engine::GameObject* panelObject = ownChild(angar::kLinePanel);
    panelObject->child(angar::kLineList)->setActive(true);
    panelObject->child(angar::kRouteControls)->setActive(true);
    setShown(ownChild(angar::kTopBar)->child(angar::kLineHeading), true);
    setShown(scroll_viewPort, false);
}

void Control_angar::backToTrainSelect() {
    playClick();
    canChangePanelColor = false;
    canHidePanelRoute = true;
    if (raitingImg) raitingImg->setEnabled(true);
    restoreArrows();
    setShown(ownChild(angar::kCabViewControl), true);
    setShown(ownChild(angar::kSalonViewControl), true);
    setShown(ownChild(angar::kTopBar)->child(angar::kLineHeading), false);
    setShown(scroll_viewPort, true);
}

engine::Image* Control_angar::lineEntryImage(int line) const {
    engine::GameObject* panelObject = ownChild(angar::kLinePanel);
    engine::GameObject* list = panelObject ? panelObject->child(angar::kLineList) : nullptr;
    engine::GameObject* viewport = list ? list->child(0) : nullptr;
    engine::GameObject* items = viewport ? viewport->child(0) : nullptr;
    engine::GameObject* entry = items ? items->child(static_cast<size_t>(line)) : nullptr;
    return entry ? entry->getComponent<engine::Image>() : nullptr;
}

void Control_angar::levelClick(int line) {
    lineIndex = line;
    deselectAllLines();
    playClick();
    if (engine::Image* img = lineEntryImage(line)) img->color.a = 1.0f;
    if (goRoadButton) goRoadButton->interactable = true;
}

void Control_angar::firstLevelClick() {
    levelClick(1);
}
void Control_angar::secondLevelClick() {
    levelClick(2);
}
void Control_angar::thirdLevelClick() {
    levelClick(3);
}
void Control_angar::fourLevelClick() {
    levelClick(4);
}
void Control_angar::fiveLevelClick() {
    levelClick(5);
}

void Control_angar::deselectAllLines() {
    for (int line = 1; line <= kLineCount; ++line)
        if (engine::Image* img = lineEntryImage(line)) img->color.a = 0.0f;
}

void Control_angar::showLineBgInit() {
    // The fade to the line runs once: a press while the screen goes black or clears again, or once
    // the train stands on the line, would fade over the run and place another train's cars.
    if (canStartShowLineBg || counter_lineBg > 0.0f || onLine_) return;
    canStartShowLineBg = true;
}

void Control_angar::exitClick() {
    playClick();
    setShown(exit_menu, true);
}

void Control_angar::hideAllUI() {
    for (size_t i = 0; i < angar::kDepotInterfaceCount; ++i) setShown(ownChild(i), false);
}

void Control_angar::goToLine() {
    auto& scenes = engine().scenes();
    engine::GameObject* depo = scenes.findObject("depo");
    engine::GameObject* headCar = scenes.findObject("start_position_head_car");
    engine::GameObject* car = scenes.findObject("start_position_car");
    engine::GameObject* head = scenes.findObject("start_position_head");

    if (const Placement* p = placementOf(currentTrain)) {
        rotation = engine::eulerDegrees(p->rotation);
        headCar->setLocalPosition({0.0f, -p->b, 0.0f});
        car->setLocalPosition({-p->c, -p->b, 0.0f});

        depo->child(static_cast<size_t>(p->k))->setParent(headCar, true);
        engine::GameObject* first = headCar->child(0);
        first->setLocalPosition(p->headPosition);
        first->setLocalRotation(p->headRotation ? engine::eulerDegrees(*p->headRotation) : rotation);

        // The second car has moved up into the head car's place among the children of "depo".
        depo->child(static_cast<size_t>(p->k))->setParent(car, true);
        engine::GameObject* second = car->child(0);
        second->setLocalPosition(p->secondPosition);
        second->setLocalRotation(p->secondRotation ? engine::eulerDegrees(*p->secondRotation) : rotation);

        depo->setActive(false);
        hideAllUI();
        setShown(ownChild(angar::kRunInterface), true);
        head->child(2)->setLocalPosition({p->x, 0.0f, 0.0f});
        // A look around the depot's inside views stays in the depot: the run's views face as built.
        const TrainCameras cams = camerasOf(currentTrain);
        straightenLook(cams.cab);
        straightenLook(cams.salon);
        setShown(cams.cab, true);
    }

    onLine_ = true;
    setShown(informatorBtn, true);
    if (trainControlScript) trainControlScript->setEnabled(true);
    if (directLight) directLight->setEnabled(false);
    scene().environment().ambientColor = engine::Color(0.6f, 0.5f, 0.2f, 1.0f);
    setShown(ownChild(angar::kRunCaption), true);
    setShown(ownChild(angar::kRunTrainIcon), true);
    if (lSounsScript) lSounsScript->setEnabled(true);
    setShown(camSetup, true);
}

}  // namespace game
