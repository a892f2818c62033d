// Whole runs from the intro to the result window, played by the autopilot through the game's own controls:
// every train on every line, with every stop made, nothing fined and on time at every station.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/game_scenes.h"
#include "engine/backend/headless/harness.h"
#include "game/autopilot/autopilot_player.h"
#include "game/autopilot/autopilot_run.h"
#include "game/driving/final_result.h"
#include "game/driving/run_timetable.h"
#include "game/review/run_record.h"
#include "game/review/run_review.h"
#include "game/review/run_trace.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"
#include "game/texts/text_translation_hub.h"

namespace {

struct LineRun {
    std::string train;
    int line;
};

std::string nameOf(const testing::TestParamInfo<LineRun>& info) {
    std::string name = info.param.train + "_line" + std::to_string(info.param.line);
    for (char& c : name)
        if (c == '-' || c == '.') c = '_';
    return name;
}

std::vector<LineRun> everyRun() {
    std::vector<LineRun> runs;
    for (std::string_view train : game::kCarouselOrder)
        for (int line = 1; line <= game::kLineCount; ++line) runs.push_back({std::string(train), line});
    return runs;
}

class AutopilotRun : public testing::TestWithParam<LineRun> {};

TEST_P(AutopilotRun, ReachesTheResultWithEveryStopMadeNoFinesAndOnTime) {
    const LineRun run = GetParam();
    engine::Harness h;
    // Nothing here listens to the run's sound.
    h.engine().mixer().keepRendered = false;
    content::registerScenes(h.engine());
    h.load(content::kFirstScene);
    const game::autopilot_player& player = game::addAutopilotPlayer(h.engine(), run.train, run.line);
    h.stepUntil([&] { return player.finished() || player.gaveUp(); }, 3.0f * 3600.0f);
    ASSERT_TRUE(player.finished()) << "stuck while " << player.doing();

    auto* hub = game::TextTranslationHub::find(h.engine());
    ASSERT_NE(hub, nullptr);
    const int stops = game::final_result::stopsOfLine(run.line);
    const auto& r = player.result();
    EXPECT_EQ(r.lineName, hub->GetTextById(game::lineInfo(run.line)->nameId()));
    EXPECT_EQ(r.fines, hub->GetTextById("@fines_total") + "0");
    EXPECT_EQ(r.score, hub->GetTextById("@score") + std::to_string(stops * 100));
    // Every stop's exchange makes eight changes of five passengers.
    EXPECT_EQ(r.passengers, hub->GetTextById("@passengers_transported") + std::to_string(stops * 40));
    EXPECT_EQ(r.perCent, "100%");
    EXPECT_EQ(r.mark, "5");

    // The run's record: a JSON file a parser reads, its trace over the whole line one sample a metre and
    // never faster than the limit in force, every stop in it, and the plot beside it.
    auto* review = h.engine().scenes().findObjectOfType<game::run_review>(true);
    auto* trace = h.engine().scenes().findObjectOfType<game::run_trace>(true);
    ASSERT_TRUE(review && trace && review->done());
    EXPECT_EQ(review->writeError(), "");
    ASSERT_TRUE(std::filesystem::is_regular_file(review->recordPath()));
    EXPECT_TRUE(std::filesystem::is_regular_file(review->plotPath()));
    EXPECT_EQ(review->recordPath().parent_path(), h.dataFolder() / game::kRunsFolder);
    const auto j = nlohmann::json::parse(std::ifstream(review->recordPath()));
    const auto& speeds = j.at("trace").at("speed_kmh");
    const auto& limits = j.at("trace").at("limit_kmh");
    ASSERT_EQ(speeds.size(), limits.size());
    EXPECT_NEAR(static_cast<double>(speeds.size()), trace->distance() / game::run_trace::kStep, 2.0);
    EXPECT_GT(speeds.size(), 1000u * static_cast<size_t>(stops) / 2);
    size_t over = 0;
    for (size_t i = 0; i < speeds.size(); ++i)
        if (speeds[i].get<double>() > limits[i].get<double>()) ++over;
    EXPECT_EQ(over, 0u);
    // Stations the line passes through are listed too, without a stop.
    int stopped = 0;
    for (const auto& st : j.at("breakdown").at("stations"))
        if (st.at("stopped").get<bool>() && st.at("points").get<double>() == 100.0) ++stopped;
    EXPECT_EQ(stopped, stops);
    EXPECT_TRUE(j.at("breakdown").at("fines").empty());
    EXPECT_EQ(j.at("result").at("score"), stops * 100);
    EXPECT_EQ(game::readRecord(review->recordPath()).result.train, run.train);
    // From the intro to the result window no step failed: every component found its links and texts.
    for (const std::string& line : h.engine().log().lines())
        EXPECT_EQ(line.find("Error in "), std::string::npos) << line;

    // The timetable is worked out from a drive the way the autopilot drives: it keeps it at every station.
    auto* timetable = h.engine().scenes().findObjectOfType<game::run_timetable>(true);
    ASSERT_NE(timetable, nullptr);
    const auto kept = timetable->timings();
    const int stations = game::lineInfo(run.line)->stationCount();
    ASSERT_EQ(static_cast<int>(kept.size()), stations);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(game::onTime(kept[i])) << "station " << i + 1 << ": " << kept[i].late << " s late";
    EXPECT_EQ(j.at("result").at("stations_on_time"), stations);
    EXPECT_EQ(j.at("result").at("stations_timed"), stations);
    RecordProperty("game_seconds", std::to_string(static_cast<long>(player.gameSeconds())));
}

INSTANTIATE_TEST_SUITE_P(EveryTrainEveryLine, AutopilotRun, testing::ValuesIn(everyRun()), nameOf);

}  // namespace
