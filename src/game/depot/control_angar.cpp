// The depot stage: inside views, line panel, fades, placing the train and switching the run on.
#include "game/depot/control_angar.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/image.h"
#include "game/depot/control_angar_children.h"
#include "game/depot/scroll_port.h"
#include "game/depot/trains_rotator.h"
#include "game/shared/stored_quality.h"
#include "game/shared/train_id.h"

namespace game {

namespace {

// Fading an image sets it to black with the new alpha.
void fadeTo(engine::Image& image, float alpha) {
    image.color = engine::Color(0, 0, 0, alpha);
}

// The inside views turn by dragging where the scene gives them a drag look.
void setDragLook(engine::GameObject* o, bool enabled) {
    if (auto* look = o->getComponent<engine::DragLook>()) look->setEnabled(enabled);
}

// Turns a view back as it was built and lets go of it.
void straightenLook(engine::GameObject* o) {
    if (auto* look = o->getComponent<engine::DragLook>()) {
        look->resetLook();
        look->setEnabled(false);
    }
}

// The depot model's drag look, which the hall's drag area and the carousel turn: a scene without it is
// not wired, and the asking component's step ends naming what it missed.
engine::DragLook& depotLook(const engine::Component& asking) {
    engine::GameObject* depo = asking.engine().scenes().findObject("depo");
    if (!depo) throw engine::MissingLinks(asking, {"object \"depo\" (the depot model)"});
    auto* look = depo->getComponent<engine::DragLook>();
    if (!look) throw engine::MissingLinks(asking, {"the drag look of \"depo\""});
    return *look;
}

}  // namespace

const Control_angar::Placement* Control_angar::placementOf(std::string_view train) {
    const TrainInfo* t = trainInfo(train);
    return t ? &t->placement : nullptr;
}

void Control_angar::cmeraActive(const engine::Component& asking, bool toActivate) {
    depotLook(asking).setEnabled(toActivate);
}

void Control_angar::straightenDepot(const engine::Component& asking) {
    depotLook(asking).resetLook();
}

void Control_angar::start() {
    engine().app().setKeepScreenAwake(true);
    // Taken when the new depot starts: the old one still runs its last frame after the click.
    restartPending_ = restartLine;
    restartLine = 0;
    requireLinks({{"selector_btn", selector_btn},
                  {"salon_cam", salon_cam},
                  {"cab_cam", cab_cam},
                  {"cabToAngar", cabToAngar},
                  {"salonToAngar", salonToAngar},
                  {"exit", exit},
                  {"exitLine", exitLine},
                  {"nxtBtn", nxtBtn},
                  {"prevBtn", prevBtn},
                  {"goToLineBgObj", goToLineBgObj},
                  {"camSetup", camSetup},
                  {"raitingImg", raitingImg},
                  {"clickBtnSound", clickBtnSound},
                  {"trainControlScript", trainControlScript},
                  {"scroll_viewPort", scroll_viewPort},
                  {"exit_menu", exit_menu},
                  {"informatorBtn", informatorBtn},
                  {"lSounsScript", lSounsScript},
                  {"directLight", directLight},
                  {"trains_select", trains_select}});
    for (const TrainInfo& t : kTrains) {
        const TrainCameras cams = camerasOf(std::string(t.id));
        require(cams.cab, "the cab camera of " + std::string(t.id) + " (kTrainCameraFields)");
        require(cams.salon, "the saloon camera of " + std::string(t.id) + " (kTrainCameraFields)");
    }
    // What the handlers below address by its place, found before any is bound.
    clickSoundSource = &require(gameObject().getComponent<engine::AudioSource>(), "clickSoundSource (its own source)");
    panel = &require(ownChild(angar::kLinePanel).getComponent<engine::Image>(), "panel (the image of the line panel)");
    goToLineBg = &require(goToLineBgObj->getComponent<engine::Image>(), "goToLineBg (the image of goToLineBgObj)");
    engine::Button& back = routeButton(angar::kPanelBack);
    goRoadButton = &routeButton(angar::kGoButton);
    std::array<engine::Button*, kLineCount> lineButtons{};
    for (int line = 1; line <= kLineCount; ++line)
        lineButtons[static_cast<size_t>(line - 1)] =
            &require(lineEntryImage(line).gameObject().getComponent<engine::Button>(), "the button of a line entry");
    requireChild(ownChild(angar::kTopBar), angar::kLineHeading);
    for (size_t i = 0; i < angar::kDepotInterfaceCount; ++i) ownChild(i);

    cab_cam->addListener([this] { cabCam(); });
    cabToAngar->addListener([this] { cabCamToAngar(); });
    salon_cam->addListener([this] { indoorCam(); });
    salonToAngar->addListener([this] { indoorCamToAngar(); });
    selector_btn->addListener([this] { selectorClick(); });
    for (size_t i = 0; i < lineButtons.size(); ++i)
        lineButtons[i]->addListener([this, h = kLevelClicks[i]] { (this->*h)(); });
    back.addListener([this] { backToTrainSelect(); });

    auto& settings = engine().settings();
    challengeLevel = storedChallengeLevel(settings);
    engine().quality().setLevel(storedQual(settings), true);
    engine().quality().realtimeReflectionProbes = settings.getInt("reflections", 0) == 1;

    goRoadButton->addListener([this] { showLineBgInit(); });
    exit->addListener([this] { exitClick(); });
    exitLine->addListener([this] { exitClick(); });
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
        ownChild(angar::kLinePanel).setActive(true);
        if (panel->color.a <= 1.0f) {
            fadeTo(*panel, panel->color.a + 0.97f * dt);
            clickSoundSource->volume -= 0.4f * dt;
            if (clickSoundSource->volume <= 0.32f) clickSoundSource->volume = 0.32f;
        }
        if (panel->color.a >= 0.7f) {
            fadeTo(*panel, 0.7f);
            canChangePanelColor = false;
        }
    }

    // Line panel fade-out.
    if (canHidePanelRoute) {
        engine::GameObject& panelObject = ownChild(angar::kLinePanel);
        requireChild(panelObject, angar::kLineList).setActive(false);
        requireChild(panelObject, angar::kRouteControls).setActive(false);
        fadeTo(*panel, panel->color.a - 0.97f * dt);
        clickSoundSource->volume += 0.5f * dt;
        if (clickSoundSource->volume >= 0.617f) clickSoundSource->volume = 0.617f;
        if (panel->color.a <= 0.1f) {
            fadeTo(*panel, 0.0f);
            canHidePanelRoute = false;
            panelObject.setActive(false);
        }
    }

    // Fade to the line.
    if (canStartShowLineBg) {
        goToLineBgObj->setActive(true);
        fadeTo(*goToLineBg, goToLineBg->color.a + 0.7f * dt);
        clickSoundSource->volume -= 0.7f * dt;
        if (clickSoundSource->volume <= 0.0f) clickSoundSource->volume = 0.0f;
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

Control_angar::TrainCameras Control_angar::selectedCameras() const {
    const TrainInfo& train = require(trainInfo(currentTrain), "the selected train's row of the train table");
    return camerasOf(std::string(train.id));
}

Control_angar::TrainCameras Control_angar::camerasOf(const std::string& train) const {
    // The carousel index picks the row of kTrainCameraFields, so both must keep the trains in the
    // same order. A train without an index gets a pair of null cameras, which setShown and
    // setDragLook ignore.
    const auto i = carouselIndexOf(train);
    if (!i) return {};
    const TrainCameraFields& f = kTrainCameraFields[static_cast<size_t>(*i)];
    return {this->*f.cab, this->*f.salon};
}

engine::GameObject& Control_angar::ownChild(size_t index) const {
    return requireChild(gameObject(), index);
}

engine::Button& Control_angar::routeButton(size_t index) const {
    engine::GameObject& route = requireChild(ownChild(angar::kLinePanel), angar::kRouteControls);
    return require(requireChild(route, index).getComponent<engine::Button>(), "a button of the line panel");
}

void Control_angar::playClick() {
    clickSoundSource->playOneShot(clickBtnSound);
}

void Control_angar::restoreArrows() {
    const int index = trains_select->current_index;
    prevBtn->setActive(index > 0);
    nxtBtn->setActive(index < kTrainCount - 1);
}

void Control_angar::setHallTurn(bool on) {
    require(scroll_viewPort->getComponent<scroll_port>(), "the drag area's scroll_port (scroll_viewPort)")
        .setEnabled(on);
    if (!on) cmeraActive(*this, false);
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
    const TrainCameras cams = selectedCameras();
    playClick();
    nxtBtn->setActive(false);
    prevBtn->setActive(false);
    selector_btn->gameObject().setActive(false);
    ownChild(cab ? angar::kCabViewControl : angar::kSalonViewControl).setActive(false);
    ownChild(cab ? angar::kCabBack : angar::kSalonBack).setActive(true);
    ownChild(cab ? angar::kSalonViewControl : angar::kCabViewControl).setActive(true);
    ownChild(cab ? angar::kSalonBack : angar::kCabBack).setActive(false);
    engine::GameObject* entered = cab ? cams.cab : cams.salon;
    engine::GameObject* other = cab ? cams.salon : cams.cab;
    entered->setActive(true);
    other->setActive(false);
    setDragLook(entered, true);
    setDragLook(other, false);
    // A drag inside turns the view, not the hall around it.
    setHallTurn(false);
}

void Control_angar::leaveInsideView(bool cab) {
    const TrainCameras cams = selectedCameras();
    selector_btn->gameObject().setActive(true);
    playClick();
    restoreArrows();
    ownChild(cab ? angar::kCabViewControl : angar::kSalonViewControl).setActive(true);
    ownChild(cab ? angar::kCabBack : angar::kSalonBack).setActive(false);
    engine::GameObject* left = cab ? cams.cab : cams.salon;
    left->setActive(false);
    setDragLook(left, false);
    setHallTurn(true);
}

void Control_angar::selectorClick() {
    playClick();
    // The newer fade takes over, so the two never run against each other.
    canHidePanelRoute = false;
    canChangePanelColor = true;
    raitingImg->setEnabled(false);
    nxtBtn->setActive(false);
    prevBtn->setActive(false);
    ownChild(angar::kCabViewControl).setActive(false);
    ownChild(angar::kSalonViewControl).setActive(false);
    engine::GameObject& panelObject = ownChild(angar::kLinePanel);
    requireChild(panelObject, angar::kLineList).setActive(true);
    requireChild(panelObject, angar::kRouteControls).setActive(true);
    requireChild(ownChild(angar::kTopBar), angar::kLineHeading).setActive(true);
    scroll_viewPort->setActive(false);
}

void Control_angar::backToTrainSelect() {
    playClick();
    canChangePanelColor = false;
    canHidePanelRoute = true;
    raitingImg->setEnabled(true);
    restoreArrows();
    ownChild(angar::kCabViewControl).setActive(true);
    ownChild(angar::kSalonViewControl).setActive(true);
    requireChild(ownChild(angar::kTopBar), angar::kLineHeading).setActive(false);
    scroll_viewPort->setActive(true);
}

engine::Image& Control_angar::lineEntryImage(int line) const {
    engine::GameObject& list = requireChild(ownChild(angar::kLinePanel), angar::kLineList);
    engine::GameObject& items = requireChild(requireChild(list, 0), 0);
    return require(requireChild(items, static_cast<size_t>(line)).getComponent<engine::Image>(),
                   "the image of a line entry");
}

void Control_angar::levelClick(int line) {
    lineIndex = line;
    deselectAllLines();
    playClick();
    lineEntryImage(line).color.a = 1.0f;
    goRoadButton->interactable = true;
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
    for (int line = 1; line <= kLineCount; ++line) lineEntryImage(line).color.a = 0.0f;
}

void Control_angar::showLineBgInit() {
    // The fade to the line runs once: a press while the screen goes black or clears again, or once
    // the train stands on the line, would fade over the run and place another train's cars.
    if (canStartShowLineBg || counter_lineBg > 0.0f || onLine_) return;
    // Nothing moves yet; update() darkens the screen and calls goToLine later, using the
    // currentTrain of that moment.
    canStartShowLineBg = true;
}

void Control_angar::exitClick() {
    playClick();
    exit_menu->setActive(true);
}

void Control_angar::hideAllUI() {
    for (size_t i = 0; i < angar::kDepotInterfaceCount; ++i) ownChild(i).setActive(false);
}

void Control_angar::goToLine() {
    // An identifier that is none of the table's places no train; the run is switched on all the same.
    if (const Placement* p = placementOf(currentTrain)) placeTrain(*p);

    onLine_ = true;
    onLineFrame_ = engine().time().frameCount();
    informatorBtn->setActive(true);
    trainControlScript->setEnabled(true);
    directLight->setEnabled(false);
    scene().environment().ambientColor = engine::Color(0.6f, 0.5f, 0.2f, 1.0f);
    ownChild(angar::kRunCaption).setActive(true);
    ownChild(angar::kRunTrainIcon).setActive(true);
    lSounsScript->setEnabled(true);
    camSetup->setActive(true);
}

void Control_angar::placeTrain(const Placement& p) {
    // Everything the placing moves, found first: a scene without one of them changes nothing.
    engine::GameObject& depo = requireObject("depo");
    engine::GameObject& headCar = requireObject("start_position_head_car");
    engine::GameObject& car = requireObject("start_position_car");
    engine::GameObject& frontMarker = requireChild(requireObject("start_position_head"), 2);
    engine::GameObject& firstModel = requireChild(depo, static_cast<size_t>(p.k));
    engine::GameObject& secondModel = requireChild(depo, static_cast<size_t>(p.k) + 1);
    const TrainCameras cams = selectedCameras();

    rotation = engine::eulerDegrees(p.rotation);
    headCar.setLocalPosition({0.0f, -p.b, 0.0f});
    car.setLocalPosition({-p.c, -p.b, 0.0f});

    firstModel.setParent(&headCar, true);
    engine::GameObject& first = requireChild(headCar, 0);
    first.setLocalPosition(p.headPosition);
    first.setLocalRotation(p.headRotation ? engine::eulerDegrees(*p.headRotation) : rotation);

    // The second car had moved up into the head car's place among the children of "depo".
    secondModel.setParent(&car, true);
    engine::GameObject& second = requireChild(car, 0);
    second.setLocalPosition(p.secondPosition);
    second.setLocalRotation(p.secondRotation ? engine::eulerDegrees(*p.secondRotation) : rotation);

    depo.setActive(false);
    hideAllUI();
    ownChild(angar::kRunInterface).setActive(true);
    frontMarker.setLocalPosition({p.x, 0.0f, 0.0f});
    // A look around the depot's inside views stays in the depot: the run's views face as built.
    straightenLook(cams.cab);
    straightenLook(cams.salon);
    cams.cab->setActive(true);
}

}  // namespace game
