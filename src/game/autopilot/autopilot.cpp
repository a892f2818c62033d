// The autopilot: drives a run through the cab's own controls, reading only what the screen shows.
#include "game/autopilot/autopilot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/driving/vigilance_device.h"
#include "game/driving/way_builder.h"
#include "game/shared/line_table.h"
#include "game/shared/metre.h"
#include "game/shared/train_table.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_template.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {
constexpr std::array<const char*, 7> kPositions = {"T3", "T2", "T1", "N", "X1", "X2", "X3"};
// A stale warning shortly after its zone is behind the train is not a new warning.
constexpr float kStaleWarning = 15.0f;
// The green band of the stop indicator and the fill per unit run.
constexpr float kBandTo = 0.56f;
constexpr float kFillPerUnit = 0.02f;
constexpr float kIndicatorZone = 35.0f;
// Longer than a passenger exchange takes, should its end be missed while the door button is hidden.
constexpr float kLongestExchange = 20.0f;
// Standing in the band this long with the doors shut and the door button held back, the stop is over:
// the doors were closed after the exchange (a fresh stop releases the button at once).
constexpr float kStopOverAfter = 1.0f;
constexpr int kStationLimit = 50;

// Whether any of a UI element is inside the screen it is drawn on. The pass-through hint slides back
// by a share of the way each frame, so at a low frame rate it ends short of its rest place; it is
// still out of sight there, and only what the player can see counts.
bool onScreen(const engine::GameObject& element) {
    const auto* rt = element.getComponent<engine::RectTransform>();
    if (!rt || !element.activeInHierarchy()) return false;
    const engine::Rect r = rt->rect();
    const engine::Rect screen = rt->parentRect();
    return r.x < screen.x + screen.width && r.x + r.width > screen.x && r.y < screen.y + screen.height &&
           r.y + r.height > screen.y;
}

float kmhToUnits(float kmh, const std::string& train) {
    return kmh * autopilot::unitsPer100(train) / 100.0f;
}
}  // namespace

float autopilot::unitsPer100(const std::string& train) {
    const TrainInfo* t = trainInfo(train);
    return t ? t->unitsPer100 : kTrains[0].unitsPer100;
}

bool autopilot::leadingNumber(const std::string& text, float& out) {
    size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '-') ++i;
    if (i == text.size()) return false;
    char* end = nullptr;
    const float value = std::strtof(text.c_str() + i, &end);
    if (end == text.c_str() + i) return false;
    out = value;
    return true;
}

int autopilot::positionIndex(const std::string& shown) {
    for (size_t i = 0; i < kPositions.size(); ++i)
        if (shown == kPositions[i]) return static_cast<int>(i);
    return -1;
}

int autopilot::positionFor(float wantedRate) {
    return driving_style::positionFor(wantedRate);
}

void autopilot::start() {
    hub_ = TextTranslationHub::find(engine());
}

void autopilot::update() {
    clickedThisFrame_ = false;
    if (engine().input().actionPressed(toggleAction)) {
        driving = !driving;
        // Whatever the player did meanwhile, the next hand-over reads the run afresh.
        if (!driving && phase_ != Phase::Finished) phase_ = Phase::Idle;
    }
    if (drivingSign && drivingSign->activeSelf() != driving) drivingSign->setActive(driving);
    // A paused run, or one held behind the exit menu, waits with the driver: a press now would land
    // on the menu over the cab.
    if (!driving || engine().time().paused()) return;
    if (phase_ == Phase::Idle) {
        // A driver who takes over knows the train and the line that were chosen.
        if (train.empty()) train = Control_angar::currentTrain;
        if (stations == 0)
            if (auto* depot = engine().scenes().findObjectOfType<Control_angar>(true))
                if (const LineInfo* line = lineInfo(depot->lineIndex)) stations = line->stationCount();
        takeOver();
    }
    if (!hub_) hub_ = TextTranslationHub::find(engine());
    // The vigilance device asks: that answer comes before anything else.
    if (vigilanceLamp && vigilanceLamp->color == vigilance_device::kAsking && press(vigilanceButton))
        ++vigilanceAnswers_;
    drive(engine().time().deltaTime());
}

void autopilot::takeOver() {
    phase_ = Phase::Preparing;
    lastLimit_ = limitText ? limitText->text : std::string();
    pendingLimit_ = 0;
    sinceZoneLeft_ = 1000.0f;
    float limit = 0.0f;
    inStation_ = leadingNumber(lastLimit_, limit) && static_cast<int>(limit) == kStationLimit;
    passThrough_ = false;
    stationDone_ = false;
    runInStation_ = 0.0f;
    heldShut_ = 0.0f;
    exchangeFor_ = 0.0f;
    whereInStationUnknown_ = inStation_;
    stationsSeen_ = stationsBehind();
}

int32_t autopilot::stationsBehind() const {
    // A driver handed the train mid-line knows how far along the line it is: the stations whose stop
    // marker lies behind, as the announcements count them, and the one it stands in before its marker.
    // It may have driven none of them itself, or left some to the player since it last drove.
    auto* line = engine().scenes().findObjectOfType<way_builder>(true);
    auto* stop = engine().scenes().findObjectOfType<stop_ctrl_and_ppl>(true);
    if (!line || !stop) return stationsSeen_ + (inStation_ ? 1 : 0);
    const bool beforeMarker = stop->trainFrontRadar->position().x < stop->stopMarker->position().x;
    return line->specialStationIndex + (inStation_ && beforeMarker ? 1 : 0);
}

bool autopilot::usable(engine::Button* button) const {
    return button && button->interactable && button->enabled() && button->gameObject().activeInHierarchy();
}

bool autopilot::pressObject(engine::GameObject* object) {
    if (!object || clickedThisFrame_) return false;
    const auto& app = engine().app();
    const engine::Vec2 at = engine::UiEvents::screenCenterOf(*object, app.screenWidth(), app.screenHeight());
    engine().ui().pointerDown(at);
    engine().ui().pointerUp(at);
    clickedThisFrame_ = true;
    return true;
}

bool autopilot::press(engine::Button* button) {
    if (!usable(button)) return false;
    return pressObject(&button->gameObject());
}

bool autopilot::inCabView() const {
    return !cabViewIndicator || cabViewIndicator->color == trainSystemsControl::kBlue;
}

bool autopilot::doorsOpen() const {
    return doorsIndicator && doorsIndicator->color == trainSystemsControl::kGreen;
}

bool autopilot::handleGreen() const {
    return stopHandle && stopHandle->color.g > 0.5f && stopHandle->color.r < 0.5f;
}

const std::string* autopilot::watchedText(const char* textId) {
    if (!hub_) return nullptr;
    if (watchedIn_ != hub_) {
        watched_.clear();
        watchedIn_ = hub_;
    }
    auto known = std::find_if(watched_.begin(), watched_.end(), [&](const auto& w) { return w.first == textId; });
    if (known == watched_.end()) {
        try {
            known = watched_.insert(watched_.end(), {textId, hubText(engine(), hub_, textId)});
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return &known->second;
}

bool autopilot::showing(const char* textId) {
    if (!infoPanel || !infoMessage || !infoPanel->activeInHierarchy()) return false;
    const std::string* text = watchedText(textId);
    return text && infoMessage->text == *text;
}

bool autopilot::departureDue() {
    const std::string* countdown = dueState ? watchedText("@due_departs_in") : nullptr;
    return !countdown || !matchesTemplate(dueState->text, *countdown);
}

bool autopilot::read(const engine::Text* shown, Reading& kept, float& out) {
    if (!shown) return false;
    if (shown->text != kept.text) {
        kept.text = shown->text;
        kept.found = leadingNumber(kept.text, kept.value);
    }
    if (kept.found) out = kept.value;
    return kept.found;
}

float autopilot::shownSpeed() {
    float kmh = 0.0f;
    if (!read(speedText, speedReading_, kmh)) return 0.0f;
    return kmhToUnits(kmh, train);
}

void autopilot::drive(float dt) {
    if (resultWindow && resultWindow->activeInHierarchy()) {
        phase_ = Phase::Finished;
        return;
    }
    const float v = shownSpeed();

    // The controller, the door button and the stop indicator are the cab's: from the saloon or the
    // station view the driver goes back to the cab when a stop is coming, when the passengers are done
    // (the station view hides the door button) or when it has to move the controller.
    if (phase_ == Phase::Exchange)
        exchangeFor_ += dt;
    else
        exchangeFor_ = 0.0f;
    const bool stopAhead = inStation_ && !stationDone_ && !passThrough_ && phase_ != Phase::Exchange;
    const bool exchangeOver =
        phase_ == Phase::Exchange && (showing("@msg_nxt_station") || exchangeFor_ > kLongestExchange);
    const bool controllerGone =
        phase_ != Phase::Preparing && phase_ != Phase::Exchange && !usable(controllerUp) && !usable(controllerDown);
    if (!inCabView() && (stopAhead || exchangeOver || controllerGone) && press(cabViewButton)) return;

    switch (phase_) {
        case Phase::Preparing:
            if (startButton && startButton->activeInHierarchy()) {
                press(startButton->getComponent<engine::Button>());
                return;
            }
            // The cab's controls, the door indicator and the stop indicator are read from the cab view.
            if (!inCabView()) {
                press(cabViewButton);
                return;
            }
            // Handed over at a platform with the doors open: the exchange runs or is over.
            if (doorsOpen()) {
                phase_ = Phase::Exchange;
                return;
            }
            if (usable(controllerUp) || usable(controllerDown)) phase_ = Phase::Running;
            return;
        case Phase::Exchange:
            // The door button comes back when the passengers are done: close the doors when the
            // timetable says the train may leave.
            if (usable(doorsButton) && departureDue() && press(doorsButton)) {
                phase_ = Phase::Closing;
                stationDone_ = true;
                ++stopsMade_;
            }
            return;
        case Phase::Closing:
            if (usable(controllerUp) || usable(controllerDown)) phase_ = Phase::Running;
            return;
        default:
            break;
    }

    const bool windowShown = stopWindow && stopWindow->activeInHierarchy();
    // Standing in the band: the door button is released; open the doors.
    if (inStation_ && windowShown && !stationDone_ && v <= 0.0f && usable(doorsButton)) {
        if (press(doorsButton)) phase_ = Phase::Exchange;
        return;
    }
    // Standing in the band with the doors shut and the button held back: they were closed after the
    // exchange, so this stop is over.
    const bool doorsShown = doorsButton && doorsButton->gameObject().activeInHierarchy();
    if (inStation_ && windowShown && !stationDone_ && v <= 0.0f && handleGreen() && doorsShown && !doorsOpen() &&
        !usable(doorsButton)) {
        heldShut_ += dt;
        if (heldShut_ >= kStopOverAfter) stationDone_ = true;
    } else {
        heldShut_ = 0.0f;
    }

    steerTowards(driving_style::positionToward(targetSpeed(v, dt), v));
    phase_ = (inStation_ && !stationDone_ && !passThrough_) ? Phase::Stopping : Phase::Running;
}

void autopilot::watchStations(float limit, float v, float dt) {
    // A station begins where its 50 does; it ends when the limit changes again.
    const bool station = static_cast<int>(limit) == kStationLimit;
    if (station && !inStation_) {
        inStation_ = true;
        passThrough_ = false;
        stationDone_ = false;
        whereInStationUnknown_ = false;
        runInStation_ = 0.0f;
        ++stationsSeen_;
    } else if (!station && inStation_) {
        inStation_ = false;
        whereInStationUnknown_ = false;
    }
    if (!inStation_) return;
    runInStation_ += v * dt;
    // Where the hint slides in, the train runs through.
    if (hintPanel && onScreen(*hintPanel)) passThrough_ = true;
    // Run past the band: this stop is lost, drive on.
    if (stopWindow && stopWindow->activeInHierarchy() && stopIndicator && stopIndicator->value() > kBandTo + 0.005f)
        stationDone_ = true;
}

float autopilot::targetSpeed(float v, float dt) {
    // The limit as shown, and the stations passed (each one's 50 zone begins once).
    float limit = 90.0f;
    static const std::string kNone;
    const std::string& shownLimit = limitText ? limitText->text : kNone;
    read(limitText, limitReading_, limit);
    if (shownLimit != lastLimit_) {
        float before = 0.0f;
        if (leadingNumber(lastLimit_, before) && before < limit) {
            zoneLeftLimit_ = static_cast<int>(before);
            sinceZoneLeft_ = 0.0f;
        }
        lastLimit_ = shownLimit;
    }
    sinceZoneLeft_ += dt;
    watchStations(limit, v, dt);

    // Warnings of a lower limit ahead.
    auto warned = [&](const char* id, int lower) {
        if (limit > static_cast<float>(lower) && showing(id) &&
            !(zoneLeftLimit_ == lower && sinceZoneLeft_ < kStaleWarning))
            pendingLimit_ = pendingLimit_ == 0 ? lower : std::min(pendingLimit_, lower);
    };
    warned("@spd_warning_50", 50);
    warned("@spd_warning_35", 35);
    if (pendingLimit_ != 0 && limit <= static_cast<float>(pendingLimit_)) pendingLimit_ = 0;

    float capKmh = std::min(cruiseSpeed, limit - limitMargin);
    if (pendingLimit_ != 0) capKmh = std::min(capKmh, static_cast<float>(pendingLimit_) - limitMargin);
    if (stations > 0 && stationsSeen_ >= stations) capKmh = std::min(capKmh, endSpeed);
    float wanted = kmhToUnits(std::max(capKmh, 0.0f), train);

    // Stopping in the green band: reckoned from the station's start, then read off the indicator.
    if (inStation_ && !stationDone_ && !passThrough_) {
        const bool indicated =
            stopWindow && stopWindow->activeInHierarchy() && stopIndicator && stopIndicator->value() > 0.0f;
        if (indicated) {
            whereInStationUnknown_ = false;
            const float d = (kIndicatorZone - kStopPoint) - stopIndicator->value() / kFillPerUnit;
            wanted = std::min(wanted, driving_style::brakingSpeed(d, plannedBraking));
        } else if (whereInStationUnknown_) {
            wanted = std::min(wanted, kmhToUnits(creepSpeed, train));
        } else {
            wanted = std::min(
                wanted, driving_style::brakingSpeed(stationStartToStop - kStopPoint - runInStation_, plannedBraking));
        }
    }

    // A red signal ahead: stop short of it and wait.
    if (obeySignals && signalLamp && signalText) {
        const engine::Color c = signalLamp->color;
        const size_t open = signalText->text.rfind('(');
        float shown = 0.0f;
        if (c.r > 0.9f && c.g < 0.1f && open != std::string::npos &&
            leadingNumber(signalText->text.substr(open), shown)) {
            // The display gives metres along the track.
            wanted = std::min(
                wanted, driving_style::brakingSpeed(shown / metresPerUnit(train) - kSignalStandOff, plannedBraking));
        }
    }
    return wanted;
}

void autopilot::steerTowards(int wantedIndex) {
    if (!controllerText) return;
    const int current = positionIndex(controllerText->text);
    if (current < 0) return;
    if (current < wantedIndex)
        press(controllerUp);
    else if (current > wantedIndex)
        press(controllerDown);
}

}  // namespace game
