// Every scene the game registers builds with all its parts wired: a builder that misses what it
// connects stops the load with a message naming it, and no component's step fails once it runs. A
// component missing a required link says which (type, object, field) in the log line that fails the
// test, and every scene and every train is tried, so one run names all that is missing.
#include <gtest/gtest.h>

#include <string>

#include "content/game_scenes.h"
#include "content/general/cab/cab_names.h"
#include "content/kit/wiring.h"
#include "content/translations/translation_setup.h"
#include "driving_test_support.h"
#include "engine/backend/headless/harness.h"
#include "game/shared/line_table.h"
#include "game/shared/train_id.h"

namespace {

// The log lines of failed steps and failed loads.
std::string failures(engine::Harness& h) {
    std::string out;
    for (const std::string& line : h.engine().log().lines())
        if (line.find("Error in") != std::string::npos || line.find("failed") != std::string::npos) out += line + "\n";
    return out;
}

// What a driver touches first on the line: the start button, then the saloon view and back (the
// station view opens only at a platform), so that the handlers that look up the chosen train's
// parts run too.
void touchTheCab(engine::Harness& h) {
    namespace cab = content::general::cab;
    const std::string ui = std::string(cab::kCanvas) + "/" + cab::kUi + "/";
    for (const char* button : {cab::kStartButton, cab::kSalonViewButton, cab::kCabViewButton})
        EXPECT_TRUE(h.click(ui + button)) << button;
}

}  // namespace

TEST(SceneWiring, EveryRegisteredSceneBuildsAndRuns) {
    for (const std::string& name : content::sceneNames()) {
        SCOPED_TRACE(name);
        engine::Harness h;
        driving_test::prepareScenes(h);
        try {
            h.load(name);
        } catch (const content::kit::WiringError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        h.step(60);
        EXPECT_EQ(failures(h), "");
    }
}

// The depot places each train and starts the run's parts on the chosen line: each of them wired.
TEST(SceneWiring, TheDrivingSceneRunsEveryTrainOnEveryLine) {
    for (std::string_view train : game::kDepotOrder)
        for (int line = 1; line <= game::kLineCount; ++line) {
            SCOPED_TRACE(std::string(train) + " on line " + std::to_string(line));
            engine::Harness h;
            try {
                driving_test::loadGeneral(h, std::string(train));
            } catch (const content::kit::WiringError& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_TRUE(driving_test::chooseLineAndGo(h, line)) << "the train did not reach the line";
            touchTheCab(h);
            h.step(120);
            EXPECT_EQ(failures(h), "");
        }
}
