// The review at the end of a run: when the result window opens it takes the trace's breakdown, draws
// the plot, compares the run with the records of earlier ones and writes its own record and plot.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "game/review/run_breakdown.h"
#include "game/review/run_record.h"

namespace engine {
class Font;
class GameObject;
}  // namespace engine

namespace game {

class Control_angar;
class best_run_race;
class challenge_rules;
class final_result;
class run_timetable;
class run_inputs;
class run_trace;
class spd_ctrl_system;

class run_review : public engine::Component {
public:
    run_trace* trace = nullptr;
    final_result* end = nullptr;
    spd_ctrl_system* limits = nullptr;
    Control_angar* depot = nullptr;
    run_timetable* timetable = nullptr;
    best_run_race* race = nullptr;     // the best run, drawn beside this one on the plot
    challenge_rules* rules = nullptr;  // the run's level
    run_inputs* inputs = nullptr;      // what the record keeps to play the run again
    // A replay reviews its run as the run did but writes no record, so it changes no best.
    bool replay = false;

    // Filled once the result window is open.
    bool done() const { return done_; }
    const RunResult& result() const { return result_; }
    const RunBreakdown& breakdown() const { return breakdown_; }
    const Punctuality& punctuality() const { return punctuality_; }
    // The plot with row 0 at the top, as in its PNG file.
    const engine::TexturePtr& plot() const { return plot_; }
    // The record's JSON text, as written (or, for a replay, as it would be).
    const std::string& recordText() const { return recordText_; }
    const std::filesystem::path& recordPath() const { return recordPath_; }
    const std::filesystem::path& plotPath() const { return plotPath_; }
    // Why the record could not be written ("" when it was).
    const std::string& writeError() const { return writeError_; }
    // The best of this train on this line at this level before the run, and whether the run beat it (never on
    // the first run).
    const std::optional<BestResult>& previousBest() const { return previousBest_; }
    bool newBest() const { return newBest_; }

    // The game's font, opened on first use, for pictures drawn in code.
    static engine::Font& font();

protected:
    void start() override;
    void update() override;

private:
    void finish();
    void writeRecord(const std::string& date);

    bool done_ = false;
    RunResult result_;
    RunBreakdown breakdown_;
    Punctuality punctuality_;
    engine::TexturePtr plot_;
    std::string recordText_;
    std::filesystem::path recordPath_, plotPath_;
    std::string writeError_;
    std::optional<BestResult> previousBest_;
    bool newBest_ = false;
};

// The breakdown and the record's paths as the headless run prints them, each figure with its label.
std::string describeReview(const run_review& review);

// The date and time now, UTC, as ISO 8601.
std::string utcNow();

// A figure with one decimal, as the breakdown and the details page show distances and points.
std::string oneDecimal(float v);

}  // namespace game
