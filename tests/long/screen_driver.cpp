// The screen-reading test driver: it reads, reckons and drives.
#include "screen_driver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "content/general/cab/cab_names.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/controls/cab_actions.h"
#include "game/texts/text_translation_hub.h"

namespace screen_test {

namespace {

// The controller's positions from full brake to full power, as the cab shows them, and what each does to
// the shown speed, in km/h per second: what a driver learns in the first minutes on any of the trains.
constexpr std::array<const char*, 7> kPositions = {"T3", "T2", "T1", "N", "X1", "X2", "X3"};
constexpr std::array<float, 7> kFeel = {-4.8f, -3.0f, -1.8f, -0.25f, 0.6f, 1.8f, 2.4f};
// The position it holds the train with while it stands: "T2".
constexpr int kHold = 1;
// How quickly the driver closes a gap between the speed it has and the speed it wants, seconds.
constexpr float kResponse = 1.5f;
// Within this much of a braking curve's speed the driver follows the curve down.
constexpr float kOnCurve = 3.0f;
// Standing at the mark this long with the door button dead, the stop is lost.
constexpr float kDoorsWait = 2.0f;

int positionOf(const std::string& shown) {
    for (size_t i = 0; i < kPositions.size(); ++i)
        if (shown == kPositions[i]) return static_cast<int>(i);
    return -1;
}

// The first number in a text ("47 km/h", "50 kph", "Next limit 35 km/h: 120 m"); nothing when there is none.
std::optional<float> firstNumber(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        return std::strtof(text.c_str() + i, nullptr);
    }
    return std::nullopt;
}

// A distance that ends a text, as the figure before its unit ("Stop mark in 233 m"): the words before the
// figure, which say what it is the distance to, and the figure. Nothing for an empty text.
std::optional<ScreenDriverReading> distanceIn(const std::string& text) {
    const size_t unit = text.rfind(' ');
    if (unit == std::string::npos || unit == 0) return std::nullopt;
    const size_t before = text.rfind(' ', unit - 1);
    const size_t figure = before == std::string::npos ? 0 : before + 1;
    if (!std::isdigit(static_cast<unsigned char>(text[figure]))) return std::nullopt;
    return ScreenDriverReading{text.substr(0, figure), std::strtof(text.c_str() + figure, nullptr)};
}

engine::GameObject& child(engine::GameObject& parent, const char* name) {
    engine::GameObject* c = parent.childByName(name);
    if (!c) throw std::runtime_error("screen driver: no " + std::string(name) + " under " + parent.path());
    return *c;
}

template <class T>
T& on(engine::GameObject& o) {
    T* c = o.getComponent<T>();
    if (!c) throw std::runtime_error("screen driver: " + o.path() + " is not what the driver looks for");
    return *c;
}

float allowed(float metres, float endKmh, float braking) {
    const float end = endKmh / 3.6f;
    return 3.6f * std::sqrt(end * end + 2.0f * braking * std::max(metres, 0.0f));
}

}  // namespace

ScreenDriver::ScreenDriver(engine::Harness& h) : h_(h) {
    namespace cab = content::general::cab;
    speed_ = &on<engine::Text>(child(h.get("speed_panel"), "speed"));
    limit_ = &on<engine::Text>(child(child(h.get("speed_panel"), "limit_sign"), "limit"));
    stopDistance_ = &on<engine::Text>(child(h.get("distance_panel"), "stop_distance"));
    limitDistance_ = &on<engine::Text>(child(h.get("distance_panel"), "limit_distance"));
    signal_ = &on<engine::Text>(child(h.get("signal_display"), "text"));
    infoPanel_ = &h.get("info_message");
    infoMessage_ = &on<engine::Text>(child(*infoPanel_, "message"));
    stopWindow_ = &h.get("stop_position_window");
    stopHandle_ = &on<engine::Image>(*on<engine::Scrollbar>(child(*stopWindow_, "stop_indicator")).handle);
    const std::string ui = std::string(cab::kCanvas) + "/" + cab::kUi + "/";
    doors_ = &on<engine::Button>(h.get(ui + cab::kDoorsButton));
    const std::string controller = ui + cab::kControllerBg + "/";
    controllerUp_ = &on<engine::Button>(h.get(controller + cab::kControllerUp));
    controller_ = &on<engine::Text>(h.get(controller + cab::kControllerText));
    startButton_ = &h.get(ui + cab::kStartButton);
    engine::GameObject& result = h.get("result_window");
    resultWindow_ = &result;
    fines_ = &on<engine::Text>(child(child(result, "panel"), "fines"));
    mark_ = &on<engine::Text>(child(child(result, "panel"), "mark"));

    auto* hub = game::TextTranslationHub::find(h.engine());
    if (!hub) throw std::runtime_error("screen driver: no translation hub");
    stopMark_ = hub->GetTextById("@aid_stop_mark");
    stoodShort_ = hub->GetTextById("@aid_stood_short");
    stoodPast_ = hub->GetTextById("@aid_stood_past");
    nextLimit_ = hub->GetTextById("@aid_next_limit");
    red_ = hub->GetTextById("@signal_red_txt");
    overspeed_ = hub->GetTextById("@spd_overspeed");
    missedStop_ = hub->GetTextById("@msg_missed_stop");

    const auto key = [&](const char* action) {
        const auto keys = h.engine().input().keysFor(action);
        if (keys.empty()) throw std::runtime_error(std::string("screen driver: no key for ") + action);
        return keys.front();
    };
    up_ = key(game::cab_actions::kUp);
    down_ = key(game::cab_actions::kDown);
    start_ = key(game::cab_actions::kStart);
    doorsKey_ = key(game::cab_actions::kDoors);
}

std::string ScreenDriver::resultFines() const {
    return fines_->plainText();
}

std::string ScreenDriver::resultMark() const {
    return mark_->plainText();
}

void ScreenDriver::complain(const std::string& what) {
    complaints_.push_back(what);
}

bool ScreenDriver::showing(const std::string& message) const {
    return infoPanel_->activeInHierarchy() && infoMessage_->text == message;
}

void ScreenDriver::press(const std::string& key) {
    h_.engine().input().keyDown(key);
    held_ = key;
}

void ScreenDriver::reckon(Reckoning& r, const std::optional<Reading>& now, float metresRun) {
    // Another place, or the same words with a distance that grew: the reckoning starts again.
    if (!now || (r.start && (now->to != r.start->to || now->metres > r.last + 0.05f))) r.start.reset();
    if (!now) return;
    if (!r.start) {
        r = Reckoning{now, now->metres, 0.0f, frame_};
        return;
    }
    r.run += metresRun;
    r.last = now->metres;
    if (r.run < kWindowRun) return;
    const Window w{now->to, r.start->metres - now->metres, r.run, r.firstFrame, frame_};
    windows_.push_back(w);
    if (std::fabs(w.fell - w.run) > kTrust * w.run)
        complain("\"" + w.to + "\" fell by " + std::to_string(w.fell) + " m while the speed says " +
                 std::to_string(w.run) + " m");
    r = Reckoning{now, now->metres, 0.0f, frame_};
}

void ScreenDriver::look() {
    ++frame_;
    const float dt = h_.engine().time().deltaTime();

    // What the screen says, reckoned against the speed.
    Seen seen;
    seen.kmh = firstNumber(speed_->text).value_or(0.0f);
    seen.stop = distanceIn(stopDistance_->text);
    seen.limit = distanceIn(limitDistance_->text);
    const std::string& s = signal_->text;
    if (const size_t open = s.rfind('('); open != std::string::npos)
        if (const auto m = firstNumber(s.substr(open))) seen.signal = Reading{s.substr(0, open), *m};
    const float kmh = seen.kmh;
    const float run = kmh / 3.6f * dt;
    reckon(toStop_, seen.stop, run);
    reckon(toLimit_, seen.limit, run);
    reckon(toSignal_, seen.signal, run);

    // Messages: an overspeed or a missed stop is something this driver should never see.
    const bool overspeed = showing(overspeed_);
    if (overspeed && !overspeed_seen_) complain("overspeed at " + std::to_string(kmh) + " km/h");
    overspeed_seen_ = overspeed;
    const bool missed = showing(missedStop_);
    if (missed && !missed_seen_) complain("a missed stop");
    missed_seen_ = missed;

    if (resultWindow_->activeInHierarchy()) {
        finished_ = true;
        return;
    }
    // A key pressed last time is let go, and its effect seen, before the next decision.
    if (!held_.empty()) {
        h_.engine().input().keyUp(held_);
        held_.clear();
        return;
    }
    drive(seen, dt);
}

void ScreenDriver::drive(const Seen& seen, float dt) {
    const float kmh = seen.kmh;
    const std::string& stopText = stopDistance_->text;
    // Past the station, its stop text goes: the next one is a new stop.
    if (stopText.empty()) served_ = false;
    switch (phase_) {
        case Phase::Preparing:
            if (startButton_->activeInHierarchy()) {
                press(start_);
            } else if (controllerUp_->interactable) {
                phase_ = Phase::Driving;
            }
            return;
        case Phase::Exchange:
            // The door button answers again once the passengers are done: the doors close.
            if (doors_->interactable) {
                press(doorsKey_);
                phase_ = Phase::Leaving;
            }
            return;
        case Phase::Leaving:
            if (controllerUp_->interactable) phase_ = Phase::Driving;
            return;
        case Phase::Driving:
            break;
    }

    // Standing at the mark: the stop bar's verdict and the door button.
    const bool standingWords = stopText.rfind(stoodShort_, 0) == 0 || stopText.rfind(stoodPast_, 0) == 0;
    if (!served_ && kmh <= 0.0f && standingWords) {
        const engine::Color verdict = stopHandle_->color;
        const bool green = stopWindow_->activeInHierarchy() && verdict.r == 0.0f && verdict.g == 1.0f;
        if (doors_->interactable && green) {
            stops_.push_back({stopText, true});
            served_ = true;
            press(doorsKey_);
            phase_ = Phase::Exchange;
            return;
        }
        // It does not creep on: the stop is where the train came to stand.
        standing_ += dt;
        if (standing_ > kDoorsWait) {
            stops_.push_back({stopText, false});
            complain("stood at the mark and the doors did not open: " + stopText);
            served_ = true;
        }
        steerTowards(kHold);
        return;
    } else {
        standing_ = 0.0f;
    }
    if (!served_ && stopText.rfind(stoodPast_, 0) == 0 && kmh > 0.0f) {
        complain("ran past the mark: " + stopText);
        served_ = true;
    }

    // The speed it wants: the limit, the next lower one, the stop mark, a red signal.
    const float limitNow = firstNumber(limit_->text).value_or(90.0f);
    float wanted = std::min(kCruise, limitNow - kMargin);
    bool braking = false;
    const auto brakeFor = [&](float metres, float endKmh) {
        const float a = allowed(metres, endKmh, kPlannedBraking);
        if (a < wanted) {
            wanted = a;
            braking = true;
        }
    };
    if (seen.limit && seen.limit->to.rfind(nextLimit_, 0) == 0)
        if (const auto lower = firstNumber(seen.limit->to.substr(nextLimit_.size())); lower && *lower < limitNow)
            brakeFor(seen.limit->metres, *lower - kMargin);
    // The stop: aimed a little short of the mark, and the last of it braked firmly.
    bool lastMetres = false;
    if (!served_ && seen.stop && seen.stop->to.rfind(stopMark_, 0) == 0) {
        brakeFor(seen.stop->metres - kStopShort, 0.0f);
        lastMetres = seen.stop->metres <= 2.0f * kStopShort;
    }
    if (seen.signal && seen.signal->to.rfind(red_, 0) == 0) brakeFor(seen.signal->metres - kSignalStandOff, 0.0f);

    // The rate it wants, from the gap and, on a braking curve, the curve's own fall; then the position that
    // feels nearest to it.
    float rate = (wanted - kmh) / kResponse;
    if (braking && kmh > wanted - kOnCurve) rate = std::min(rate - kPlannedBraking * 3.6f, kFeel[3]);
    if (lastMetres || wanted < 0.5f) rate = kFeel[kHold];
    int best = 0;
    for (size_t i = 1; i < kFeel.size(); ++i)
        if (std::fabs(kFeel[i] - rate) < std::fabs(kFeel[best] - rate)) best = static_cast<int>(i);
    steerTowards(best);
}

void ScreenDriver::steerTowards(int position) {
    const int now = positionOf(controller_->text);
    if (now < 0 || now == position) return;
    press(now < position ? up_ : down_);
}

}  // namespace screen_test
