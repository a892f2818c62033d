// The replay speaks English, as the autopilot's run does: its lines are for the terminal and for tests.
#include "replay_main.h"

#include <iostream>

#include "content/translations/translation_setup.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/platform/safe_file.h"
#include "game/review/run_record.h"
#include "game/review/run_replayer.h"
#include "game/review/run_review.h"

namespace deepline {

// Reads a run's record, plays it on a headless backend and reports how the replay compares. main
// calls it before any first scene is loaded, so the language and the translation hub are set up
// here, ahead of the playing. Failing to read the record and failing to play it share one message
// and exit code 1.
int runReplayHeadless(engine::Engine& engine, const std::filesystem::path& record) {
    const auto refused = [&](const std::string& why) {
        std::cerr << "deepline: the record " << record.string() << " cannot be played again: " << why << "\n";
        return 1;
    };
    std::string text;
    try {
        // The size limit applies while reading, before the text is handed to the replayer.
        text = engine::readRegularFile(record, game::kMaxRecordBytes);
    } catch (const std::exception& e) {
        return refused(e.what());
    }
    content::translations::prepareLanguage(engine, "en");
    content::translations::addTranslationHub(engine.scenes().persistentScene());
    engine::HeadlessBackend backend;
    game::ReplayOutcome outcome;
    try {
        outcome = game::replayRecord(engine, backend, text);
    } catch (const std::exception& e) {
        return refused(e.what());
    }
    // The result is printed even when the replay departs from the record, so both can be compared.
    // Without a review there is no result to print.
    if (outcome.review) {
        const game::RunResult& r = outcome.review->result();
        std::cout << "Replay: train " << r.train << ", line " << r.line << "\n"
                  << "Fines: " << r.fines << "\n"
                  << "Passengers in and out: " << r.passengers << "\n"
                  << "Score: " << r.score << "\n"
                  << "Share of the best score: " << r.perCent << "%\n"
                  << "Mark: " << r.mark << "\n"
                  << game::describeReview(*outcome.review);
    }
    // An empty departure means that no difference was found; otherwise its text says where the
    // first one lies.
    if (!outcome.departure.empty()) {
        std::cerr << "deepline: the replay departs from the record at " << outcome.departure << "\n";
        return 1;
    }
    std::cout << "Replay: the same as the record over all " << outcome.frames << " frames\n";
    return 0;
}

}  // namespace deepline
