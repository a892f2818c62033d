// The run's figures say what they are, and a sign says while the autopilot drives, in either language.
#include <gtest/gtest.h>

#include <string>

#include "driving_test_support.h"
#include "game/autopilot/autopilot.h"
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
