// Whole runs with a translation file that has fallen behind or holds a bad line: the texts it lacks
// come from the built-in files, and the autopilot still drives from the intro to the result window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/game_scenes.h"
#include "content/translations/builtin_translations.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/final_result.h"
#include "game/texts/text_translation_hub.h"

namespace {

std::string builtin(const std::string& code) {
    for (const auto& t : content::translations::builtinTranslations())
        if (code == t.code) return t.content;
    return "";
}

// The built-in file with a line put in just before the line that starts with `before`.
std::string withLineBefore(const std::string& code, const std::string& before, const std::string& line) {
    std::string content = builtin(code);
    const size_t at = content.find("\n" + before);
    return content.insert(at + 1, line + "\n");
}

struct Damage {
    const char* name;
    const char* code;
    std::string content;
    bool firstLaunch;  // through the language screen, else with the language confirmed before
};

class DamagedTranslationRun : public testing::TestWithParam<Damage> {};

TEST_P(DamagedTranslationRun, ReachesTheResultWithTheBuiltInTextsStandingIn) {
    const Damage& d = GetParam();
    engine::Harness h;
    content::registerScenes(h.engine());
    if (!d.firstLaunch) content::translations::prepareLanguage(h.engine(), d.code);
    const auto folder = h.dataFolder() / "Translation";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (std::string(d.code) + ".qordata"), std::ios::binary) << d.content;
    if (d.firstLaunch) {
        // The player writes the other built-in file too, so that the first launch writes nothing.
        std::ofstream(folder / "ru.qordata", std::ios::binary) << builtin("ru");
    }

    h.load(content::kFirstScene);
    constexpr int kLine = 3;
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), "81-717", kLine);
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3.0f * 3600.0f);
    ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();

    auto* hub = game::TextTranslationHub::find(h.engine());
    ASSERT_NE(hub, nullptr);
    const int stops = game::final_result::stopsOfLine(kLine);
    const auto& r = player.result();
    EXPECT_EQ(r.lineName, hub->GetTextById("@line_3_name"));
    EXPECT_EQ(r.score, hub->GetTextById("@score") + std::to_string(stops * 100));
    EXPECT_EQ(r.mark, "5");
    // Nothing failed on the way, and what stood in was reported.
    EXPECT_EQ(h.engine().log().count("Error in "), 0u);
    EXPECT_TRUE(h.engine().log().contains("the built-in \""));
}

std::vector<Damage> damages() {
    return {
        // Every id missing at once: each lookup of the run stands in for a file that lacks that one id.
        {"EnglishHeaderOnly", "en", "$lang:English\n", false},
        {"RussianBadLineMidway", "ru", withLineBefore("ru", "@spd_fine", "@an entry without its colon"), false},
        {"RussianEmptyId", "ru", withLineBefore("ru", "@msg_start_1", "@:no id"), false},
        {"EnglishContinuationFirstOnFirstLaunch", "en", withLineBefore("en", "@nxt_station_txt", "@@:stray"), true},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTranslationRun, testing::ValuesIn(damages()),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
