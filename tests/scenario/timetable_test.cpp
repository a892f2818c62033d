// The timetable on the real driving scene, read from the screen as a player drives by hand, in each built-in
// language: before setting off the due line gives the first station's due time; from then on how early or
// late the train is, by the time that really passed; standing at the stop, the due departure; past the stop
// marker, the next station; the arrival is kept as the train stood, and the result window and its details
// page say how the timetable was kept.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "content/general/line/line_layout.h"
#include "engine/ui/text.h"
#include "game/driving/final_result.h"
#include "game/driving/run_timetable.h"
#include "game/review/run_review_page.h"
#include "game/texts/text_template.h"
#include "hand_driver.h"

namespace {

class Timetable : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        driving_test::loadGeneral(h, "81-717", GetParam());
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        ASSERT_TRUE(driving_test::startTrain(h));
        hands.emplace(h);
        hub = game::TextTranslationHub::find(h.engine());
        timetable = h.engine().scenes().findObjectOfType<game::run_timetable>(true);
        ASSERT_TRUE(timetable && timetable->ready());
    }
    std::string text(const char* id) const { return hub->GetTextById(id); }
    std::string due() const { return timetable->dueText->text; }
    std::string state() const { return timetable->stateText->text; }
    // Whether the state reads `behind` seconds behind (negative: ahead), give or take the second in which
    // the speedometer first showed the train moving.
    bool reads(double behind, const char* aheadId) const {
        const game::run_timetable::TextOf of = [this](const char* id) { return text(id); };
        for (long b = std::lround(behind) - 1; b <= std::lround(behind) + 1; ++b) {
            const std::string shown = b < 0 ? game::fillIn(text(aheadId), {game::run_timetable::amount(-b, of)})
                                            : game::run_timetable::lateness(b, of);
            if (state() == shown) return true;
        }
        return false;
    }
    double now() { return h.engine().time().timeExact(); }

    engine::Harness h;
    std::optional<driving_test::HandDriver> hands;
    game::TextTranslationHub* hub = nullptr;
    game::run_timetable* timetable = nullptr;
};

TEST_P(Timetable, TheDueLineGoesWithTheTrainFromSettingOffToLeaving) {
    const game::StationDue first = timetable->timetable().stations.at(0);
    const game::StationDue second = timetable->timetable().stations.at(1);
    EXPECT_EQ(due(), game::fillIn(text("@due_arrival"), {game::serviceClock(first.arrival)}));
    EXPECT_EQ(state(), "") << "the clock runs from setting off";
    h.advance(3.0f);
    EXPECT_EQ(state(), "");

    // At a walking pace to the first station: each time the state is read, it says how far behind the due
    // arrival the time since setting off is.
    std::optional<double> setOff;
    int frames = 0, readings = 0;
    ASSERT_TRUE(h.stepUntil(
        [&] {
            if (!setOff && hands->speed() > 0) setOff = now();
            if (setOff && ++frames % 120 == 0) {
                ++readings;
                EXPECT_TRUE(reads(now() - *setOff - first.arrival, "@due_early")) << state();
                EXPECT_EQ(due(), game::fillIn(text("@due_arrival"), {game::serviceClock(first.arrival)}));
            }
            if (hands->barShown()) return true;
            hands->hold(30);
            return false;
        },
        400.0f));
    EXPECT_GT(readings, 10);

    // Standing in the band, the line gives the due departure and how long until it, or how late it is.
    ASSERT_TRUE(hands->stopAtBar(0.49f));
    const double stood = now() - *setOff;
    EXPECT_EQ(due(), game::fillIn(text("@due_departure"), {game::serviceClock(first.departure)}));
    EXPECT_TRUE(reads(stood - first.departure, "@due_departs_in")) << state();

    ASSERT_TRUE(h.click(hands->doors()));
    ASSERT_TRUE(h.stepUntil([&] { return hands->doorsUsable(); }, 20.0f)) << "the exchange ends";
    ASSERT_TRUE(h.click(hands->doors()));
    ASSERT_TRUE(h.stepUntil(
        [&] {
            hands->hold(20);
            return timetable->nextStation() == 1;
        },
        60.0f));
    h.step();
    EXPECT_EQ(due(), game::fillIn(text("@due_arrival"), {game::serviceClock(second.arrival)}));

    // The first station as the record keeps it: due, and arrived when the train came to stand.
    const auto kept = timetable->timings();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].due, std::lround(first.arrival));
    EXPECT_NEAR(kept[0].arrived, stood, 2.0);
    EXPECT_EQ(kept[0].late, kept[0].arrived - kept[0].due);

    // The line ends here: beside the score the result gives the stations on time and the worst lateness,
    // and the details page the station's lateness after its stop.
    auto& end = *h.engine().scenes().findObjectOfType<game::final_result>(true);
    auto& page = *h.engine().scenes().findObjectOfType<game::run_review_page>(true);
    h.get(content::line::kOverPoint).setPosition(h.get(content::line::kFrontRadar).position() - engine::Vec3(1, 0, 0));
    end.setEnabled(true);
    ASSERT_TRUE(h.stepUntil([&] { return end.resultWindow->activeSelf(); }, 60.0f));
    h.step(2);
    const game::run_timetable::TextOf of = [this](const char* id) { return text(id); };
    const std::string onTime = game::fillIn(text("@review_on_time"), {game::onTime(kept[0]) ? "1" : "0", "1"});
    const std::string worst =
        kept[0].late > 0 ? game::fillIn(text("@review_worst_late"), {game::run_timetable::amount(kept[0].late, of)})
                         : text("@review_none_late");
    EXPECT_EQ(page.punctuality->text, onTime + game::run_timetable::kJoin + worst);
    EXPECT_TRUE(page.detailsButton->click());
    h.step();
    // The first station's row of the table: under the timetable's heading, how it was kept there.
    EXPECT_EQ(page.stations[0].kept->text,
              text("@review_timetable") + "\n" + game::run_timetable::lateness(kept[0].late, of));
    EXPECT_NE(page.fines->text.find(text("@review_timetable") + "\n" + onTime), std::string::npos) << page.fines->text;
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInLanguage, Timetable, testing::Values("en", "ru"));

}  // namespace
