// The walk's player in a run: reads the driving screen as a player does (the shown speed, the stop
// distance, the signal display, the messages) and drives with the cab's own controls, one press a
// frame: the controller's buttons, the door button and the autopilot's key.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Harness;
}  // namespace engine

namespace game {
class autopilot;
class message_creator;
class run_timetable;
class stop_and_limit_distances;
class stop_tone;
}  // namespace game

namespace deepline::tour {

class WalkDriver {
public:
    // The run's screen; throws std::runtime_error when no run is loaded.
    explicit WalkDriver(engine::Harness& h);

    // What the screen shows.
    int speed() const;  // km/h
    int limit() const;  // km/h
    // The distance to the stop mark the screen shows, metres, negative past it; nothing while none is shown.
    std::optional<float> toStopMark() const;
    // Whether the info panel, or the picture panel, shows the text of this id.
    bool showing(const char* textId) const;
    bool pictureShowing(const char* textId) const;
    enum class Signal { Green, Red, Passed };
    Signal signal() const;
    // The distance the signal display shows, metres; nothing while the signal is behind the train.
    std::optional<float> toSignal() const;
    bool doorsUsable() const;
    bool autopilotDriving() const;
    bool toneSounding() const;
    // Whether the line under the due time reads as the text of this id ("8 s early", "in 18 s").
    bool dueStateReads(const char* textId) const;
    // Whether the hint of a station the train runs through has slid onto the screen.
    bool passThroughHintShown() const;

    // The hands, for the frame that follows: one press towards a controller position; about a shown
    // speed (traction below it, a light brake above it), standing short of a red signal ahead unless
    // told to run through it.
    void steer(const std::string& position);
    void hold(int kmh, bool throughRed = false);
    void pressDoors();
    // Hands the train to the autopilot or takes it back (its key, pressed and released).
    void toggleAutopilot();

    // Frames run, the hands acting before each, until the condition holds; false after maxSeconds.
    bool drive(const std::function<void()>& hands, const std::function<bool()>& until, float maxSeconds);
    // Frames run with the autopilot driving until the condition holds.
    bool autopilotUntil(const std::function<bool()>& until, float maxSeconds);
    // Standing with a red signal ahead, the seconds before it turns red at which to leave at full
    // power to pass it while red: late enough to be still far from it as it turns red, early enough
    // to be past it before it turns green; nothing when no departure does both.
    std::optional<float> leadToRunTheRed() const;
    // About a creeping speed, then a full brake timed to stand this far before the stop mark (negative:
    // past it); true once the train stands.
    bool standAt(float metresBeforeMark, int creepKmh);

private:
    void press(engine::Button* button);
    std::string text(const char* id) const;
    // The shown speed's braking distance under a full brake, metres.
    float brakingDistance() const;

    engine::Harness& h_;
    game::autopilot* pilot_ = nullptr;
    game::message_creator* messages_ = nullptr;
    game::stop_and_limit_distances* distances_ = nullptr;
    game::stop_tone* tone_ = nullptr;
    game::run_timetable* timetable_ = nullptr;
};

}  // namespace deepline::tour
