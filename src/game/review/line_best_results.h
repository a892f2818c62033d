// The depot's line panel: the best score and mark of the train on the carousel on each line at the chosen
// challenge level, and the best it kept the timetable there, from the records of earlier runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/review/run_record.h"
#include "game/shared/line_table.h"

namespace engine {
class Text;
}

namespace game {

class Control_angar;
class TextTranslationHub;

class line_best_results : public engine::Component {
public:
    // One per line, in the line table's order.
    std::array<engine::Text*, kLineCount> labels{};
    std::array<engine::Text*, kLineCount> kept{};
    Control_angar* depot = nullptr;  // the challenge level chosen there

protected:
    void start() override;
    void update() override;

private:
    void show(const std::string& train, ChallengeLevel level);

    std::vector<RunRecord> records_;
    std::string shownTrain_;
    ChallengeLevel shownLevel_ = kDefaultChallengeLevel;
    bool shown_ = false;
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
