// The run against its timetable: the run's clock, when the train arrived at and left each station, and the
// line on the driving screen that gives the next due time and how early or late the train is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/driving/line_timetable.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Control_angar;
class TextTranslationHub;
class line_track;
class message_creator;
class spd_ctrl_system;
class stop_ctrl_and_ppl;
class train_controller;
class way_builder;

// Once the train stands on the line, it works the line's timetable out from the sections as they are
// laid (lineTimetable); the run's clock starts as the train sets off. A station is arrived at when the
// train first stands in its stop window, or, where it does not stand, when its front passes the stop
// marker; it is left when the front passes the stop marker.
class run_timetable : public engine::Component {
public:
    Control_angar* depot = nullptr;
    way_builder* builder = nullptr;
    spd_ctrl_system* limits = nullptr;
    stop_ctrl_and_ppl* stop = nullptr;
    train_controller* motion = nullptr;
    line_track* track = nullptr;
    engine::GameObject* trainFrontRadar = nullptr;
    // The due line, over how early or late the train is: "Due 06:04:30" over "12 s late"; at a stop
    // "Departs 06:05:00" over "in 18 s".
    engine::Text* dueText = nullptr;
    engine::Text* stateText = nullptr;
    // Between two parts of a line about the timetable, in every language.
    static constexpr const char* kJoin = " \u00B7 ";
    message_creator* msg_create = nullptr;
    TextTranslationHub* translationHub = nullptr;
    // Whether a stop left before its due departure is fined (the run's level says, as it begins).
    bool fineEarlyDepartures = false;

    // How the train kept a station: when it was due and when it came, in seconds of the run's clock.
    struct Kept {
        StationDue due;
        std::optional<double> arrived;
        std::optional<double> departed;
        std::optional<double> setOff;  // moving again after the doors closed, at a stop
    };

    // Whether the timetable has been worked out (the train stands on the line).
    bool ready() const { return ready_; }
    const Timetable& timetable() const { return timetable_; }
    const LineProfile& profile() const { return profile_; }
    const std::vector<Kept>& stations() const { return kept_; }
    // The run's clock: seconds since the train set off, and whether it has.
    double clock() const { return clock_; }
    bool clockRunning() const { return running_; }
    // The station the train is bound for: the first one not yet left (the line's count at the end).
    size_t nextStation() const { return next_; }
    // Stops left before their due departure and fined for it.
    int32_t earlyDepartures() const { return earlyDepartures_; }
    // The stations arrived at so far, each as the record keeps it.
    std::vector<StationTiming> timings() const;

    // The due time and the state as the screen shows them, in the player's language.
    std::string dueLine();
    std::string stateLine();

    // A text of the translation files by its id.
    using TextOf = std::function<std::string(const char* id)>;
    // A number of seconds as the timetable's texts give it ("12 s", "2 min 5 s").
    static std::string amount(long seconds, const TextOf& text);
    // Seconds behind a due time as the timetable's texts give them ("12 s late", "8 s early", "on time").
    static std::string lateness(long behind, const TextOf& text);

protected:
    void start() override;
    void update() override;

private:
    LineProfile measure() const;
    void watch();
    // The train's front passes the station's stop marker.
    void left(Kept& station);
    std::string text(const char* id);

    bool ready_ = false;
    bool running_ = false;
    double clock_ = 0.0;
    size_t next_ = 0;
    int32_t earlyDepartures_ = 0;
    // What the due line shows now.
    struct Shown {
        size_t station = SIZE_MAX;
        bool atStop = false;
        bool running = false;
        long second = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
    LineProfile profile_;
    Timetable timetable_;
    std::vector<Kept> kept_;
};

}  // namespace game
