// The walk's player in a run, by what the driving screen shows.
#include "screen_walk_driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/autopilot/autopilot.h"
#include "game/cab/message_creator.h"
#include "game/controls/cab_actions.h"
#include "game/depot/control_angar.h"
#include "game/driving/run_timetable.h"
#include "game/driving/sign_control.h"
#include "game/driving/signal_state.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/stop_tone.h"
#include "game/shared/controller_position.h"
#include "game/shared/metre.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_template.h"

namespace deepline::tour {

namespace {
// What a driver reckons a full brake takes off the speed, metres per second each second.
constexpr float kFullBrake = 1.3f;
// What a driver reckons full power adds to the speed from standing, metres per second each second.
constexpr float kFullPower = 0.65f;
// How far short of a red signal the player stands, metres as the display shows them.
constexpr float kRedStandOff = 40.0f;
// The figure in a shown distance ("Stop mark in 23 m", "Signal: red (1250 m)"), the decimal comma
// read as a point.
std::optional<float> figureIn(std::string shown) {
    std::replace(shown.begin(), shown.end(), ',', '.');
    float value = 0.0f;
    if (!game::autopilot::leadingNumber(shown, value)) return std::nullopt;
    return value;
}

template <class T>
T& required(engine::Harness& h, const char* what) {
    T* found = h.engine().scenes().findObjectOfType<T>(true);
    if (!found) throw std::runtime_error(std::string("the walk finds no ") + what + " in the run");
    return *found;
}
}  // namespace

WalkDriver::WalkDriver(engine::Harness& h)
    : h_(h),
      pilot_(&required<game::autopilot>(h, "autopilot")),
      messages_(&required<game::message_creator>(h, "message panels")),
      distances_(&required<game::stop_and_limit_distances>(h, "stop distance")),
      tone_(&required<game::stop_tone>(h, "stop tone")),
      timetable_(&required<game::run_timetable>(h, "timetable")) {}

std::string WalkDriver::text(const char* id) const {
    return game::hubText(h_.engine(), id);
}

// The shown figure with its fraction cut off, so 0.9 reads as 0. A display without a figure also
// gives 0, which callers cannot tell from a standing train.
int WalkDriver::speed() const {
    const std::optional<float> kmh = figureIn(pilot_->speedText->text);
    return kmh ? static_cast<int>(*kmh) : 0;
}

int WalkDriver::limit() const {
    const std::optional<float> kmh = figureIn(pilot_->limitText->text);
    return kmh ? static_cast<int>(*kmh) : 0;
}

std::optional<float> WalkDriver::toStopMark() const {
    const std::string& shown = distances_->stopText->text;
    std::optional<float> metres = figureIn(shown);
    // The display gives the distance past the mark as a plain figure after other words, so the
    // sign comes from how the text begins: 3 m past the mark becomes -3.
    if (metres && shown.rfind(text("@aid_stood_past"), 0) == 0) *metres = -*metres;
    return metres;
}

// The whole message must equal the text of the id; a text whose figures are filled in needs a
// template match, as in dueStateReads.
bool WalkDriver::showing(const char* textId) const {
    return pilot_->infoPanel->activeInHierarchy() && pilot_->infoMessage->text == text(textId);
}

bool WalkDriver::pictureShowing(const char* textId) const {
    return messages_->messageWithPictureObject->activeInHierarchy() && messages_->picMessageText &&
           messages_->picMessageText->text == text(textId);
}

// Read from the lamp's colour alone: whatever is neither the red nor the green lamp colour counts
// as passed, and toSignal then gives no distance.
WalkDriver::Signal WalkDriver::signal() const {
    const engine::Color lamp = pilot_->signalLamp->color;
    if (lamp == game::signal_state::kRedLamp) return Signal::Red;
    if (lamp == game::signal_state::kGreenLamp) return Signal::Green;
    return Signal::Passed;
}

std::optional<float> WalkDriver::toSignal() const {
    if (signal() == Signal::Passed) return std::nullopt;
    const std::string& shown = pilot_->signalText->text;
    const size_t open = shown.rfind('(');
    return open == std::string::npos ? std::nullopt : figureIn(shown.substr(open));
}

bool WalkDriver::doorsUsable() const {
    const engine::Button* doors = pilot_->doorsButton;
    return doors->interactable && doors->gameObject().activeInHierarchy();
}

bool WalkDriver::autopilotDriving() const {
    return pilot_->drivingSign->activeInHierarchy();
}

bool WalkDriver::toneSounding() const {
    return tone_->audioUnit->isPlaying();
}

bool WalkDriver::passThroughHintShown() const {
    const auto* hint = pilot_->hintPanel->getComponent<engine::RectTransform>();
    const engine::Rect r = hint->rect(), screen = hint->parentRect();
    // True only once the hint's whole width lies inside its parent, so a hint still sliding in
    // does not count.
    return r.x >= screen.x && r.x + r.width <= screen.x + screen.width;
}

bool WalkDriver::dueStateReads(const char* textId) const {
    return timetable_->stateText->gameObject().activeInHierarchy() &&
           game::matchesTemplate(timetable_->stateText->text, text(textId));
}

void WalkDriver::press(engine::Button* button) {
    const auto& app = h_.engine().app();
    const engine::Vec2 at =
        engine::UiEvents::screenCenterOf(button->gameObject(), app.screenWidth(), app.screenHeight());
    h_.engine().ui().pointerDown(at);
    h_.engine().ui().pointerUp(at);
}

// Presses once towards the wanted position and does not wait for it, so a caller repeats the call
// each frame until the controller gets there. Nothing is pressed when it is there already or when
// either name is not a known position.
void WalkDriver::steer(const std::string& position) {
    const std::optional<int> now = game::controllerIndexOf(pilot_->controllerText->text),
                             wanted = game::controllerIndexOf(position);
    if (!now || !wanted || *now == *wanted) return;
    press(*now < *wanted ? pilot_->controllerUp : pilot_->controllerDown);
}

float WalkDriver::brakingDistance() const {
    const float v = static_cast<float>(speed()) / 3.6f;
    // The distance is v squared over twice the braking rate: 36 km/h is 10 m/s, which gives 100 /
    // 2.6, about 38 m.
    return v * v / (2.0f * kFullBrake);
}

void WalkDriver::hold(int kmh, bool throughRed) {
    // A red signal comes before the wanted speed. The brake goes on while there is still room to
    // stand 40 m short of it, with 5 m to spare: at 36 km/h that is from about 83 m away.
    if (!throughRed && signal() == Signal::Red)
        if (const std::optional<float> d = toSignal(); d && *d - kRedStandOff <= brakingDistance() + 5.0f) {
            steer("T3");
            return;
        }
    const int v = speed();
    // The gaps between the bands keep the controller from swinging to and fro. For 40 km/h: power
    // below 39, coasting from 39 to 41, a light brake from 42 to 48 and a stronger one above.
    steer(v < kmh - 1 ? "X2" : v > kmh + 8 ? "T2" : v > kmh + 1 ? "T1" : "N");
}

void WalkDriver::pressDoors() {
    press(pilot_->doorsButton);
}

void WalkDriver::toggleAutopilot() {
    const auto keys = h_.engine().input().keysFor(game::cab_actions::kAutopilot);
    if (keys.empty()) throw std::runtime_error("the walk finds no key that hands the train to the autopilot");
    h_.pressKey(keys.front());
}

bool WalkDriver::drive(const std::function<void()>& hands, const std::function<bool()>& until, float maxSeconds) {
    return h_.stepUntil(
        [&] {
            // The condition is tested before the hands act, so nothing more is pressed on the
            // frame where it comes true.
            if (until()) return true;
            hands();
            return false;
        },
        maxSeconds);
}

// The autopilot is still driving when this returns, whether or not the condition came true; a
// caller that wants the train must toggle it back.
bool WalkDriver::autopilotUntil(const std::function<bool()>& until, float maxSeconds) {
    if (!autopilotDriving()) toggleAutopilot();
    return h_.stepUntil(until, maxSeconds);
}

std::optional<float> WalkDriver::leadToRunTheRed() const {
    const std::optional<float> ahead = toSignal();
    if (!ahead) return std::nullopt;
    const float far = game::sign_control::kRedDistance * game::metresPerUnit(game::Control_angar::currentTrain);
    const float redFor = game::sign_control::kCycle - game::sign_control::kRedFrom;
    // Seconds from standing to run a distance at full power.
    const auto runFor = [](float metres) { return std::sqrt(2.0f * std::max(metres, 0.0f) / kFullPower); };
    // From standing, a distance s takes the square root of 2s / 0.65 seconds. By the turn to red
    // the train may have covered at most the way down to `far`, which bounds the lead from above;
    // the rest of the way must fit in the red time, which bounds it from below. If the runs took
    // 20 s and 30 s and red lasted 15 s, the lead would lie between 15 and 20, and 17.5 is
    // returned.
    const float latest = runFor(*ahead - far), earliest = runFor(*ahead) - redFor;
    if (earliest >= latest) return std::nullopt;
    return 0.5f * (earliest + latest);
}

// The brake starts when the distance left, less the braking distance, falls to the wanted one. At
// 25 km/h braking takes about 18.5 m, so -12 starts it some 6.5 m before the mark.
bool WalkDriver::standAt(float metresBeforeMark, int creepKmh) {
    if (autopilotDriving()) toggleAutopilot();
    // Once set, it stays set: the brake is then held until the train stands, whatever the display
    // shows. It also keeps a train that begins at 0 km/h from counting as stood before it has
    // moved up.
    bool braking = false;
    const bool stood = drive(
        [&] {
            const std::optional<float> d = toStopMark();
            if (!braking && d && *d - brakingDistance() <= metresBeforeMark) braking = true;
            if (braking)
                steer("T3");
            else
                hold(creepKmh);
        },
        [&] { return braking && speed() == 0; }, 120.0f);
    // Shown as 0 km/h, the train may still creep a little: the brake holds it.
    h_.advance(1.0f);
    return stood;
}

}  // namespace deepline::tour
