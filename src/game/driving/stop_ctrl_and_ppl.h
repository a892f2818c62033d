// The stop at a station: the stop-position indicator, the door release and the passenger exchange.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/shared/field_rows.h"
#include "game/shared/train_table.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class message_creator;
class spd_ctrl_system;
class trainSystemsControl;
class train_controller;
class way_builder;

// In the last stretch before the stop marker the indicator fills with the distance run; a
// train standing with the handle green may open its doors, and the exchange that follows
// changes the passengers one pair at a time. Leaving after a finished exchange earns the bonus.
class stop_ctrl_and_ppl : public engine::Component {
public:
    using Passengers = std::array<engine::GameObject*, 8>;

    // The verdict colours of the indicator's handle.
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    // The indicator zone before the stop marker, the fill per unit run and the green band.
    static constexpr float kIndicatorZone = 35.0f;
    static constexpr float kFillPerUnit = 0.02f;
    static constexpr float kGreenFrom = 0.42f;
    static constexpr float kGreenTo = 0.56f;
    // The stop mark the driver aims at: the middle of the green band, this far before the stop marker.
    static constexpr float kStopMarkBeforeMarker = kIndicatorZone - (kGreenFrom + kGreenTo) * 0.5f / kFillPerUnit;
    // The exchange: one change every 1.5 s, eight changes, five passengers each.
    static constexpr float kChangeInterval = 1.5f;
    static constexpr int32_t kChanges = 8;
    static constexpr int32_t kPassengersPerChange = 5;
    static constexpr float kStopBonus = 100.0f;

    engine::Button* doorsClsButton = nullptr;
    engine::Button* st_cameraBtn = nullptr;
    message_creator* msg_create = nullptr;
    engine::GameObject* stopMarker = nullptr;
    engine::GameObject* trainFrontRadar = nullptr;
    engine::GameObject* startStationMarker = nullptr;
    // Where the station begins (its 50 zone): a stand between it and the stop window is a stop short
    // of the band too, though the indicator has not started to fill.
    engine::GameObject* stationStart = nullptr;
    engine::GameObject* stopProgressWindow = nullptr;
    Passengers pipl_station{};
    Passengers pipl_trin_717{};
    Passengers pipl_train_r143{};
    Passengers pipl_train_760{};
    Passengers pipl_train_720{};
    Passengers pipl_train_707{};
    Passengers pipl_train_8p6{};
    spd_ctrl_system* ctrl_spd_fines = nullptr;
    train_controller* tr_ctrl_script = nullptr;
    way_builder* way_build = nullptr;
    engine::Image* handle = nullptr;
    engine::AudioSource* audioUnit = nullptr;
    engine::ClipPtr canMoveFromStation;
    engine::Text* passangerCountText = nullptr;
    int32_t i = 0;
    int32_t plusOrMinus = 0;
    int32_t passangersCountOp = 0;
    bool sp = false;
    engine::Scrollbar* stopPosIndicator = nullptr;
    float counter = 0.0f;
    bool passangersCanMove = false;
    bool hault = false;
    bool canChangeInf = true;
    int32_t randomSelect = 0;
    // The stop is judged at this station; the line builder turns it off where the train passes
    // through, and the driver's aids read it. Public despite the trailing underscore, which is part of
    // the field's given name, not a mark of a private member.
    bool process_ = true;
    trainSystemsControl* trainSystemsControlScript = nullptr;
    TextTranslationHub* translationHub = nullptr;

    // The door button was pressed: it opens the doors for the exchange, or closes them after it.
    void passangersMover();

    // The indicator stands in its green band: the verdict the handle shows and the doors wait for.
    bool inGreenBand() const;

    // The passengers of a train by its identifier (nullptr for an unknown one).
    Passengers* trainPassengers(std::string_view train);

protected:
    void start() override;
    void update() override;

private:
    void setStopButtons(bool usable);
    // A train that comes to a stand at the platform but outside the green band is told why the doors
    // stay shut and what to do: move up and stop again, or drive on when the band is behind it.
    void judgeStand(float x, float stopX, float v);
    void changeOnePair();
    void message(const char* kind, const char* textId);

    bool wasStanding_ = true;
    // The doors have opened at this station: a stand beyond the band after that is no lost stop.
    bool exchangedHere_ = false;
    // The driver was told to move up: standing in the band then says so.
    bool toldShort_ = false;
};

// The passengers of each train, in the train table's order.
inline constexpr std::array<stop_ctrl_and_ppl::Passengers stop_ctrl_and_ppl::*, kTrainCount> kTrainPassengerFields = {
    &stop_ctrl_and_ppl::pipl_trin_717,  &stop_ctrl_and_ppl::pipl_train_760, &stop_ctrl_and_ppl::pipl_train_r143,
    &stop_ctrl_and_ppl::pipl_train_720, &stop_ctrl_and_ppl::pipl_train_707, &stop_ctrl_and_ppl::pipl_train_8p6};
static_assert(namesEachFieldOnce(kTrainPassengerFields), "every train of the train table has its own passengers");

}  // namespace game
