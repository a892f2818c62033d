// The result window's details page.
#include "game/review/run_review_page.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/controls/result_actions.h"
#include "game/driving/run_timetable.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/review/run_review.h"
#include "game/texts/hub_text.h"
#include "game/texts/shown_number.h"
#include "game/texts/text_template.h"

namespace game {

namespace {
// What each kind of fine is called on the page.
const char* fineTextId(TraceEventKind kind) {
    // Any kind without a case of its own gets the red signal's text, so a new kind of fine needs a
    // case here.
    switch (kind) {
        case TraceEventKind::OverspeedFine:
            return "@review_overspeed";
        case TraceEventKind::VigilanceFine:
            return "@review_vigilance";
        case TraceEventKind::EarlyDepartureFine:
            return "@review_early_departure";
        default:
            return "@review_red_signal";
    }
}

// Whole points are shown whole; the overspeed's drain has a tenth.
std::string points(float v) {
    // Anything within 0.05 of a whole number loses its decimal: 7.98 shows as "8" rather than
    // "8.0", while 7.2 stays "7.2".
    return std::fabs(v - std::round(v)) < 0.05f ? std::to_string(std::lround(v)) : oneDecimal(v);
}
}  // namespace

void run_review_page::start() {
    requireLinks({{"review", review},
                  {"resultWindow", resultWindow},
                  {"okButton", okButton},
                  {"detailsButton", detailsButton},
                  {"backButton", backButton},
                  {"page", page},
                  {"plot", plot},
                  {"fines", fines},
                  {"newBest", newBest},
                  {"punctuality", punctuality},
                  {"level", level}});
    require(stationsCaption, "stationsCaption");
    // Each link is named with its index, such as "stations[1].out", so that the halves can be told
    // apart.
    for (size_t i = 0; i < stations.size(); ++i) {
        const std::string half = "stations[" + std::to_string(i) + "].";
        requireLinks({{half + "where", stations[i].where},
                      {half + "out", stations[i].out},
                      {half + "in", stations[i].in},
                      {half + "kept", stations[i].kept}});
    }
    // update() clicks these same buttons for the keys, so key and mouse end in the same two
    // methods.
    detailsButton->addListener([this] { openDetails(); });
    backButton->addListener([this] { closeDetails(); });
    // The page starts closed and the new best hidden; fill() shows the latter only when the run
    // earned it.
    page->setActive(false);
    newBest->gameObject().setActive(false);
}

std::string run_review_page::text(const char* id) {
    return hubText(engine(), hub_, id);
}

void run_review_page::openDetails() {
    // Until fill() has run the page has nothing of this run to show, so an early press does
    // nothing.
    if (!filled_) return;
    page->setActive(true);
}

void run_review_page::closeDetails() {
    page->setActive(false);
}

void run_review_page::update() {
    if (!resultWindow->activeInHierarchy()) return;
    // The window can be open an update before the review is done, depending on which component
    // updates first; the page then fills at the next update.
    if (!filled_ && review->done()) fill();
    auto& input = engine().input();
    if (page->activeSelf()) {
        if (input.actionPressed(result_actions::kBack) || input.actionPressed(result_actions::kDetails))
            backButton->click();
        // While the page is open only the keys that close it count. Without this return the press
        // of the details key that closed the page would go on to click detailsButton and open it
        // again.
        return;
    }
    if (input.actionPressed(result_actions::kDetails)) detailsButton->click();
    if (input.actionPressed(result_actions::kOk)) okButton->click();
}

// Without a timing the kept cell stays empty. For a station passed through, the passenger cells
// stay empty too, but a timing is still shown, as it is set before that return.
run_review_page::StationRow run_review_page::stationRow(const TraceEvent& s, const StationTiming* timing) {
    StationRow row;
    // After the stop, how the timetable was kept there.
    if (timing) row.kept = run_timetable::lateness(timing->late, [this](const char* id) { return text(id); });
    // A station the line runs through is no stop missed, and has neither a bonus nor passengers.
    if (s.passThrough) {
        row.where = text("@review_pass_through");
        return row;
    }
    // A gap of exactly zero counts as short of the mark, as in describeReview().
    if (s.stopped)
        // From the stop mark, as the driving screen showed it while the train stood there.
        row.where = text(s.stopGap >= 0.0f ? "@review_short" : "@review_past") + " " +
                    decimal(stop_and_limit_distances::metres(s.stopGap)) + " " + text("@distance_unit") + ", " +
                    text(s.inBand ? "@review_in_band" : "@review_off_band");
    else
        row.where = text("@review_missed_stop");
    // Added for a missed stop as well, so its row still shows the points and passengers the trace
    // holds for it.
    row.where += ", " + text("@review_bonus") + " " + decimal(points(s.points));
    row.out = std::to_string(s.passengersOut);
    row.in = std::to_string(s.passengersIn);
    return row;
}

// Expects a number written with a point, as oneDecimal() writes it: "12.5" becomes "12,5" in a
// language whose separator is a comma.
std::string run_review_page::decimal(std::string number) {
    return withDecimalSeparator(std::move(number), text(kDecimalSeparatorId));
}

std::string run_review_page::keptLine(const Punctuality& kept) {
    const std::string onTime =
        fillIn(text("@review_on_time"), {std::to_string(kept.onTime), std::to_string(kept.stations)});
    // Zero or less means no station was reached late, so the text for that stands in place of an
    // amount.
    if (kept.worstLate <= 0) return onTime + run_timetable::kJoin + text("@review_none_late");
    const std::string worst = run_timetable::amount(kept.worstLate, [this](const char* id) { return text(id); });
    return onTime + run_timetable::kJoin + fillIn(text("@review_worst_late"), {worst});
}

void run_review_page::fill() {
    // Stops update() from filling again and lets openDetails() open the page.
    filled_ = true;
    const RunBreakdown& b = review->breakdown();

    std::string f = text("@review_fines") + "\n";
    if (b.fines.empty()) f += text("@review_no_fines") + "\n";
    for (const FineRow& row : b.fines) {
        const char* kind = fineTextId(row.kind);
        f += text(kind) + ": " + std::to_string(row.count) + ", " + decimal(points(row.points)) + " " +
             text("@review_points") + "\n";
    }
    // The timetable under the fines.
    const bool timed = !b.timings.empty();
    // A run without timings gets no timetable part here, and the line on the result window is
    // emptied as well.
    if (timed) f += "\n" + text("@review_timetable") + "\n" + keptLine(review->punctuality()) + "\n";
    fines->text = f;
    punctuality->text = timed ? keptLine(review->punctuality()) : std::string();
    // text() takes a C string, so the name's id is copied into a string that lives until the call
    // returns.
    level->text = text(std::string(challengeLevelInfo(review->result().level).nameId).c_str());

    // The stations in halves of equal length, numbered in the order the train reached them, each cell under
    // its heading.
    stationsCaption->text = text("@review_stations") + " (" + text("@review_from_stop_mark") + ")";
    // Rounded up so that no station is left over: 7 stations give (7 + 2 - 1) / 2 = 4 a column, 4
    // in the first and 3 in the second.
    const size_t perColumn = (b.stations.size() + kStationColumns - 1) / kStationColumns;
    for (size_t c = 0; c < kStationColumns; ++c) {
        StationRow cells{"", text("@review_passengers_out"), text("@review_passengers_in"),
                         timed ? text("@review_timetable") : std::string()};
        // The second column of 7 stations would run from 4 to 8 and is cut at 7. With a single
        // station it starts past the end and shows its headings alone.
        for (size_t i = c * perColumn; i < std::min(b.stations.size(), (c + 1) * perColumn); ++i) {
            // Timings go with stations by position; a station past the last timing gets a null
            // one.
            const StationRow row = stationRow(b.stations[i], i < b.timings.size() ? &b.timings[i] : nullptr);
            // Every cell gets its line break even when the row's text is empty. The four cells are
            // separate texts, and a skipped break would move the later stations out of line with
            // each other.
            cells.where += "\n" + std::to_string(i + 1) + ". " + row.where;
            cells.out += "\n" + row.out;
            cells.in += "\n" + row.in;
            cells.kept += "\n" + row.kept;
        }
        stations[c].where->text = cells.where;
        stations[c].out->text = cells.out;
        stations[c].in->text = cells.in;
        stations[c].kept->text = cells.kept;
    }

    // The plot as drawn has its first row at the top; the screen shows row 0 at the bottom.
    if (review->plot()) {
        // The flip is made on a copy, because review->plot() promises row 0 at the top to its
        // other readers.
        auto shown = std::make_shared<engine::Texture>(*review->plot());
        shown->flipRows();
        shown->touch();
        plot->texture = shown;
        plot->color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (review->newBest()) {
        // At the run's level, which the line under the line's name gives.
        newBest->text = text("@review_new_best_with") + " " + bestsTrainName(review->result().train);
        newBest->gameObject().setActive(true);
    }
}

}  // namespace game
