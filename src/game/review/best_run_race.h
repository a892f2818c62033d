// The race against the best run: while driving, how far ahead of or behind the best record of the train
// on the line it is at the same distance, on the driving screen ("−4 s vs best").
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/driving/run_timetable.h"
#include "game/review/record_trace.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Control_angar;
class TextTranslationHub;
class run_trace;

// Once the train is on the line it takes the best run the line's bests name; from setting off it
// compares the run's clock with the best's at the distance run. Nothing is shown while there is no best,
// where the best was recorded before the trace kept the time, and past the best run's end.
class best_run_race : public engine::Component {
public:
    run_trace* trace = nullptr;           // the distance run
    run_timetable* timetable = nullptr;   // the run's clock
    Control_angar* depot = nullptr;       // the run's line
    engine::GameObject* panel = nullptr;  // shown only with a figure
    engine::Text* raceText = nullptr;
    TextTranslationHub* translationHub = nullptr;

    // Ahead in green, behind in red, both light enough to read on the screen's panels.
    static constexpr engine::Color kAhead{0.45f, 0.95f, 0.50f, 1.0f};
    static constexpr engine::Color kBehind{1.0f, 0.55f, 0.50f, 1.0f};

    // The best run of the train on the line, once the train is on the line; none when there is none or its
    // trace cannot be read. The review draws its speed beside the run's.
    const RecordTrace* bestRun() const { return best_ ? &*best_ : nullptr; }
    // Whether there is a best run with times to race against.
    bool racing() const { return best_ && best_->timed(); }
    // The whole seconds the screen shows behind the best (below zero: ahead); none while it shows nothing.
    std::optional<long> shown() const { return shown_; }
    // Seconds behind the best as the screen gives them ("−4 s vs best", "+1 min 5 s vs best", "±0 s vs best").
    static std::string line(long behind, const run_timetable::TextOf& text);

protected:
    void start() override;
    void update() override;

private:
    void takeBest();
    void show(std::optional<long> behind);

    bool taken_ = false;
    std::optional<RecordTrace> best_;
    std::optional<long> shown_;
};

}  // namespace game
