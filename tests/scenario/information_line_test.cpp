// The information line over the driving screen as the player sees it: the line's name and the next station
// run through the strip, then the clock shows; the strip never stands empty for longer than a moment.
#include <gtest/gtest.h>

#include <algorithm>

#include "driving_test_support.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/cab/information_bar.h"
#include "game/driving/time.h"

TEST(InformationLine, TheStripShowsTheLineOrTheClockAlmostAllTheTime) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    auto* bar = h.engine().scenes().findObjectOfType<game::information_bar>(true);
    ASSERT_TRUE(bar && bar->textForm && bar->mainText && bar->timeScript);
    engine::Font& font = h.engine().font();
    // Whether any of the line's ink lies inside the strip that shows it.
    const auto shown = [&] {
        const engine::Rect strip = bar->mainText->parentRect();
        const engine::Rect ink =
            engine::inkExtent(engine::layoutText(font, *bar->textForm, bar->mainText->rect(), 1.0f));
        return ink.width > 0.0f && ink.x < strip.x + strip.width && ink.x + ink.width > strip.x;
    };
    constexpr float kStep = 0.1f;
    float empty = 0.0f, longestEmpty = 0.0f, clock = 0.0f, line = 0.0f;
    // Two rounds of the line and the clock.
    for (float t = 0.0f; t < 2.0f * 60.0f; t += kStep) {
        h.advance(kStep);
        if (shown()) {
            (bar->textForm->text == bar->timeScript->currentTime ? clock : line) += kStep;
            empty = 0.0f;
        } else {
            empty += kStep;
            longestEmpty = std::max(longestEmpty, empty);
        }
    }
    EXPECT_GT(line, 40.0f);
    EXPECT_GT(clock, 2.0f * game::information_bar::kClockTime - 1.0f) << "the clock showed in both rounds";
    EXPECT_LE(longestEmpty, 2.0f * kStep) << "seconds the strip stood empty at once";
}
