// The end of the run: braking at the end point, the result texts once, the window once the train stands.
#include "game/driving/final_result.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/depot/control_angar.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/train_controller.h"
#include "run_fixture.h"

namespace {

using engine::GameObject;

// Holds a scene with the result unit wired to stand-alone texts, buttons and a hidden window. A
// test picks the line and the shown score in the constructor, sets the totals or speed if it needs
// them, calls reachEnd, then reads the texts back by their canvas path.
struct ResultScene : runtest::Translated {
    game::final_result* result = nullptr;
    game::spd_ctrl_system* totals = nullptr;
    game::spd_calculator* speed = nullptr;
    game::Control_angar* depot = nullptr;
    GameObject* front = nullptr;
    GameObject* window = nullptr;

    ResultScene(int line, const std::string& shownScore) {
        // The position is static and a finished run leaves it at T3, so each scene puts it back to
        // X2; otherwise a test could find the brakes already on from the one before.
        game::train_controller::controllerPosition = "X2";
        h.engine().scenes().registerScene("Out", [](engine::Scene& s) { s.createObject("out"); });
        h.build("result", [&](engine::Scene& s) {
            content::translations::addTranslationHub(s);
            auto& messages = runtest::addMessages(s);
            totals = &runtest::addTotals(s);
            speed = &s.createObject("speed").addComponent<game::spd_calculator>();
            // Kept disabled so that its own update does not write over the result_w the tests set
            // by hand.
            speed->setEnabled(false);
            depot = &s.createObject("depot").addComponent<game::Control_angar>();
            depot->setEnabled(false);
            depot->lineIndex = line;
            front = &s.createObject("front");
            GameObject& end = s.createObject("end");
            end.setPosition({1000, 0, 0});

            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            // Each text hangs directly under the canvas, because text() below finds it as
            // "Canvas/" plus its name.
            auto text = [&](const char* name, std::string value = "") {
                return &canvas.createChild(name).addComponent<engine::Text>(std::move(value));
            };
            auto button = [&](GameObject& parent, const char* name) -> engine::Button& {
                GameObject& o = parent.createChild(name);
                o.addComponent<engine::RectTransform>(engine::Vec2{200, 80});
                o.addComponent<engine::Image>();
                return o.addComponent<engine::Button>();
            };
            window = &canvas.createChild("result_window");
            window->addComponent<engine::RectTransform>().stretchToParent();
            auto& background = window->addComponent<engine::Image>();
            // The fade is measured from an alpha of 0, so the background has to start fully clear.
            background.color = engine::Color::clear();
            window->setActive(false);

            GameObject& unit = s.createObject("final");
            result = &unit.addComponent<game::final_result>();
            result->overPoint = &end;
            result->trainFrontRadar = front;
            result->allFines = text("fines");
            result->allPassanger = text("passengers");
            result->perCentText = text("per_cent");
            result->ballText = text("mark");
            result->lineName = text("line");
            result->controllerVal = text("controller", "X2");
            result->controllerUpText = text("heading");
            result->resultScore = text("score");
            // The percentage is worked out from the score in this text, so the constructor's
            // string is the input of the mark cases.
            result->resultScoreMain = text("score_main", shownScore);
            result->toMenu = &button(*window, "to_menu");
            result->controlleX = &button(canvas, "up");
            result->controllerT = &button(canvas, "down");
            // Set 600 to either side, these 200 wide buttons span 500 to 700 from the middle and
            // stay clear of to_menu, which reaches only 100 each way.
            result->controlleX->gameObject().setLocalPosition({-600, -400, 0});
            result->controllerT->gameObject().setLocalPosition({600, -400, 0});
            result->resultWindow = window;
            result->settingsButton = &canvas.createChild("settings");
            result->ctrl_angar = depot;
            result->msg_create = &messages;
            result->fines_control = totals;
            result->sp_calc = speed;
            result->compressor = &canvas.createChild("compressor");
            result->system = &canvas.createChild("system");
            result->background = &background;
            // The line builder switches it on when the turnaround is laid.
            result->setEnabled(false);
        });
    }

    // Enables the unit before the front is put on the end point, then runs a single frame; that
    // frame is enough for the brakes and the texts.
    void reachEnd() {
        result->setEnabled(true);
        front->setPosition({1000, 0, 0});
        h.step();
    }
    std::string text(const char* name) const {
        return h.get(std::string("Canvas/") + name).getComponent<engine::Text>()->text;
    }
};

TEST(FinalResult, PercentageOfThePossibleScoreAndTheMark) {
    struct Case {
        int line;
        const char* score;
        const char* perCent;
        const char* mark;
    };
    for (const Case c : {Case{1, "1000", "100%", "5"}, Case{1, "452", "45%", "2"}, Case{1, "-120", "-12%", "1"},
                         Case{1, "910", "91%", "5"}, Case{1, "860", "86%", "4"}, Case{5, "1100", "100%", "5"},
                         Case{3, "700", "100%", "5"}, Case{2, "180", "20%", "1"}, Case{4, "1200", "120%", "5"}}) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.score);
        ResultScene t(c.line, c.score);
        t.reachEnd();
        EXPECT_EQ(t.text("per_cent"), c.perCent);
        EXPECT_EQ(t.text("mark"), c.mark);
        EXPECT_EQ(t.result->stationsCount, game::final_result::stopsOfLine(c.line));
    }
    // markOf returns the mark before rounding: 45.2 / 20 = 2.26.
    EXPECT_FLOAT_EQ(game::final_result::markOf(45.2f), 2.26f);
    EXPECT_FLOAT_EQ(game::final_result::markOf(86.0f), 4.3f);
}

TEST(FinalResult, NothingHappensBeforeTheEndPoint) {
    ResultScene t(2, "900");
    t.result->setEnabled(true);
    // Half a unit short of the end point at x = 1000, which must not count as arrival even over
    // several frames.
    t.front->setPosition({999.5f, 0, 0});
    t.h.step(3);
    EXPECT_FALSE(t.result->once);
    EXPECT_EQ(game::train_controller::controllerPosition, "X2");
    EXPECT_EQ(t.text("line"), "");
}

TEST(FinalResult, BrakesAndFillsTheTextsOnceThenOpensTheWindowWhenTheTrainStands) {
    ResultScene t(2, "850");
    t.totals->allFinesCounter = 2;
    t.totals->allPassangerCounter = 360;
    // Any speed above zero would do; it keeps the window shut after the texts are filled, so the
    // two stages can be checked apart.
    t.speed->result_w = 30.0f;
    t.reachEnd();
    EXPECT_EQ(game::train_controller::controllerPosition, "T3");
    EXPECT_EQ(t.text("controller"), "T3");
    EXPECT_EQ(t.result->controllerVal->color, game::final_result::kLocked);
    EXPECT_EQ(t.text("heading"), runtest::english(t.h, "@controller_lock"));
    EXPECT_FALSE(t.result->controlleX->interactable);
    EXPECT_FALSE(t.result->controllerT->interactable);
    EXPECT_FALSE(t.result->settingsButton->activeSelf());
    EXPECT_EQ(t.text("line"), runtest::english(t.h, "@line_2_name"));
    EXPECT_EQ(t.text("fines"), runtest::english(t.h, "@fines_total") + "2");
    EXPECT_EQ(t.text("passengers"), runtest::english(t.h, "@passengers_transported") + "360");
    EXPECT_EQ(t.text("score"), runtest::english(t.h, "@score") + "850");
    EXPECT_EQ(t.text("per_cent"), "94%");
    EXPECT_EQ(t.text("mark"), "5");

    // Still rolling: the window waits, the texts stay as filled.
    t.totals->allFinesCounter = 3;
    t.h.step(5);
    EXPECT_FALSE(t.window->activeSelf());
    EXPECT_EQ(t.text("fines"), runtest::english(t.h, "@fines_total") + "2");

    t.speed->result_w = 0.0f;
    t.h.step();
    EXPECT_TRUE(t.window->activeSelf());
    EXPECT_FALSE(t.result->compressor->activeSelf());
    EXPECT_FALSE(t.result->system->activeSelf());
    // The alpha grows by about 0.1 a second, so it is near 0.5 after 5 seconds. After 11 it would
    // be 1.1 if it went on; the upper bound shows that it stops at the first frame to reach 1,
    // with at most one frame's overshoot.
    t.h.advance(5.0f);
    EXPECT_NEAR(t.result->background->color.a, 0.5f, 0.02f);
    t.h.advance(6.0f);
    EXPECT_GE(t.result->background->color.a, 1.0f);
    EXPECT_LT(t.result->background->color.a, 1.01f);
}

// No speed is set here, so the train counts as standing and the window opens without waiting. The
// button lies inside that window and can be clicked only once it is shown.
TEST(FinalResult, ItsButtonLeavesForTheTransitScene) {
    ResultScene t(1, "1000");
    t.reachEnd();
    t.h.step();
    ASSERT_TRUE(t.h.click("Canvas/result_window/to_menu"));
    t.h.step();
    EXPECT_EQ(t.h.scene()->name(), "Out");
}

}  // namespace
