// The review at the end of a run.
#include "game/review/run_review.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/safe_file.h"
#include "engine/render/png_file.h"
#include "engine/ui/font.h"
#include "game/depot/control_angar.h"
#include "game/driving/challenge_rules.h"
#include "game/driving/final_result.h"
#include "game/driving/run_timetable.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/vigilance_device.h"
#include "game/review/best_run_race.h"
#include "game/review/run_inputs.h"
#include "game/review/run_plot.h"
#include "game/review/run_trace.h"
#include "game/texts/hub_text.h"
#include "game/texts/shown_number.h"
#include "game/texts/text_translation_hub.h"

namespace game {

// gmtime_r fills the local tm instead of a buffer shared with other callers. The text takes 20
// characters for a four-digit year, so 32 leaves room for the terminator.
std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

engine::Font& run_review::font() {
    // Built by the first call and kept until the program ends, so the reference outlives the
    // review that asked for it.
    static engine::Font font;
    return font;
}

void run_review::start() {
    // update() and finish() follow these links without testing them for null, so a link added for
    // their use belongs in this list too.
    requireLinks({{"trace", trace},
                  {"end", end},
                  {"limits", limits},
                  {"depot", depot},
                  {"timetable", timetable},
                  {"race", race},
                  {"inputs", inputs},
                  {"rules", rules}});
}

void run_review::update() {
    // Polled every update; done_ is tested first so that finish() runs once. The window is tested
    // for null before it is asked whether it is open.
    if (!done_ && end->once && end->resultWindow && end->resultWindow->activeSelf()) finish();
}

// Gathers the result, breakdown and plot, then looks up the earlier best, and only then writes the
// record. done_ is set before all of it, so an exception from a later step doesn't make the next
// update() start the review over.
void run_review::finish() {
    done_ = true;
    result_.train = Control_angar::currentTrain;
    result_.line = depot->lineIndex;
    result_.fines = limits->allFinesCounter;
    result_.passengers = limits->allPassangerCounter;
    // lround takes halves away from zero: 12.5 becomes 13 and -12.5 becomes -13. The new best is
    // judged on this rounded score.
    result_.score = static_cast<int32_t>(std::lround(limits->currentScore));
    result_.perCent = static_cast<int32_t>(std::lround(end->perCentResult));
    // The mark comes from the unrounded per cent, not from result_.perCent, so rounding the shown
    // figure cannot shift it.
    result_.mark = static_cast<int32_t>(std::lround(final_result::markOf(end->perCentResult)));
    result_.level = rules->level();
    breakdown_ = breakdownOf(trace->events());
    // The timings come from the timetable, not from the trace's events, and must be in place
    // before punctualityOf() counts them.
    breakdown_.timings = timetable->timings();
    punctuality_ = punctualityOf(breakdown_.timings);

    TextTranslationHub* hub = TextTranslationHub::find(engine());
    PlotTexts texts;
    texts.km = hubText(engine(), hub, "@plot_km");
    texts.kmh = hubText(engine(), hub, "@speed_unit");
    texts.speed = hubText(engine(), hub, "@plot_speed");
    texts.limit = hubText(engine(), hub, "@plot_limit");
    texts.best = hubText(engine(), hub, "@plot_best");
    texts.decimalSeparator = hubText(engine(), hub, kDecimalSeparatorId);
    plot_ = drawRunPlot(trace->samples(), trace->events(), font(), texts, race->bestRun());

    // The earlier records are read before writeRecord() adds this run's own; the other way round
    // the run would be compared with itself and could never be better.
    const std::filesystem::path folder = engine().dataFolder() / kRunsFolder;
    // The depot that began this run has named any damaged record in the log already.
    const auto best = bestResults(loadRecords(folder, engine().log(), nullptr, SkippedRecords::Unnamed), result_.train,
                                  result_.level);
    // With no earlier record of the line, previousBest_ stays empty and the run is no new best.
    // Against a previous 900, a run of 900 is none either, while 901 is.
    if (auto it = best.find(result_.line); it != best.end()) previousBest_ = it->second;
    // Only a run better than an earlier one of the same train on the line is a new best.
    newBest_ = !replay && previousBest_ && result_.score > previousBest_->score;
    // Taken once for both the record's text and its file name: a second call could fall in the
    // next second and make them differ.
    const std::string date = utcNow();
    // Built for a replay too, because replayRecord() compares this text with the record being
    // played; only the writing is left out.
    recordText_ = recordJson(date, result_, breakdown_, trace->samples(), trace->events(), &inputs->log());
    if (!replay) writeRecord(date);
}

// A standard exception in here ends in writeError_ and the log and goes no further, so a full disk
// costs the player the record but not the review.
void run_review::writeRecord(const std::string& date) {
    const std::filesystem::path folder = engine().dataFolder() / kRunsFolder;
    try {
        // The folder's trouble comes back as text; throwing it sends it through the same catch as
        // the other failures.
        if (const std::string wrong = engine::prepareOwnFolder(folder); !wrong.empty()) throw std::runtime_error(wrong);
        // Two runs in the same second get their own names.
        const std::string base = recordBaseName(date, result_);
        std::filesystem::path json = folder / (base + ".json");
        std::filesystem::path png = folder / (base + ".png");
        // Both names must be free, so that a record and its plot keep the same base. If only the
        // .png of a base is taken, both files still move on to "-2", then "-3".
        for (int n = 2; std::filesystem::exists(json) || std::filesystem::exists(png); ++n) {
            json = folder / (base + "-" + std::to_string(n) + ".json");
            png = folder / (base + "-" + std::to_string(n) + ".png");
        }
        // The plot first: a record on disk always has its picture.
        engine::FramePixels pixels;
        pixels.width = plot_->width();
        pixels.height = plot_->height();
        pixels.rgba = plot_->rgba();
        if (std::string error; !engine::writePng(png, pixels, error)) throw std::runtime_error(error);
        try {
            engine::writeFileReplacing(json, recordText_);
        } catch (const std::exception&) {
            // No plot without its record (a full disk between the two).
            std::error_code ignored;
            // The error_code form reports a failed removal without throwing, so the exception that
            // is rethrown is still the one that stopped the record.
            std::filesystem::remove(png, ignored);
            throw;
        }
        // Set only once both files are written; after a failure both paths stay empty and
        // describeReview() prints neither.
        recordPath_ = json;
        plotPath_ = png;
    } catch (const std::exception& e) {
        writeError_ = e.what();
        engine().log().write("The run's record was not written: " + writeError_);
    }
}

// Keeps the decimal even when it is zero: 5 gives "5.0" and 12.34 gives "12.3". The details page
// puts in the language's separator afterwards.
std::string oneDecimal(float v) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << v;
    return out.str();
}

// Call it once the review is done(); before that the result and breakdown still hold their
// defaults.
std::string describeReview(const run_review& review) {
    const RunBreakdown& b = review.breakdown();
    std::ostringstream out;
    int32_t count = 0;
    // The heading line shows the fines of every kind added up; the rows under it split that sum.
    for (const FineRow& f : b.fines) count += f.count;
    out << "Level: " << challengeLevelInfo(review.result().level).key << "\n";
    if (const vigilance_device* v = review.rules->vigilance; v->on)
        out << "Vigilance: asked " << v->asked() << ", answered " << v->answered() << ", missed " << v->missed()
            << "\n";
    out << "Fines by kind: " << count << "\n";
    for (const FineRow& f : b.fines)
        out << "Fine " << traceEventName(f.kind) << ": " << f.count << ", points: " << oneDecimal(f.points) << "\n";
    // Distances are kept in metres: 1340 is printed as 1.3 km.
    for (const TraceEvent& e : b.fineEvents)
        out << "Fine at: " << oneDecimal(e.distance / 1000.0f) << " km, " << traceEventName(e.kind)
            << ", points: " << oneDecimal(e.points) << "\n";
    const Punctuality& p = review.punctuality();
    out << "Punctuality: " << p.onTime << " of " << p.stations << " stations on time (within "
        << static_cast<int>(kOnTimeWithin) << " s), worst lateness " << p.worstLate << " s\n";
    // The sign picks the word and is then dropped, so -15 reads "15 s early".
    const auto late = [](int32_t s) {
        return s > 0 ? std::to_string(s) + " s late" : s < 0 ? std::to_string(-s) + " s early" : std::string("on time");
    };
    int n = 0;
    for (const TraceEvent& s : b.stations) {
        out << "Station " << ++n << ": ";
        // Stations and timings are paired by position, with n already counted up to the station's
        // number: station 3 takes timings[2]. A station beyond the last timing is printed without
        // its clock times.
        if (static_cast<size_t>(n) <= b.timings.size()) {
            const StationTiming& t = b.timings[static_cast<size_t>(n - 1)];
            out << "due " << serviceClock(t.due) << ", came " << serviceClock(t.arrived) << ", " << late(t.late)
                << ", ";
        }
        // Tested before stopped, so that a station without a stop is not reported as a stop
        // missed.
        if (s.passThrough)
            out << "passed through, no stop here";
        else if (s.stopped)
            out << "stop " << oneDecimal(std::fabs(s.stopGap)) << " m " << (s.stopGap >= 0.0f ? "short of" : "past")
                << " the stop mark, " << (s.inBand ? "in the band" : "off the band");
        else
            out << "stop missed";
        out << ", bonus: " << oneDecimal(s.points) << ", passengers out: " << s.passengersOut
            << ", passengers in: " << s.passengersIn << "\n";
    }
    // finish() sets newBest only when there is a previous best, so previousBest() holds a value
    // here.
    if (review.newBest())
        out << "New best: " << review.result().score << " (train " << review.result().train << ", before "
            << review.previousBest()->score << ")\n";
    if (!review.recordPath().empty()) out << "Record: " << review.recordPath().string() << "\n";
    if (!review.plotPath().empty()) out << "Plot: " << review.plotPath().string() << "\n";
    return out.str();
}

}  // namespace game
