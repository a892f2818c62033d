// A player's way from the main menu's new game through the depot onto the line: every train, every
// line, looking into the cab and the saloon on the way, until the run's systems are on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend_test_support.h"
#include "game/cab/light_and_sound_station.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/depot/trains_rotator.h"
#include "game/driving/final_result.h"
#include "game/driving/train_controller.h"
#include "game/shared/line_table.h"
#include "game/shared/process_values.h"
#include "game/shared/train_table.h"
#include "game/texts/text_translation_hub.h"

namespace {

const std::string kRoot = "depot_canvas/Control_angar";
const std::string kPanel = kRoot + "/line_panel";

std::string sceneName(engine::Harness& h) {
    return h.scene() ? h.scene()->name() : "";
}

}  // namespace

TEST(DepotScenario, FromNewGameThroughTheDepotOntoTheLineWithEachTrain) {
    // Each train of the carousel, the lines taken in turn.
    for (int steps = 0; steps < game::kTrainCount; ++steps) {
        const game::TrainInfo& t = game::kTrains[static_cast<size_t>(steps)];
        const int line = steps % game::kLineCount + 1;
        SCOPED_TRACE(std::string(t.id));
        engine::Harness h;
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        game::resetProcessValues();  // each run as in a new process
        h.load("menu");
        h.step();
        ASSERT_TRUE(frontend_test::newGame(h));
        ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "general"; }, 20.0f));
        h.step(2);

        // The depot opens on the first train, with the run's systems still off.
        engine::Scene& scene = *h.scene();
        engine::Component* panel = scene.findObjectOfType<game::trainSystemsControl>(true);
        engine::Component* stationLight = scene.findObjectOfType<game::light_and_sound_station>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(stationLight, nullptr);
        EXPECT_FALSE(panel->enabled());
        EXPECT_FALSE(stationLight->enabled());
        EXPECT_TRUE(h.active("depo"));
        EXPECT_EQ(h.text(kRoot + "/train_card/name_train"), game::kTrains[0].caption);

        for (int i = 0; i < steps; ++i) ASSERT_TRUE(h.click(kRoot + "/train_card/next_train"));
        EXPECT_EQ(game::Control_angar::currentTrain, t.id);
        h.advance(1.0f);  // the camera glides to the train

        // A look into the cab, across to the saloon, and back to the selection.
        ASSERT_TRUE(h.click(kRoot + "/cab_cam"));
        EXPECT_TRUE(h.active(t.cabCamera));
        ASSERT_TRUE(h.click(kRoot + "/salon_cam"));
        EXPECT_FALSE(h.active(t.cabCamera));
        ASSERT_TRUE(h.click(kRoot + "/salonToAngar"));

        // The line panel: its entries carry the lines' translated names.
        ASSERT_TRUE(h.click(kRoot + "/selector_btn"));
        h.advance(1.0f);
        auto* hub = game::TextTranslationHub::find(h.engine());
        ASSERT_NE(hub, nullptr);
        const std::string entry = kPanel + "/line_list/viewport/content/line_" + std::to_string(line);
        const std::string lineName = hub->GetTextById(game::lineInfo(line)->nameId());
        EXPECT_EQ(h.text(entry + "/name"), lineName);
        ASSERT_TRUE(h.click(entry));
        ASSERT_TRUE(h.click(kPanel + "/route_controls/go"));
        // The fade says where the train goes, in words: no ticker of stars.
        h.step();
        ASSERT_TRUE(h.active("fade_canvas/go_to_line_bg"));
        EXPECT_EQ(h.text("fade_canvas/go_to_line_bg/to_line"), hub->GetTextById("@depot_to_line"));
        h.advance(1.5f);
        std::vector<engine::Text*> fadeTexts;
        h.get("fade_canvas/go_to_line_bg").getComponentsInChildren(fadeTexts);
        for (const engine::Text* t : fadeTexts) EXPECT_EQ(t->text.find('*'), std::string::npos) << t->text;

        ASSERT_TRUE(h.stepUntil([&] { return panel->enabled(); }, 4.0f));
        auto* depot = scene.findObjectOfType<game::Control_angar>(true);
        EXPECT_EQ(depot->lineIndex, line);
        EXPECT_TRUE(stationLight->enabled());
        EXPECT_FALSE(h.active("depo"));
        EXPECT_TRUE(h.active(t.cabCamera));
        EXPECT_EQ(h.get("start_position_head_car").child(0)->name(), t.trainObject);
        EXPECT_TRUE(h.active("camSetup"));
        EXPECT_TRUE(h.active("informatorBtn"));

        // The screen clears over the train standing on the start position.
        h.advance(2.0f);
        EXPECT_FALSE(h.active("fade_canvas/go_to_line_bg"));
        EXPECT_TRUE(h.active(kRoot + "/run_ui/exit_line"));
        EXPECT_NE(h.text(kRoot + "/run_caption/text").find(lineName), std::string::npos);
        auto* train = h.get("start_position_head").getComponent<game::train_controller>();
        ASSERT_NE(train, nullptr);
        EXPECT_EQ(train->expFloat, 0.0f);
    }
}

// A run that ends through the result window leads back to the menu; the next game's depot opens
// on the carousel's first train, and that is the train the go button puts on the line.
TEST(DepotScenario, AfterAResultTheNextGameRunsTheTrainTheCarouselShows) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    game::resetProcessValues();
    const game::TrainInfo& first = game::kTrains[0];
    const game::TrainInfo& other = game::kTrains[1];
    auto newGame = [&] {
        h.load("menu");
        h.step();
        if (!frontend_test::newGame(h)) return false;
        if (!h.stepUntil([&] { return sceneName(h) == "general"; }, 20.0f)) return false;
        h.step(2);
        return true;
    };
    auto goOnLine = [&](int line) {
        if (!h.click(kRoot + "/selector_btn")) return false;
        h.advance(1.0f);
        if (!h.click(kPanel + "/line_list/viewport/content/line_" + std::to_string(line))) return false;
        if (!h.click(kPanel + "/route_controls/go")) return false;
        h.advance(4.5f);
        return true;
    };

    // The first run takes another train than the first and ends at the result window.
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(h.click(kRoot + "/train_card/next_train"));
    ASSERT_TRUE(goOnLine(1));
    ASSERT_EQ(h.get("start_position_head_car").child(0)->name(), other.trainObject);
    auto* end = h.scene()->findObjectOfType<game::final_result>(true);
    ASSERT_NE(end, nullptr);
    // The end point is where the line builder's turnaround would bring it: under the standing train.
    end->overPoint->setPosition(end->trainFrontRadar->position() - engine::Vec3(1, 0, 0));
    end->setEnabled(true);
    ASSERT_TRUE(h.stepUntil([&] { return end->resultWindow->activeInHierarchy(); }, 10.0f));
    ASSERT_TRUE(h.click(end->toMenu->gameObject().path()));
    ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "menu"; }, 20.0f));

    // The next game: the depot shows the first train, and going without touching the carousel
    // places that train.
    h.step(2);  // the menu starts and binds its buttons
    ASSERT_TRUE(frontend_test::newGame(h));
    ASSERT_TRUE(h.stepUntil([&] { return sceneName(h) == "general"; }, 20.0f));
    h.step(2);
    EXPECT_EQ(h.text(kRoot + "/train_card/name_train"), first.caption);
    ASSERT_TRUE(goOnLine(2));
    EXPECT_EQ(game::Control_angar::currentTrain, first.id);
    EXPECT_EQ(h.get("start_position_head_car").child(0)->name(), first.trainObject);
    EXPECT_TRUE(h.active(first.cabCamera));
}
