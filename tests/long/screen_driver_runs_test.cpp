// Every train on every line driven by the screen-reading driver, which knows only what the driving screen
// shows: every stop made in the band from the shown distance and speed, no fine, mark 5; and wherever it
// read one distance twice, on straights and through curves alike, it fell by the shown speed times the time.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "../scenario/driving_test_support.h"
#include "game/driving/final_result.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"
#include "screen_driver.h"

namespace {

struct LineRun {
    std::string train;
    int line;
};

void PrintTo(const LineRun& run, std::ostream* out) {
    *out << run.train << " on line " << run.line;
}

std::vector<LineRun> everyRun() {
    std::vector<LineRun> runs;
    for (std::string_view train : game::kCarouselOrder)
        for (int line = 1; line <= game::kLineCount; ++line) runs.push_back({std::string(train), line});
    return runs;
}

class ScreenDriverRun : public testing::TestWithParam<LineRun> {};

TEST_P(ScreenDriverRun, StopsAtEveryMarkByTheShownNumbersWithNoFineAndMarkFive) {
    const LineRun run = GetParam();
    engine::Harness h;
    // Nothing here listens to the run's sound.
    h.engine().mixer().keepRendered = false;
    driving_test::loadGeneral(h, run.train);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, run.line));
    screen_test::ScreenDriver driver(h);

    // Where the train heads off the line's x (the depot's S-bend, the curved tunnels' bends and middle), by
    // the driver's frame.
    const engine::GameObject& train = driving_test::train(h);
    std::vector<bool> curving;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            driver.look();
            curving.push_back(std::fabs(train.right().z) > 0.02f);
            return driver.finished();
        },
        3600.0f))
        << "stopped with " << driver.stops().size() << " stops made";

    for (const std::string& c : driver.complaints()) ADD_FAILURE() << c;
    auto* hub = game::TextTranslationHub::find(h.engine());
    EXPECT_EQ(driver.resultFines(), hub->GetTextById("@fines_total") + "0");
    EXPECT_EQ(driver.resultMark(), "5");
    ASSERT_EQ(driver.stops().size(), static_cast<size_t>(game::final_result::stopsOfLine(run.line)));
    for (const auto& stop : driver.stops()) EXPECT_TRUE(stop.doorsOpened) << stop.shown;

    // The distances against the speed, within 3% wherever they were read.
    struct Worst {
        int windows = 0;
        float error = 0.0f;
        std::string at;
    } straight, curve;
    for (const auto& w : driver.windows()) {
        bool bent = false;
        for (uint64_t f = w.firstFrame; f <= w.lastFrame && f <= curving.size(); ++f) bent = bent || curving[f - 1];
        Worst& worst = bent ? curve : straight;
        ++worst.windows;
        const float error = std::fabs(w.fell - w.run) / w.run;
        if (error > worst.error)
            worst = {worst.windows, error, w.to + std::to_string(w.fell) + " m for " + std::to_string(w.run) + " m"};
    }
    EXPECT_GT(straight.windows, 20);
    EXPECT_GT(curve.windows, 3) << "every line leaves the depot through a bend and has curved tunnels";
    EXPECT_LT(straight.error, 0.03f) << "on a straight: " << straight.at;
    EXPECT_LT(curve.error, 0.03f) << "in a curve: " << curve.at;
    RecordProperty("worst_straight", std::to_string(straight.error));
    RecordProperty("worst_curve", std::to_string(curve.error));
}

INSTANTIATE_TEST_SUITE_P(EveryTrainEveryLine, ScreenDriverRun, testing::ValuesIn(everyRun()),
                         [](const testing::TestParamInfo<LineRun>& info) {
                             std::string name = info.param.train + "_line" + std::to_string(info.param.line);
                             for (char& c : name)
                                 if (c == '-' || c == '.') c = '_';
                             return name;
                         });

}  // namespace
