// The walk: the front end, the depot and a run, each part adding its stops in order.
#include "screen_walk.h"

#include <filesystem>

#include "content/translations/builtin_translations.h"
#include "engine/platform/safe_file.h"
#include "game/depot/control_angar.h"
#include "game/review/run_record.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"
#include "game/texts/translation_file.h"
#include "screen_walk_steps.h"

namespace deepline::tour {

std::string sceneName(engine::Harness& h) {
    return h.scene() ? h.scene()->name() : "";
}

bool reachScene(engine::Harness& h, const std::string& name, float maxSeconds) {
    if (!h.stepUntil([&] { return sceneName(h) == name; }, maxSeconds)) return false;
    h.advance(1.5f);  // fades and slides settle
    return true;
}

bool clickAndSettle(engine::Harness& h, const std::string& path, float seconds) {
    if (!h.click(path)) return false;
    h.advance(seconds);
    return true;
}

std::string text(engine::Harness& h, const char* id) {
    return game::hubText(h.engine(), id);
}

// Each entry of `late` makes one timing against a due time of 60, so -4 is kept as an arrival at
// 56; an empty list keeps no timings.
void writeEarlierRun(engine::Harness& h, int line, int score, const std::vector<int>& late, const std::string& name) {
    const game::RunResult earlier{game::Control_angar::currentTrain, line, 3, 200, score, 0, 1};
    game::RunBreakdown kept;
    for (int l : late) kept.timings.push_back({.due = 60, .arrived = 60 + l, .late = l, .stop = true});
    std::vector<game::TraceSample> steady(12001, game::TraceSample{.speedTenths = 450, .limit = 90});
    // A steady 45.0 km/h is 12.5 metres a second, so each metre takes 0.8 of a tenth: sample 12000
    // falls at 9600 tenths, or 16 minutes. Change the speed above and this ratio must change with
    // it.
    for (uint32_t m = 0; m < steady.size(); ++m) steady[m].timeTenths = m * 100 / 125;
    const std::filesystem::path runs = h.engine().dataFolder() / game::kRunsFolder;
    std::filesystem::create_directories(runs);
    engine::writeFileReplacing(runs / ("run-20000101000000-" + name + "-line" + std::to_string(line) + ".json"),
                               game::recordJson("2000-01-01T00:00:00Z", earlier, kept, steady, {}));
}

void addLanguageFiles(engine::Harness& h, int total) {
    const std::string folder = game::TextTranslationHub::translationFolder(h.engine());
    std::filesystem::create_directories(folder);
    std::string english;
    for (const auto& t : content::translations::builtinTranslations())
        if (std::string_view(t.code) == "en") english = t.content;
    // Keeps the English text from its first line break on, so that each copy can put its own $lang
    // line in front. The text must have a line break, as substr throws without one.
    const std::string body = english.substr(english.find('\n'));
    // Two languages are taken as there already: a total of 30 writes 28 files, x10 to x37, and a
    // total of 2 or less writes none.
    for (int i = 0; i < total - 2; ++i) {
        const std::string code = "x" + std::to_string(10 + i);
        game::translation_file::writeReplacing(folder + code + game::translation_file::kExtension,
                                               "$lang:Language " + std::to_string(i + 1) + body);
    }
}

// The order matters, as a stop's steps start from the state the stop before it left: the depot
// stops wait for the scene that the front end's last stop sets loading.
std::vector<Stop> screenWalk(const std::string& language) {
    Stops stops;
    addFrontEndStops(stops, language);
    addDepotStops(stops);
    addRunStops(stops);
    addLessonStops(stops);
    return stops;
}

}  // namespace deepline::tour
