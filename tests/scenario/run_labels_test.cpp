// The run's figures say what they are, a sign says while the autopilot drives, and the caption of which
// train runs on which line stays on one line, in either language.
#include <gtest/gtest.h>

#include <string>

#include "driving_test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/autopilot/autopilot.h"
#include "game/depot/run_caption.h"
#include "game/driving/signal_state.h"
#include "game/texts/text_translation_hub.h"

namespace {

const std::string kPanels = "RunCanvas/run_panels";
const std::string kResult = "ResultCanvas/result_window/panel";

}  // namespace

TEST(RunLabels, TheFiguresAreLabelledAndTheAutopilotShowsWhileItDrives) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        engine::Harness h;
        driving_test::loadGeneral(h, "81-717", language);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        auto* hub = game::TextTranslationHub::find(h.engine());
        ASSERT_NE(hub, nullptr);
        const std::pair<std::string, const char*> labels[] = {
            {kPanels + "/passenger_count/label", "@passenger_count_label"},
            {kResult + "/per_cent_label", "@result_per_cent_label"},
            {kResult + "/mark_label", "@result_mark_label"},
        };
        // The result window's labels take their texts when it shows, as at the end of a run.
        h.get("ResultCanvas/result_window").setActive(true);
        h.step();
        for (const auto& [path, id] : labels) {
            SCOPED_TRACE(path);
            EXPECT_FALSE(h.text(path).empty());
            EXPECT_EQ(h.text(path), hub->GetTextById(id));
        }

        h.get("ResultCanvas/result_window").setActive(false);
        h.step();

        // P hands the train over, and back.
        const std::string sign = kPanels + "/autopilot_sign";
        EXPECT_FALSE(h.active(sign));
        auto press = [&] {
            h.engine().input().keyDown("P");
            h.step();
            h.engine().input().keyUp("P");
            h.step();
        };
        press();
        ASSERT_TRUE(h.engine().scenes().findObjectOfType<game::autopilot>(true)->driving);
        EXPECT_TRUE(h.active(sign));
        EXPECT_EQ(h.text(sign + "/text"), hub->GetTextById("@autopilot_sign"));
        press();
        EXPECT_FALSE(h.active(sign));
    }
}

// The caption over the cab view, with the longest train and line names, and the signal display with the
// longest distance it shows stay on one line in their boxes.
TEST(RunLabels, TheRunsCaptionAndTheSignalDisplayStayOnOneLine) {
    struct Shape {
        int width, height;
    };
    engine::Font font;
    for (const char* language : {"en", "ru"})
        for (const Shape shape : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{1280, 720}, Shape{800, 600}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
            engine::Harness h;
            driving_test::loadGeneral(h, "81-717.6", language);
            // The third line has the longest name in either language.
            ASSERT_TRUE(driving_test::chooseLineAndGo(h, 3));
            // The window takes its size once the run has begun, as when the player resizes it.
            h.engine().app().setScreenSize(shape.width, shape.height);
            h.step();
            auto* caption = h.engine().scenes().findObjectOfType<game::run_caption>(true);
            ASSERT_NE(caption, nullptr);
            ASSERT_TRUE(caption->gameObject().activeInHierarchy());
            const engine::Text& label = *caption->label;
            EXPECT_NE(label.text.find(game::TextTranslationHub::find(h.engine())->GetTextById("@line_3_name")),
                      std::string::npos);
            // Four digits of distance: the farthest a signal ahead is shown from.
            auto* hub = game::TextTranslationHub::find(h.engine());
            engine::Text& signal = *h.engine().scenes().findObjectOfType<game::signal_state>(true)->mainText;
            signal.text =
                hub->GetTextById("@signal_green_txt") + " (1250\u00A0" + hub->GetTextById("@distance_unit") + ")";
            for (const engine::Text* t : {&label, static_cast<const engine::Text*>(&signal)}) {
                SCOPED_TRACE(t->text);
                const engine::Rect box = t->gameObject().getComponent<engine::RectTransform>()->rect();
                // At the scale the window draws it, where small glyphs round wider.
                const engine::Canvas* canvas = nullptr;
                for (const engine::GameObject* o = &t->gameObject(); o && !canvas; o = o->parent())
                    canvas = o->getComponent<engine::Canvas>();
                ASSERT_NE(canvas, nullptr);
                const float scale = canvas->scaleFactor(shape.width, shape.height);
                const engine::Rect ink = engine::inkExtent(engine::layoutText(font, *t, box, scale));
                EXPECT_LT(ink.height, 1.5f * static_cast<float>(t->fontSize)) << "one line";
            }
            const engine::LayoutReport found = engine::checkLayout(h.engine(), font, {});
            for (const std::string& p : found.problems) EXPECT_EQ(p.find("run_caption"), std::string::npos) << p;
        }
}

// The result window, as it opens, hides what lies under its panel and dims the rest of the run at once,
// whose controls then take no click; the slow fade of its background only darkens it further.
TEST(RunLabels, TheResultWindowCoversTheRunItEnds) {
    engine::Harness h;
    driving_test::loadGeneral(h, "81-717", "en");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    const std::string start = "CabCanvas/cab_ui/start_button";
    ASSERT_TRUE(h.active(start));
    h.get("ResultCanvas/result_window").setActive(true);
    h.step();
    EXPECT_EQ(h.color(kResult).a, 1.0f);
    EXPECT_EQ(h.color("ResultCanvas/result_window/details_page").a, 1.0f);
    EXPECT_GE(h.color("ResultCanvas/result_window").a, 0.6f);
    EXPECT_FALSE(h.click(start));
}
