// The race against the best run.
#include "game/review/best_run_race.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/driving/challenge_rules.h"
#include "game/review/run_trace.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_template.h"

namespace game {

void best_run_race::start() {
    requireLinks(
        {{"trace", trace}, {"timetable", timetable}, {"depot", depot}, {"panel", panel}, {"raceText", raceText}});
    panel->setActive(false);
}

void best_run_race::takeBest() {
    taken_ = true;
    const std::filesystem::path folder = engine().dataFolder() / kRunsFolder;
    // The same train, line and level: the bests of the line panel, which has named any damaged record already.
    const auto bests = bestResults(loadRecords(folder, engine().log(), nullptr, SkippedRecords::Unnamed),
                                   Control_angar::currentTrain, challenge_rules::levelOfRun(depot->challengeLevel));
    const auto it = bests.find(depot->lineIndex);
    if (it == bests.end()) return;
    best_ = bestRunTrace(folder, it->second, engine().log());
}

void best_run_race::update() {
    if (!taken_) {
        if (!depot->onLine()) return;
        takeBest();
    }
    std::optional<long> behind;
    if (racing() && timetable->clockRunning())
        if (const std::optional<double> bestThere = best_->secondsAt(trace->distance()))
            behind = std::lround(timetable->clock() - *bestThere);
    // The text changes only when the shown second does.
    if (behind != shown_ || (behind.has_value() != panel->activeSelf())) show(behind);
}

void best_run_race::show(std::optional<long> behind) {
    shown_ = behind;
    panel->setActive(behind.has_value());
    if (!behind) {
        raceText->text.clear();
        return;
    }
    raceText->text = line(*behind, [this](const char* id) { return hubText(engine(), translationHub, id); });
    raceText->color = *behind <= 0 ? kAhead : kBehind;
}

std::string best_run_race::line(long behind, const run_timetable::TextOf& text) {
    // A minus sign, not a hyphen, for the time ahead; ± when level.
    const char* sign = behind < 0 ? "\u2212" : behind > 0 ? "+" : "\u00B1";
    return fillIn(text("@race_vs_best"), {sign + run_timetable::amount(std::labs(behind), text)});
}

}  // namespace game
