// The autopilot's player: walks from the intro through consent, language, menu and depot into a run,
// hands the train to the driving autopilot, and reads the result window at the end.
#include "game/autopilot/autopilot_player.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/autopilot/autopilot.h"
#include "game/depot/challenge_choice.h"
#include "game/depot/control_angar.h"
#include "game/depot/trains_rotator.h"
#include "game/driving/final_result.h"
#include "game/frontend/gdpr_info.h"
#include "game/frontend/grid_layout.h"
#include "game/frontend/lesson_offer.h"
#include "game/frontend/menu.h"
#include "game/shared/train_id.h"
#include "game/texts/text_translation_selector.h"

namespace game {

namespace {
// Seconds between two looks at the screen while the autopilot drives.
constexpr float kDrivingLook = 0.25f;
}  // namespace

// Called with the current step again and again, so the comparison keeps the log to one line per
// change of step instead of one per look.
void autopilot_player::say(std::string what) {
    if (what == doing_) return;
    doing_ = std::move(what);
    engine().log().write("autopilot: " + doing_);
}

// Sends a full press, down and up at the target's centre, and returns true only if it was sent. A
// null, hidden, disabled or covered target gives false. The callers ignore the answer: the state
// they look at is unchanged, so a later update simply tries again.
bool autopilot_player::pressWhenVisible(engine::GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    auto* button = target->getComponent<engine::Selectable>();
    if (button && !button->interactable) return false;
    const auto& app = engine().app();
    const engine::Vec2 at = engine::UiEvents::screenCenterOf(*target, app.screenWidth(), app.screenHeight());
    // Only what is not covered takes the press, as for a player.
    engine::GameObject* hit =
        engine().ui().hitTest(engine().scenes().liveScenes(), at, app.screenWidth(), app.screenHeight());
    // The topmost hit may be a child of the target, such as the label on a button, and that counts
    // as the target too.
    if (!hit || !(hit == target || hit->isDescendantOf(*target))) return false;
    engine().ui().pointerDown(at);
    engine().ui().pointerUp(at);
    // Only a press that was really sent starts the pause. After a refusal wait_ stays at or below
    // zero, so the next update may try again at once.
    wait_ = pause;
    return true;
}

// Each update takes at most one step, chosen from what the scenes show now. The order matters: the
// end states come first, then the release of a held key, then the waits, and only then the
// screens.
void autopilot_player::update() {
    const double now = engine().time().timeExact();
    if (!begun_) {
        begun_ = true;
        startedAt_ = now;
    }
    if (finished_ || gaveUp_) return;
    if (now - startedAt_ > timeLimit) {
        gaveUp_ = true;
        // The message is put together from the old doing_ before say() replaces it, so the log
        // names the step that was stuck, for example "gave up while driving".
        say("gave up while " + doing_);
        return;
    }
    // The hand-over key goes down in inDepotOrRun() and comes up here on the following update, so
    // it is held across a frame. This stands before the waits so that they can't prolong the hold.
    if (keyHeld_) {
        engine().input().keyUp(heldKey_);
        keyHeld_ = false;
    }
    wait_ -= engine().time().deltaTime();
    if (wait_ > 0.0f) return;
    lookUpRun();
    // look_ starts at zero, so the first update after the hand-over looks at once and later ones
    // every kDrivingLook seconds. At 60 frames a second that is about every 15th frame.
    if (handedOver_) {
        look_ -= engine().time().deltaTime();
        if (look_ > 0.0f) return;
        look_ = kDrivingLook;
    }

    // A scene with a depot is handled wholly by inDepotOrRun(); the front-end screens below are
    // searched for only while there is none.
    if (depot_) {
        inDepotOrRun();
        return;
    }
    auto& scenes = engine().scenes();
    if (auto* consent = scenes.findObjectOfType<gdprInfo>()) {
        say("giving consent");
        if (consent->okButton) pressWhenVisible(&consent->okButton->gameObject());
        return;
    }
    if (auto* selector = scenes.findObjectOfType<TextTranslationSelector>()) {
        say("choosing the language");
        // English, whatever the system's language offered first: the result is printed in English.
        engine::GameObject* english = selector->langButtons.empty() ? nullptr : selector->langButtons.front();
        // The test asks whether the label starts with "En". Without a match the first button of
        // the list stays chosen, and an empty list leaves nullptr, which pressWhenVisible() turns
        // down.
        for (engine::GameObject* b : selector->langButtons) {
            auto* label = b->child(0) ? b->child(0)->getComponent<engine::Text>() : nullptr;
            if (label && label->text.rfind("En", 0) == 0) english = b;
        }
        auto* chosen = english ? english->getComponent<engine::Button>() : nullptr;
        // A language button that takes no more presses counts as already chosen, so what is left
        // is to confirm. This comes before the page turning, as the choice then needs no visible
        // button.
        if (chosen && !chosen->interactable && selector->confirmButton && selector->confirmButton->interactable) {
            pressWhenVisible(&selector->confirmButton->gameObject());
            return;
        }
        // On another page of a long list of languages: the pages are turned, as a player turns them.
        if (english && !english->activeInHierarchy()) {
            const auto* grid = selector->buttonsGrid ? selector->buttonsGrid->getComponent<GridLayout>() : nullptr;
            if (grid && grid->nextPage) pressWhenVisible(&grid->nextPage->gameObject());
            return;
        }
        pressWhenVisible(english);
        return;
    }
    // The first new game offers the lesson: the autopilot goes on to the depot, as a player who knows the way.
    if (auto* offer = scenes.findObjectOfType<lesson_offer>(); offer && offer->panel && offer->panel->activeSelf()) {
        say("going on without the lesson");
        pressWhenVisible(&offer->skipButton->gameObject());
        return;
    }
    if (auto* mainMenu = scenes.findObjectOfType<menu>()) {
        say("starting a new game");
        pressWhenVisible(mainMenu->newGameButton);
        return;
    }
}

// Keeps update() from searching the scenes on every look. The pointers belong to the scene they
// were found in, so they are replaced, possibly by nullptr, as soon as another scene is active.
void autopilot_player::lookUpRun() {
    const engine::Scene* shown = engine().scenes().activeScene();
    if (shown == shownScene_) return;
    shownScene_ = shown;
    depot_ = engine().scenes().findObjectOfType<Control_angar>(true);
    end_ = engine().scenes().findObjectOfType<final_result>(true);
}

// Needs depot_ to be set, which update() checks. Apart from the hand-over, no progress is stored:
// each call compares the depot with the wanted run and works on the first difference, so a press
// without effect is repeated.
void autopilot_player::inDepotOrRun() {
    Control_angar* depot = depot_;
    final_result* result = end_;
    // Tested before onTheLine, whose branch returns for as long as the cab panel is enabled and
    // would hide the result window.
    if (result && result->resultWindow && result->resultWindow->activeInHierarchy()) {
        readResult();
        return;
    }
    // On the line the depot has switched the cab panel on; hand the train over once.
    const bool onTheLine = depot->trainControlScript && depot->trainControlScript->enabled();
    if (onTheLine) {
        if (!handedOver_) {
            const auto keys = engine().input().keysFor(handOverAction);
            // Without a bound key the run could never be handed over, so the player stops here
            // instead of waiting for timeLimit.
            if (keys.empty()) {
                gaveUp_ = true;
                say("gave up: no key hands the train to the autopilot (bind one on the controls screen)");
                return;
            }
            say("handing the train to the autopilot");
            heldKey_ = keys.front();
            engine().input().keyDown(heldKey_);
            keyHeld_ = true;
            handedOver_ = true;
        } else {
            say("driving");
        }
        return;
    }
    // The departure is already under way, so nothing more is pressed until the cab panel is
    // enabled.
    if (depot->canStartShowLineBg || depot->counter_lineBg > 0.0f) {
        say("going to the line");
        return;
    }

    // The train: step the carousel to it.
    const auto order = kCarouselOrder;
    const auto wanted = std::find(order.begin(), order.end(), train);
    // A name that is not in the carousel order falls back to index 0.
    const int wantedIndex = wanted == order.end() ? 0 : static_cast<int>(wanted - order.begin());
    auto* carousel = depot->trains_select;
    // A visible go button is the sign that the line panel is open. The train is chosen only while
    // it is closed, the level and the line only while it is open.
    const bool panelOpen = depot->goRoadButton && depot->goRoadButton->gameObject().activeInHierarchy();
    if (!panelOpen && carousel && carousel->current_index != wantedIndex) {
        say("choosing the train " + train);
        // One press per call, towards the wanted index: with current_index 4 and wantedIndex 2 it
        // is prev_btn. The next call compares again.
        pressWhenVisible(carousel->current_index < wantedIndex ? carousel->next_btn : carousel->prev_btn);
        return;
    }
    if (!panelOpen) {
        say("opening the line panel");
        if (depot->selector_btn) pressWhenVisible(&depot->selector_btn->gameObject());
        return;
    }
    if (level && depot->challengeLevel != *level) {
        say(std::string("choosing the level ") + std::string(challengeLevelInfo(*level).key));
        auto* choice = engine().scenes().findObjectOfType<challenge_choice>(true);
        // The level's numeric value is the index into buttons, so the two orders must agree.
        pressWhenVisible(choice ? &choice->buttons[static_cast<size_t>(*level)]->gameObject() : nullptr);
        return;
    }
    if (depot->lineIndex != line) {
        say("choosing line " + std::to_string(line));
        // Each line's entry sits at its own number under 7 / 0 / 0 / 0 under the depot controller.
        engine::GameObject* list = depot->gameObject().child(7);
        // A missing child turns list into nullptr for the remaining steps, and the press is then
        // refused rather than a null pointer followed.
        for (int step : {0, 0, 0}) list = list ? list->child(static_cast<size_t>(step)) : nullptr;
        pressWhenVisible(list ? list->child(static_cast<size_t>(line)) : nullptr);
        return;
    }
    say("going");
    // goRoadButton needs no check here, since panelOpen is true only when it exists.
    pressWhenVisible(&depot->goRoadButton->gameObject());
}

// Copies the texts into strings, so result() does not depend on the window's objects later. A
// missing text field gives an empty string. Setting finished_ makes every later update return
// early, so this runs once.
void autopilot_player::readResult() {
    final_result* result = end_;
    auto text = [](engine::Text* t) { return t ? t->plainText() : std::string(); };
    result_.lineName = text(result->lineName);
    result_.fines = text(result->allFines);
    result_.passengers = text(result->allPassanger);
    result_.score = text(result->resultScore);
    result_.perCent = text(result->perCentText);
    result_.mark = text(result->ballText);
    endedAt_ = engine().time().timeExact();
    finished_ = true;
    say("at the result window");
}

}  // namespace game
