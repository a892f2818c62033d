// The best results on the line panel.
#include "game/review/line_best_results.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/driving/run_timetable.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_template.h"

namespace game {

// Fills the line panel's labels with the best score and mark, and the best timetable keeping, on
// each line. The records are read once, in start; after that update only compares the train and
// level last shown with the current ones and calls show when they differ. show works the bests out
// again from the stored records and then notes what it showed, which keeps the next frames from
// redrawing.
void line_best_results::start() {
    for (size_t i = 0; i < labels.size(); ++i) {
        require(labels[i], "labels[" + std::to_string(i) + "]");
        require(kept[i], "kept[" + std::to_string(i) + "]");
    }
    require(depot, "depot");
    // The records change only when a run ends, and a new depot is built after every run.
    records_ = loadRecords(engine().dataFolder() / kRunsFolder, engine().log());
}

void line_best_results::update() {
    // shown_ forces the first fill, even where the starting values of the other two already match.
    if (!shown_ || shownTrain_ != Control_angar::currentTrain || shownLevel_ != depot->challengeLevel)
        show(Control_angar::currentTrain, depot->challengeLevel);
}

void line_best_results::show(const std::string& train, ChallengeLevel level) {
    const auto best = bestResults(records_, train, level);
    // Each train has its own bests at each level: the labels name both.
    const std::string name = bestsTrainName(train) + run_timetable::kJoin +
                             hubText(engine(), hub_, std::string(challengeLevelInfo(level).nameId));
    const std::string none = hubText(engine(), hub_, "@best_none_with") + " " + name;
    const std::string bestWords = hubText(engine(), hub_, "@best_of") + " " + name + ": ";
    const std::string markWords = hubText(engine(), hub_, "@best_mark");
    const std::string keptWords = hubText(engine(), hub_, "@best_on_time");
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto it = best.find(static_cast<int32_t>(i + 1));
        labels[i]->text = it == best.end() ? none
                                           : bestWords + std::to_string(it->second.score) + markWords +
                                                 std::to_string(it->second.mark);
        // A best score may come without timetable figures; the second label is then emptied, so
        // that it does not keep those of the train shown before.
        const bool timed = it != best.end() && it->second.kept;
        kept[i]->text = timed ? fillIn(keptWords, {std::to_string(it->second.kept->onTime),
                                                   std::to_string(it->second.kept->stations)})
                              : std::string();
    }
    shownTrain_ = train;
    shownLevel_ = level;
    shown_ = true;
}

}  // namespace game
