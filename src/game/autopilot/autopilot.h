// The autopilot: drives a run through the cab's own controls, reading only what the screen shows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "game/controls/cab_actions.h"
#include "game/shared/driving_style.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;

// A driver that presses the buttons a player would press: the start button, the controller's up and
// down buttons and the door button, one press a frame, at the button's place on the screen. It sees
// the shown speed, the limit, the warnings, the stop indicator, the signal display and the result
// window, and knows what a driver knows: its train's speedometer, the length of the stop window and
// the number of stations of its line. The action "autopilot" (key P) hands the train to it and back.
class autopilot : public engine::Component {
public:
    enum class Phase { Idle, Preparing, Running, Stopping, Exchange, Closing, Finished };

    // What the driver sees and touches; set by the scene builder.
    engine::Text* speedText = nullptr;  // "47 km/h"
    engine::Text* limitText = nullptr;  // "50 kph"
    engine::GameObject* infoPanel = nullptr;
    engine::Text* infoMessage = nullptr;
    engine::GameObject* startButton = nullptr;
    engine::Button* controllerUp = nullptr;
    engine::Button* controllerDown = nullptr;
    engine::Text* controllerText = nullptr;  // "T3" … "X3"
    engine::Button* doorsButton = nullptr;
    engine::Text* doorsIndicator = nullptr;  // green while the doors are open
    // The cab view's button and its indicator, lit while the cab view is on.
    engine::Button* cabViewButton = nullptr;
    engine::Text* cabViewIndicator = nullptr;
    engine::GameObject* stopWindow = nullptr;
    engine::Scrollbar* stopIndicator = nullptr;
    engine::Image* stopHandle = nullptr;
    engine::Text* signalText = nullptr;
    engine::Image* signalLamp = nullptr;
    engine::GameObject* resultWindow = nullptr;
    // The pass-through hint, drawn beyond the screen's edge until it slides in where the train does not stop.
    engine::GameObject* hintPanel = nullptr;
    // The timetable's state: at a stop it counts down to the due departure, which the driver waits for.
    engine::Text* dueState = nullptr;
    // The vigilance device's lamp, and its button, which the driver presses as soon as the lamp asks.
    engine::Button* vigilanceButton = nullptr;
    engine::Image* vigilanceLamp = nullptr;

    // What the driver knows.
    float stationStartToStop = 94.0f;  // from where the station's 50 begins to the stop marker
    std::string train;                 // the selected train, for its speedometer
    int32_t stations = 0;              // stations of the line (0: unknown, never slows for the end)

    // How it drives, in km/h as shown (a test may change it: the timetable keeps to the defaults).
    float cruiseSpeed = driving_style::kCruiseSpeed;
    float limitMargin = driving_style::kLimitMargin;
    float endSpeed = driving_style::kEndSpeed;
    float creepSpeed = driving_style::kCreepSpeed;
    // The planned braking rate towards a stopping point, units per second squared.
    float plannedBraking = driving_style::kPlannedBraking;
    // Where the front should stop: the middle of the green band, units before the stop marker.
    static constexpr float kStopPoint = driving_style::kStopPoint;
    static constexpr float kSignalStandOff = 25.0f;

    // A careful driver stops at red signals; a test may make it run through them.
    bool obeySignals = true;

    // Whether the autopilot has the train, and the action that hands it over.
    bool driving = false;
    std::string toggleAction = cab_actions::kAutopilot;
    // Shown exactly while the autopilot has the train, so the player knows who drives.
    engine::GameObject* drivingSign = nullptr;

    Phase phase() const { return phase_; }
    int32_t stationsSeen() const { return stationsSeen_; }
    int32_t stopsMade() const { return stopsMade_; }
    int32_t vigilanceAnswers() const { return vigilanceAnswers_; }

    // The shown speed's scale: units per second at 100 km/h shown.
    static float unitsPer100(const std::string& train);
    // The leading whole number of a text such as "47 km/h" or "Red (212 m)" after skipping to the first digit
    // or sign; false when there is none.
    static bool leadingNumber(const std::string& text, float& out);
    // The controller position's index 0 ("T3") to 6 ("X3"); -1 for any other text.
    static int positionIndex(const std::string& shown);
    // The position whose rate of speed change (units per second squared) is nearest to a wanted one.
    static int positionFor(float wantedRate);

protected:
    void start() override;
    void update() override;

private:
    // Handed the train: what it knows of the run is read afresh from the screen, since the player may
    // have left it anywhere (standing at a platform, the doors open, the stop lost, in another view).
    void takeOver();
    // The stations whose 50 has begun, as the driver taking over reckons them.
    int32_t stationsBehind() const;
    void drive(float dt);
    // The speed the train should have now, units per second.
    float targetSpeed(float v, float dt);
    void watchStations(float limit, float v, float dt);
    void steerTowards(int wantedIndex);
    bool press(engine::Button* button);
    bool pressObject(engine::GameObject* object);
    bool usable(engine::Button* button) const;
    // A text of the translation files, looked up once.
    const std::string* watchedText(const char* textId);
    bool showing(const char* textId);
    bool departureDue();
    bool inCabView() const;
    bool doorsOpen() const;
    bool handleGreen() const;
    float shownSpeed();

    // A number read off a shown text, read again only when the text changes.
    struct Reading {
        std::string text;
        bool found = false;
        float value = 0.0f;
    };
    static bool read(const engine::Text* shown, Reading& kept, float& out);

    Phase phase_ = Phase::Idle;
    TextTranslationHub* hub_ = nullptr;
    // The texts of the messages it watches for, looked up once from hub_ (by the id's own pointer).
    std::vector<std::pair<const char*, std::string>> watched_;
    const TextTranslationHub* watchedIn_ = nullptr;
    Reading speedReading_, limitReading_;
    int32_t stationsSeen_ = 0;
    int32_t stopsMade_ = 0;
    int32_t vigilanceAnswers_ = 0;
    std::string lastLimit_;
    int pendingLimit_ = 0;
    float sinceZoneLeft_ = 1000.0f;
    int zoneLeftLimit_ = 0;
    bool inStation_ = false;
    bool passThrough_ = false;
    bool stationDone_ = false;
    // Handed the train inside a station, it does not know how far it has run there: it creeps on until
    // the stop indicator shows where it stands.
    bool whereInStationUnknown_ = false;
    float runInStation_ = 0.0f;
    // How long it has stood in the green band with the doors shut and the door button held back.
    float heldShut_ = 0.0f;
    float exchangeFor_ = 0.0f;
    bool clickedThisFrame_ = false;
};

}  // namespace game
