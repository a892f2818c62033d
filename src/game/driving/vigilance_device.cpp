// The vigilance device.
#include "game/driving/vigilance_device.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/final_result.h"
#include "game/driving/sign_control.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/train_controller.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"

namespace game {

// Runs a cycle of three states. A random wait counts down only while the train moves, then the
// lamp and tone ask. An answer starts a new wait, while silence past the limit brakes the train
// until it stands. update() does the timing and acknowledge() is called from the button's
// listener; both return to Quiet through rest(). The links are checked here first because the
// other methods use the pointers unchecked.
void vigilance_device::start() {
    requireLinks({{"motion", motion},
                  {"panel", panel},
                  {"limits", limits},
                  {"msg_create", msg_create},
                  {"runEnd", runEnd},
                  {"display", display},
                  {"answer", answer},
                  {"lamp", lamp},
                  {"audioUnit", audioUnit},
                  {"rising", rising}});
    answer->addListener([this] { acknowledge(); });
    newWait();
}

void vigilance_device::newWait() {
    untilAsking_ = engine().random().range(kShortestWait, kLongestWait);
    askingFor_ = 0.0f;
}

void vigilance_device::acknowledge() {
    // A press outside Asking changes nothing, so it neither counts as an answer nor ends the
    // braking early.
    if (state_ != State::Asking) return;
    ++answered_;
    rest();
}

void vigilance_device::rest() {
    audioUnit->stop();
    lamp->color = kDark;
    state_ = State::Quiet;
    newWait();
}

void vigilance_device::ask() {
    ++asked_;
    state_ = State::Asking;
    askingFor_ = 0.0f;
    lamp->color = kAsking;
    audioUnit->clip = rising;
    audioUnit->loop = false;
    audioUnit->play();
}

void vigilance_device::brake() {
    ++missed_;
    state_ = State::Braking;
    audioUnit->stop();
    lamp->color = kBraking;
    // Full brake through the cab's own controller, which then takes no steps until the train stands.
    while (panel->controllerValInt > 0) panel->controllerDownClick();
    panel->controllerUp->interactable = false;
    panel->controllerDown->interactable = false;
    limits->allFinesCounter += 1;
    limits->currentScore -= sign_control::kFine;
    msg_create->createMessage(kMessageFine, hubText(engine(), translationHub, "@vigilance_fine"), 0);
}

void vigilance_device::update() {
    if (display->activeSelf() != on) display->setActive(on);
    // Off on this level, and at rest once the run's end has braked the train (its lock is the last word).
    if (!on || runEnd->once) {
        // Only an open question needs rest() to silence the tone. From Braking just the state
        // changes, so the buttons stay locked.
        if (state_ == State::Asking) rest();
        state_ = State::Quiet;
        return;
    }
    const float dt = engine().time().deltaTime();
    switch (state_) {
        case State::Quiet:
            // Standing time does not count: the wait freezes at a stop and goes on from the same
            // value.
            if (motion->expFloat > 0.0f) untilAsking_ -= dt;
            if (untilAsking_ <= 0.0f) ask();
            break;
        case State::Asking:
            askingFor_ += dt;
            // One flash period is 0.5 s: after 0.3 s the remainder is 0.3, so the lamp is dark;
            // after 0.6 s it is 0.1, so it is amber.
            lamp->color = std::fmod(askingFor_, 2.0f * kFlash) < kFlash ? kAsking : kDark;
            // Comes after the flash so that the red set by brake() is the colour this frame ends
            // with.
            if (askingFor_ >= kAnswerWithin) brake();
            break;
        case State::Braking:
            if (motion->expFloat <= 0.0f) {
                // Standing: the driver may take the controller up again from full brake.
                panel->controllerUp->interactable = true;
                rest();
            }
            break;
    }
}

}  // namespace game
