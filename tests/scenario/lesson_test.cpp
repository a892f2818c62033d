// The driving lesson played on the real scenes as a player plays it, from the menu's button to its summary:
// keys, pad buttons and clicks, reading the lesson's card and the cab's screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/general/lesson/lesson_names.h"
#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/cab_actions.h"
#include "game/controls/control_bindings.h"
#include "game/lesson/lesson_highlight.h"
#include "game/review/run_record.h"
#include "game/shared/challenge_level.h"
#include "hand_driver.h"

namespace {

namespace lesson = content::general::lesson;
const std::string kCard = std::string(lesson::kCanvas) + "/" + lesson::kCard + "/";
const std::string kSummary = std::string(lesson::kCanvas) + "/" + lesson::kSummary + "/";

std::string sceneName(engine::Harness& h) {
    return h.scene() ? h.scene()->name() : "";
}

// From the main menu's lesson button into the run, until the lesson's card shows its first step.
bool openLesson(engine::Harness& h, const std::string& language) {
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), language);
    h.load("menu");
    h.step();
    return h.click("Canvas/Menu/MainButtons/Lesson") &&
           h.stepUntil([&] { return sceneName(h) == "general" && h.active(kCard + lesson::kHeading); }, 40.0f);
}

std::string heading(engine::Harness& h) {
    return h.text(kCard + lesson::kHeading);
}
bool atStep(engine::Harness& h, int n) {
    return heading(h).find("step " + std::to_string(n) + " of 11") != std::string::npos;
}
bool waitForStep(engine::Harness& h, int n, float seconds = 60.0f) {
    return h.stepUntil([&] { return atStep(h, n); }, seconds);
}

// The outline's rectangle, from its four edges as drawn.
engine::Rect outline(engine::Harness& h) {
    const engine::Rect top = h.get(std::string(lesson::kCanvas) + "/" + lesson::kHighlight + "/edge_0")
                                 .getComponent<engine::RectTransform>()
                                 ->rect();
    const engine::Rect left = h.get(std::string(lesson::kCanvas) + "/" + lesson::kHighlight + "/edge_2")
                                  .getComponent<engine::RectTransform>()
                                  ->rect();
    return {left.x, left.y, top.width, left.height};
}
bool outlines(engine::Harness& h, const std::string& control) {
    const engine::Rect c = h.get(control).getComponent<engine::RectTransform>()->rect();
    const engine::Rect o = outline(h);
    return h.active(std::string(lesson::kCanvas) + "/" + lesson::kHighlight + "/edge_0") && o.x < c.x && o.y < c.y &&
           o.x + o.width > c.x + c.width && o.y + o.height > c.y + c.height;
}

std::string cabControl(const char* name) {
    namespace cab = content::general::cab;
    return std::string(cab::kCanvas) + "/" + cab::kUi + "/" + name;
}

TEST(Lesson, PlayedThroughToTheSecondStationWithATipForEachControlUsedOutOfTurn) {
    engine::Harness h;
    ASSERT_TRUE(openLesson(h, "en"));

    // 1. Start: the key in force is named, the start button pulses in the outline.
    EXPECT_TRUE(atStep(h, 1)) << heading(h);
    EXPECT_EQ(h.text(kCard + lesson::kInstruction), "Start the train: press START (Space, pad Start).");
    const std::string start = cabControl(content::general::cab::kStartButton);
    EXPECT_TRUE(outlines(h, start));
    // It pulses: over one period its edges fade and come back.
    const std::string edge = std::string(lesson::kCanvas) + "/" + lesson::kHighlight + "/edge_0";
    float faintest = 1.0f, strongest = 0.0f;
    h.stepUntil(
        [&] {
            faintest = std::min(faintest, h.color(edge).a);
            strongest = std::max(strongest, h.color(edge).a);
            return false;
        },
        game::lesson_highlight::kPeriod);
    EXPECT_GT(strongest - faintest, 0.4f);
    // Power before the start: explained, and the lesson stays where it is.
    h.pressKey("W");
    EXPECT_EQ(h.text(kCard + lesson::kTip), "Nothing works yet: start the train first with START (Space, pad Start).");
    EXPECT_TRUE(atStep(h, 1));
    h.pressKey("Space");

    // 2. The air: a click on the locked controller is explained too.
    ASSERT_TRUE(waitForStep(h, 2, 2.0f)) << heading(h);
    EXPECT_EQ(h.text(kCard + lesson::kTip), "");
    EXPECT_TRUE(outlines(h, cabControl(content::general::cab::kPressure)));
    EXPECT_FALSE(h.click(driving_test::controllerButton(content::general::cab::kControllerUp)));
    EXPECT_EQ(h.text(kCard + lesson::kTip),
              "The controller is locked while the air charges: wait until the AIR bar is full.");

    // 3. The doors are closed: a look at the lamp, and the pad's doors button goes on.
    ASSERT_TRUE(waitForStep(h, 3)) << heading(h);
    EXPECT_TRUE(outlines(h, cabControl(content::general::cab::kDoorsButton)));
    EXPECT_NE(h.text(kCard + lesson::kInstruction).find("Press DOORS (D, pad X)"), std::string::npos);
    h.pressKey("Pad.X");

    // 4. Power, 5. the limit, 6. the brake into the green band, driven by the screen.
    ASSERT_TRUE(waitForStep(h, 4, 1.0f)) << heading(h);
    EXPECT_TRUE(outlines(h, driving_test::controllerButton(content::general::cab::kControllerUp)));
    driving_test::HandDriver hands(h);
    h.pressKey("W");
    ASSERT_TRUE(waitForStep(h, 5, 2.0f)) << heading(h);
    ASSERT_TRUE(hands.driveToStation());
    ASSERT_TRUE(waitForStep(h, 6, 1.0f)) << heading(h);
    ASSERT_TRUE(hands.stopAtBar(0.49f));

    // 7. Open the doors, 8. the exchange, where power is explained, 9. close them, 10. depart.
    ASSERT_TRUE(waitForStep(h, 7, 1.0f)) << heading(h);
    EXPECT_TRUE(outlines(h, cabControl(content::general::cab::kDoorsButton)));
    h.pressKey("D");
    ASSERT_TRUE(waitForStep(h, 8, 1.0f)) << heading(h);
    h.pressKey("W");
    EXPECT_EQ(h.text(kCard + lesson::kTip), "The controller is locked while the doors are open.");
    ASSERT_TRUE(waitForStep(h, 9, 30.0f)) << heading(h);
    h.pressKey("D");
    ASSERT_TRUE(waitForStep(h, 10, 1.0f)) << heading(h);
    ASSERT_TRUE(h.stepUntil(
        [&] {
            hands.hold(30);
            return atStep(h, 11);
        },
        120.0f));

    // 11. The second station, and the summary.
    ASSERT_TRUE(hands.driveToStation());
    ASSERT_TRUE(hands.stopAtBar(0.49f));
    ASSERT_TRUE(h.active(std::string(lesson::kCanvas) + "/" + lesson::kSummary));
    EXPECT_FALSE(h.active(std::string(lesson::kCanvas) + "/" + lesson::kCard));
    EXPECT_EQ(h.text(kSummary + lesson::kSummaryTitle), "Lesson complete");
    const std::string lines = h.text(kSummary + lesson::kSummaryLines);
    EXPECT_NE(lines.find("Steps done: 11 of 11"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Stops in the green band: 2"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Tips given: 3"), std::string::npos) << lines;

    // The key goes back to the menu; the lesson left no record of a run, so no best either.
    EXPECT_EQ(h.text(kSummary + lesson::kSummaryButton), "Main menu (Enter, pad A)");
    h.pressKey("Return");
    ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "menu"; }, 20.0f));
    EXPECT_FALSE(std::filesystem::exists(h.engine().dataFolder() / game::kRunsFolder));

    // A new game after it is a run without the lesson.
    h.step();
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/NewGame"));
    ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "general"; }, 20.0f));
    h.step(2);
    EXPECT_FALSE(h.active(lesson::kCanvas));
}

TEST(Lesson, SaysTheKeysThePlayerBoundAndCanBeLeftAtAnyStepForItsSummary) {
    engine::Harness h;
    // The start rebound on the controls screen to G.
    game::ControlBindings bindings;
    bindings.bind(*game::controlInfo(game::cab_actions::kStart), "G");
    bindings.store(h.engine().settings());
    // A player who drives on the expert level takes the lesson on the standard one: no vigilance device.
    game::storeChallengeLevel(h.engine().settings(), game::ChallengeLevel::Expert);
    ASSERT_TRUE(openLesson(h, "ru"));
    EXPECT_FALSE(h.active("RunCanvas/run_panels/vigilance"));

    EXPECT_EQ(h.text(kCard + lesson::kInstruction), "Запустите поезд: нажмите ПУСК (G, геймпад Start).");
    h.pressKey("G");
    ASSERT_TRUE(h.stepUntil([&] { return heading(h).find("шаг 2 из 11") != std::string::npos; }, 2.0f));

    // Left with a click while the air charges: the summary says how far it came.
    ASSERT_TRUE(h.click(kCard + lesson::kLeave));
    ASSERT_TRUE(h.active(std::string(lesson::kCanvas) + "/" + lesson::kSummary));
    EXPECT_EQ(h.text(kSummary + lesson::kSummaryTitle), "Урок прерван");
    EXPECT_NE(h.text(kSummary + lesson::kSummaryLines).find("Пройдено шагов: 1 из 11"), std::string::npos);
    ASSERT_TRUE(h.click(kSummary + lesson::kSummaryButton));
    ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "menu"; }, 20.0f));
}

TEST(Lesson, OfferedOnTheFirstNewGameOnlyAndTakenFromThere) {
    const std::string offer = "Canvas/Menu/LessonOffer";
    const auto menu = [](engine::Harness& h) {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        h.load("menu");
        h.step();
    };
    {
        // Taken: the lesson's run.
        engine::Harness h;
        menu(h);
        ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/NewGame"));
        ASSERT_TRUE(h.active(offer));
        EXPECT_EQ(h.text(offer + "/Card/Title"), "New to the cab?");
        EXPECT_FALSE(h.active("Canvas/Menu/LoadingOverlay"));
        ASSERT_TRUE(h.click(offer + "/Card/Take"));
        ASSERT_TRUE(
            h.stepUntil([&] { return sceneName(h) == "general" && h.active(kCard + lesson::kHeading); }, 40.0f));
    }
    // Declined with the way back: the new game goes on to the depot, and the next one asks no more.
    engine::Harness h;
    menu(h);
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/NewGame"));
    ASSERT_TRUE(h.active(offer));
    h.pressKey("Escape");
    EXPECT_FALSE(h.active(offer));
    ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "general"; }, 20.0f));
    h.step(2);
    EXPECT_FALSE(h.active(lesson::kCanvas));
    h.load("menu");
    h.step();
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/NewGame"));
    EXPECT_FALSE(h.active(offer));
    EXPECT_TRUE(h.active("Canvas/Menu/LoadingOverlay"));
}

}  // namespace
