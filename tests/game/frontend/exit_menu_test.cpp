// The run's exit panel against a fixture scene: closing, the switch, and the way back to the menu.
#include "game/frontend/exit_menu.h"

#include <gtest/gtest.h>

#include "content/kit/ui_kit.h"
#include "content/scenes/exit_menu_builder.h"
#include "content/translations/translation_setup.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "engine/ui/toggle.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"

namespace {

// Builds just what the panel works with: the texts, a train, a depot and the canvas. The scene
// bears the run's name "general", and the panel's references to train and depot are set by hand.
struct ExitMenuFixture {
    engine::Harness h;
    game::train_controller* train = nullptr;
    // A value below 0 leaves simpleGraphics out of the settings altogether. 0 or 1 is stored
    // before the scene is built, so the panel finds it when it starts.
    explicit ExitMenuFixture(int simpleGraphics = -1) {
        content::translations::prepareLanguage(h.engine(), "en");
        if (simpleGraphics >= 0) h.engine().settings().setInt("simpleGraphics", simpleGraphics);
        // An empty scene gives the way back to the menu somewhere to go.
        h.engine().scenes().registerScene("Out", [](engine::Scene&) {});
        h.build("general", [&](engine::Scene& s) {
            content::translations::addTranslationHub(s);
            engine::GameObject& trainObject = s.createObject("train");
            train = &trainObject.addComponent<game::train_controller>();
            train->setEnabled(false);  // only its speed matters here
            auto& depot = s.createObject("depot").addComponent<game::Control_angar>();
            depot.setEnabled(false);  // in the depot: no run to restart
            auto& menu = content::buildExitMenu(content::ui::canvas(s, "Canvas"));
            menu.tr_ctrl = train;
            menu.ctrl_angar = &depot;
        });
        h.step();
    }
    // The step after switching the panel on lets it start before a test reads or clicks anything
    // in it.
    void open() {
        h.get("Canvas/exit_menu").setActive(true);
        h.step();
    }
};

}  // namespace

TEST(ExitMenu, ClosesWithAClickAndOpensAgain) {
    ExitMenuFixture f;
    EXPECT_FALSE(f.h.active("Canvas/exit_menu"));
    f.open();
    EXPECT_EQ(f.h.text("Canvas/exit_menu/Card/Back"), "Continue");
    // Takes and drops the sound mixed so far, so what is heard below comes from the click.
    f.h.mixed();
    ASSERT_TRUE(f.h.click("Canvas/exit_menu/Card/Back"));
    EXPECT_FALSE(f.h.active("Canvas/exit_menu"));
    // The panel is already closed during these steps, so the click's sound must go on without it.
    f.h.step(3);
    bool sounded = false;
    for (float v : f.h.mixed()) sounded = sounded || v != 0.0f;
    EXPECT_TRUE(sounded);
    f.open();
    EXPECT_TRUE(f.h.active("Canvas/exit_menu"));
}

TEST(ExitMenu, TheSwitchShowsAndStoresSimpleGraphics) {
    {
        ExitMenuFixture f(1);
        f.open();
        EXPECT_TRUE(f.h.get("Canvas/exit_menu/Card/SimpleGraphics").getComponent<engine::Toggle>()->isOn());
        EXPECT_EQ(f.h.engine().settings().getInt("simpleGraphics"), 1);
        ASSERT_TRUE(f.h.click("Canvas/exit_menu/Card/SimpleGraphics"));
        // The fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(f.h.engine().settings().getInt("simpleGraphics", -1), 0);
    }
    {
        ExitMenuFixture f;
        f.open();
        // Opening the panel must not write the setting. The click then stores 1, so a missing key
        // counts as off.
        EXPECT_FALSE(f.h.engine().settings().hasKey("simpleGraphics"));
        ASSERT_TRUE(f.h.click("Canvas/exit_menu/Card/SimpleGraphics"));
        EXPECT_EQ(f.h.engine().settings().getInt("simpleGraphics", -1), 1);
    }
}

TEST(ExitMenu, BackToTheMenuClearsTheRunsProcessWideState) {
    ExitMenuFixture f;
    f.train->expFloat = 9.0f;
    // Both values are static and outlive the scene. They are set to something other than the
    // expected "N" and "81-717", so that a reset is visible.
    game::train_controller::controllerPosition = "X3";
    game::Control_angar::currentTrain = "81-720";
    f.open();
    // "Out" is built while the run is still there: the train's speed as it was left.
    float speedWhenLeaving = -1.0f;
    // Takes the place of the fixture's empty "Out". The speed is read while that scene is being
    // built, because the train belongs to the scene being left. The starting value of -1 fails the
    // check if the builder never runs.
    f.h.engine().scenes().registerScene("Out", [&](engine::Scene&) { speedWhenLeaving = f.train->expFloat; });
    ASSERT_TRUE(f.h.click("Canvas/exit_menu/Card/BackToMenu"));
    EXPECT_EQ(f.h.scene()->name(), "Out");
    EXPECT_EQ(speedWhenLeaving, 0.0f);
    EXPECT_EQ(game::train_controller::controllerPosition, "N");
    EXPECT_EQ(game::Control_angar::currentTrain, "81-717");
}

TEST(ExitMenu, ExitQuits) {
    ExitMenuFixture f;
    f.open();
    ASSERT_TRUE(f.h.click("Canvas/exit_menu/Card/Exit"));
    EXPECT_TRUE(f.h.engine().app().quitRequested());
}
