// The stop at a station: the stop-position indicator, the door release and the passenger exchange.
#include "game/driving/stop_ctrl_and_ppl.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_id.h"
#include "game/shared/train_table.h"
#include "game/shared/view_id.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

// Runs the station stop from the position of the train's front and its speed. Inside the stop
// window update fills the indicator and enables the door button for a stand in the green band. The
// button's handler, passangersMover, sets passangersCanMove, and update then changes passengers
// until sp marks the exchange as finished. A second press closes the doors, and passing the stop
// marker pays the bonus and resets the state for the next station. judgeStand works beside this
// and sends messages about where the train halted.
void stop_ctrl_and_ppl::start() {
    requireLinks({{"doorsClsButton", doorsClsButton},
                  {"st_cameraBtn", st_cameraBtn},
                  {"msg_create", msg_create},
                  {"stopMarker", stopMarker},
                  {"trainFrontRadar", trainFrontRadar},
                  {"startStationMarker", startStationMarker},
                  {"stationStart", stationStart},
                  {"stopProgressWindow", stopProgressWindow},
                  {"ctrl_spd_fines", ctrl_spd_fines},
                  {"tr_ctrl_script", tr_ctrl_script},
                  {"way_build", way_build},
                  {"handle", handle},
                  {"audioUnit", audioUnit},
                  {"canMoveFromStation", canMoveFromStation},
                  {"passangerCountText", passangerCountText},
                  {"trainSystemsControlScript", trainSystemsControlScript}});
    stopPosIndicator = &require(stopProgressWindow->getComponentInChildren<engine::Scrollbar>(true),
                                "stopPosIndicator (the scrollbar in stopProgressWindow)");
    // Every passenger the exchange may switch, on the platform and in each train.
    const auto requirePeople = [this](const Passengers& people, const std::string& field) {
        for (size_t n = 0; n < people.size(); ++n) require(people[n], field + "[" + std::to_string(n) + "]");
    };
    requirePeople(pipl_station, "pipl_station");
    for (const TrainInfo& t : kTrains) requirePeople(*trainPassengers(t.id), "the passengers of " + std::string(t.id));
    doorsClsButton->addListener([this] { passangersMover(); });
    translationHub = TextTranslationHub::find(engine());
}

void stop_ctrl_and_ppl::passangersMover() {
    // sp tells the two presses apart: it stays false until update has finished an exchange.
    if (sp) {
        // The exchange is over: this press closes the doors.
        hault = true;
        // With hault set, update does not enable the buttons again while the train still stands in
        // the band; passing the stop marker clears it.
        setStopButtons(false);
    } else {
        passangersCanMove = true;
        // Silences judgeStand until the front is once more short of a station's start.
        exchangedHere_ = true;
        // The doors are open: the hints of where to stand have done their work.
        for (const char* hint : {"@msg_stop_short", "@msg_stop_in_band"})
            msg_create->withdrawMessage(hubText(engine(), translationHub, hint));
    }
}

bool stop_ctrl_and_ppl::inGreenBand() const {
    const float value = stopPosIndicator->value();
    return value >= kGreenFrom && value <= kGreenTo;
}

stop_ctrl_and_ppl::Passengers* stop_ctrl_and_ppl::trainPassengers(std::string_view train) {
    const auto i = carouselIndexOf(train);
    // The index picks a member pointer from kTrainPassengerFields, so that array must keep the
    // order of the train table.
    return i ? &(this->*kTrainPassengerFields[static_cast<size_t>(*i)]) : nullptr;
}

void stop_ctrl_and_ppl::setStopButtons(bool usable) {
    doorsClsButton->interactable = usable;
    st_cameraBtn->interactable = usable;
}

void stop_ctrl_and_ppl::message(const char* kind, const char* textId) {
    msg_create->createMessage(kind, hubText(engine(), translationHub, textId), 0);
}

void stop_ctrl_and_ppl::update() {
    const float x = trainFrontRadar->position().x;
    const float v = tr_ctrl_script->expFloat;
    const float dt = engine().time().deltaTime();
    const float stopX = stopMarker->position().x;

    // The stop window.
    if (startStationMarker->position().x < x && x < stopX) {
        canChangeInf = true;
        if (process_) {
            if (!stopProgressWindow->activeSelf() && trainSystemsControlScript->cameraButtonClicked == kViewCab)
                stopProgressWindow->setActive(true);
            // The colour read here was set on an earlier update, as the indicator is moved further
            // down. The exact comparison holds because kGreen has a green part of exactly 1.
            if (handle->color.g == 1.0f && v <= 0.0f && !hault && !passangersCanMove) setStopButtons(true);
        }
        if (handle->color.g == 0.0f && v >= 0.0f) setStopButtons(false);
        // During the exchange only the door button is switched off here; the camera button keeps
        // its state.
        if (passangersCanMove) doorsClsButton->interactable = false;
        if (x > stopX - kIndicatorZone) {
            // v × dt is the distance run this frame, so the value is 0.02 × the distance into the zone.
            stopPosIndicator->setValue(stopPosIndicator->value() + v * kFillPerUnit * dt);
            // The band from 0.42 to 0.56 is 21 to 28 units into the zone, which is 14 to 7 units
            // before the stop marker.
            handle->color = inGreenBand() ? kGreen : kRed;
        }
    }

    // Leaving: the announcement steps on once, a finished exchange earns the bonus.
    if (x >= stopX) {
        stopProgressWindow->setActive(false);
        // This block runs on every update past the marker, so the flag limits the announcement to
        // one step until a stop window is entered again.
        if (canChangeInf) {
            way_build->specialStationIndex += 1;
            way_build->changeInformator();
            canChangeInf = false;
        }
        hault = false;
        if (sp) {
            sp = false;
            ctrl_spd_fines->currentScore += kStopBonus;
            message(kMessageBonus, "@msg_correct_stop");
        }
        // The indicator adds up increments, so it has to start from zero at the next station.
        stopPosIndicator->setValue(0.0f);
    }

    judgeStand(x, stopX, v);

    // The exchange.
    if (passangersCanMove) {
        // Eight changes at 1.5 s each take about 12 s. The eighth brings i to 8 and falls through
        // to the finish in the same update.
        if (i <= kChanges - 1) {
            counter += dt;
            if (counter >= kChangeInterval) changeOnePair();
            if (i < kChanges) return;
        }
        if (!audioUnit->isPlaying()) audioUnit->playOneShot(canMoveFromStation);
        message(kMessageInfo, "@msg_nxt_station");
        doorsClsButton->interactable = true;
        passangersCanMove = false;
        counter = 0.0f;
        i = 0;
        // From here the next button press closes the doors, and passing the marker pays the bonus.
        sp = true;
    }
}

// Speaks only on the update in which the train halts, so one stand gives at most one message. In
// the window, an indicator at 0.30 is short and 0.60 is lost, while 0.50 is confirmed only if the
// driver had been told to move up.
void stop_ctrl_and_ppl::judgeStand(float x, float stopX, float v) {
    const float stationFrom = stationStart->position().x;
    if (x < stationFrom) {
        // A new station lies ahead.
        exchangedHere_ = false;
        toldShort_ = false;
    }
    const bool standing = v <= 0.0f;
    const bool cameToAStand = standing && !wasStanding_;
    // Stored before the returns below, so a halt that is passed over is not taken for a new one on
    // the next update.
    wasStanding_ = standing;
    if (!cameToAStand || !process_ || x <= stationFrom || exchangedHere_) return;
    // Just past the stop marker the train still stands at the platform, with the band behind it.
    if (x >= stopX + kIndicatorZone) return;
    const bool inWindow = x > startStationMarker->position().x;
    // The position is tested first because update has already reset the indicator to 0 past the
    // marker, which would otherwise read as short.
    if (x >= stopX || (inWindow && stopPosIndicator->value() > kGreenTo)) {
        message(kMessageAlert, "@msg_stop_lost");
    } else if (!inWindow || stopPosIndicator->value() < kGreenFrom) {
        message(kMessageInfo, "@msg_stop_short");
        toldShort_ = true;
    } else if (toldShort_) {
        // The hint to move up must not stand over a train that now stands right.
        message(kMessageInfo, "@msg_stop_in_band");
        toldShort_ = false;
    }
}

// Flips the visibility of one platform passenger and of the passenger with the same index in the
// current train, then adjusts the counts and restarts the timer.
void stop_ctrl_and_ppl::changeOnePair() {
    // Entry 7 is never drawn.
    randomSelect = engine().random().range(0, 6);
    plusOrMinus = engine().random().range(0, 2);
    const auto toggle = [](engine::GameObject& o) { o.setActive(!o.activeSelf()); };
    const Passengers& inTrain =
        require(trainPassengers(Control_angar::currentTrain), "the passengers of " + Control_angar::currentTrain);
    toggle(*pipl_station[randomSelect]);
    toggle(*inTrain[randomSelect]);
    // The run's total grows by 5 whichever way the draw below goes, so a full exchange adds 40.
    ctrl_spd_fines->allPassangerCounter += kPassengersPerChange;
    // Starting from 0 and moving in steps of 5, the count does not go below zero: a minus at 5
    // gives 0, and a minus at 0 changes nothing.
    if (plusOrMinus < 2)
        passangersCountOp += kPassengersPerChange;
    else if (passangersCountOp >= 1)
        passangersCountOp -= kPassengersPerChange;
    passangerCountText->text = std::to_string(std::abs(passangersCountOp));
    counter = 0.0f;
    i += 1;
}

}  // namespace game
