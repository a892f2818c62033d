// The controls screen of the main menu, played as a player does: a key bound there works in the
// next game on the same data folder and shows in the cab's key help and the pause's hint; a key
// that another action has is asked about and refused unless the player takes it from there;
// "Reset to defaults" brings every key back.
#include <gtest/gtest.h>

#include <string>

#include "content/general/cab/cab_names.h"
#include "content/translations/translation_setup.h"
#include "driving_test_support.h"
#include "engine/core/input.h"
#include "engine/platform/temp_folder.h"
#include "frontend_test_support.h"
#include "game/cab/cab_key_list.h"
#include "game/cab/horn_control.h"
#include "game/frontend/controls_dialog.h"

namespace {

// Paths in the menu scene. kQuestion is built from kDialog when the program starts, so it has to
// stay below it.
const std::string kDialog = "Canvas/Menu/ControlsDialog";
const std::string kQuestion = kDialog + "/Question";

// Rows of the first page, the cab's, in the table's order.
constexpr int kPowerRow = 0, kHornRow = 6;

// The number is a place on the page being shown, not an action: row 0 is the power on the cab's
// first page, but the previous train on the depot's.
std::string row(int i) {
    return kDialog + "/Row_" + std::to_string(i);
}

// Keeps a reference to the harness, which must outlive it. After construction the screen is open
// on its first page, the cab's, and the helpers read whichever page is shown at the time of the
// call.
struct ControlsScreen {
    engine::Harness& h;
    // The language is set before the menu loads, because the tests compare whole English texts.
    // The checks are EXPECT since ASSERT returns from the function, which a constructor does not
    // allow.
    explicit ControlsScreen(engine::Harness& harness, const std::string& language = "en") : h(harness) {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), language);
        h.load("menu");
        h.step();
        EXPECT_FALSE(h.active(kDialog));
        EXPECT_TRUE(h.click("Canvas/Menu/MainButtons/Controls"));
        EXPECT_TRUE(h.active(kDialog));
    }
    // The screen splits an action's keys in two: this text has the keyboard's, joined as in "W,
    // Up", and pad() has the gamepad's under a short name, "A" for Pad.A.
    std::string keys(int i) { return h.text(row(i) + "/Keys"); }
    std::string pad(int i) { return h.text(row(i) + "/Pad"); }
    std::string status() { return h.text(kDialog + "/Status"); }
    game::controls_dialog& dialog() { return *h.get(kDialog).getComponent<game::controls_dialog>(); }
    // True if a settings key begins with "controls/"; rfind with position 0 matches at the start
    // only. Bindings left at their defaults are not stored, so false means that nothing was
    // changed or that all was reset.
    bool storedAny() {
        for (const std::string& k : h.engine().settings().keys())
            if (k.rfind("controls/", 0) == 0) return true;
        return false;
    }
};

}  // namespace

TEST(ControlsScreen, ARebindingPersistsAcrossARestartAndWorksInTheCab) {
    const engine::TempFolder folder("deepline-controls");
    {
        engine::Harness h(folder.path());
        ControlsScreen s(h);
        EXPECT_EQ(s.h.text(row(kHornRow) + "/Action"), "horn (hold)");
        EXPECT_EQ(s.keys(kHornRow), "H");
        EXPECT_EQ(s.pad(kHornRow), "A");
        ASSERT_TRUE(h.click(row(kHornRow)));
        EXPECT_NE(s.status().find("horn (hold)"), std::string::npos) << s.status();
        h.pressKey("J");
        EXPECT_EQ(s.keys(kHornRow), "J");
        EXPECT_EQ(s.pad(kHornRow), "A") << "a key leaves the gamepad's button";
        EXPECT_EQ(s.dialog().capturing(), nullptr);
        // The pause on the next page of the cab's actions, to a key and a gamepad button.
        ASSERT_TRUE(h.click(kDialog + "/NextPage"));
        EXPECT_EQ(h.text(kDialog + "/PageTitle"), "In the cab (2/2)");
        ASSERT_TRUE(h.click(row(3)));
        h.pressKey("K");
        ASSERT_TRUE(h.click(row(3)));
        // The lesson's way out has the trigger: taken from there.
        h.pressKey("Pad.LeftTrigger");
        ASSERT_TRUE(h.click(kQuestion + "/Card/Replace"));
        EXPECT_EQ(s.keys(3), "K");
        EXPECT_EQ(s.pad(3), "LT");
    }
    // A new game on the same data folder.
    engine::Harness h(folder.path());
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    namespace cab = content::general::cab;
    const std::string help = h.text(std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kHelp + "/keys");
    EXPECT_NE(help.find("horn (hold): J, pad A\n"), std::string::npos) << help;
    EXPECT_NE(help.find("pause: K, pad LT\n"), std::string::npos) << help;

    auto* horn = h.engine().scenes().findObjectOfType<game::horn_control>();
    ASSERT_NE(horn, nullptr);
    h.engine().input().keyDown("H");
    h.advance(0.3f);
    EXPECT_FALSE(horn->state_pressed) << "the old key no longer sounds the horn";
    h.engine().input().keyUp("H");
    h.engine().input().keyDown("J");
    h.advance(0.3f);
    EXPECT_TRUE(horn->state_pressed);
    h.engine().input().keyUp("J");
    h.advance(0.3f);

    h.pressKey("Pause");
    EXPECT_FALSE(h.engine().time().paused()) << "Pause was taken from the pause";
    h.pressKey("K");
    ASSERT_TRUE(h.engine().time().paused());
    EXPECT_EQ(h.text(std::string(cab::kPausedCanvas) + "/paused/hint"), "To go on, press K, pad LT");
}

TEST(ControlsScreen, AKeyInUseIsAskedAboutAndRefusedUnlessTakenFromThere) {
    engine::Harness h;
    ControlsScreen s(h);
    // Read from the screen, so the expected question follows the label that the row really shows.
    const std::string brakeAction = h.text(row(1) + "/Action");
    // Both refusals run on the same screen. The second round finds the power's and the brake's
    // keys as they were, which also shows that the first left nothing behind.
    for (const char* refusal : {"cancel", "escape"}) {
        SCOPED_TRACE(refusal);
        ASSERT_TRUE(h.click(row(kPowerRow)));
        h.pressKey("S");  // the brake's key
        ASSERT_TRUE(h.active(kQuestion));
        const std::string question = h.text(kQuestion + "/Card/Text");
        EXPECT_NE(question.find("S\nAlready used by \u00AB" + brakeAction + "\u00BB"), std::string::npos) << question;
        // The rows lie under the question: a click there does not reach them.
        EXPECT_FALSE(h.click(row(3)));
        // Made a std::string first, because == on two char pointers would compare addresses.
        if (std::string(refusal) == "cancel")
            ASSERT_TRUE(h.click(kQuestion + "/Card/Cancel"));
        else
            h.pressKey("Escape");
        EXPECT_FALSE(h.active(kQuestion));
        EXPECT_TRUE(h.active(kDialog)) << "Escape answers the question, it does not leave the screen";
        EXPECT_EQ(s.keys(kPowerRow), "W, Up");
        EXPECT_EQ(s.keys(1), "S, Down");
        EXPECT_FALSE(s.storedAny());
        // The input keeps keyboard and gamepad names in one list, while the screen shows them
        // apart. Checking both proves that the refusal changed neither the display nor the
        // bindings in use.
        EXPECT_EQ(h.engine().input().keysFor("cab.controller_up"), (std::vector<std::string>{"W", "Up", "Pad.DPadUp"}));
    }

    // Taken from there: the brake keeps only its other keys.
    ASSERT_TRUE(h.click(row(kPowerRow)));
    h.pressKey("S");
    // The new key takes the place of the whole keyboard set: the power goes from "W, Up" to "S"
    // alone. The brake loses just that one key and keeps Down and its gamepad button.
    ASSERT_TRUE(h.click(kQuestion + "/Card/Replace"));
    EXPECT_EQ(s.keys(kPowerRow), "S");
    EXPECT_EQ(s.keys(1), "Down");
    EXPECT_EQ(h.engine().input().keysFor("cab.controller_down"), (std::vector<std::string>{"Down", "Pad.DPadDown"}));
    EXPECT_TRUE(s.storedAny());
}

// The autopilot has one key: giving it to the horn would leave the train with no way to hand itself over,
// so the screen says so and waits for another key; in Russian too.
TEST(ControlsScreen, TheLastKeyOfAnActionDoneByAKeyAloneIsNotTaken) {
    for (const auto& [language, said] :
         {std::pair{"en", "P: the last key left to \u00ABautopilot on / off\u00BB"},
          std::pair{"ru", "P: последняя клавиша действия \u00ABавтопилот вкл. / выкл.\u00BB"}}) {
        SCOPED_TRACE(language);
        engine::Harness h;
        ControlsScreen s(h, language);
        ASSERT_TRUE(h.click(row(kHornRow)));
        h.pressKey("P");
        EXPECT_NE(s.status().find(said), std::string::npos) << s.status();
        EXPECT_FALSE(h.active(kQuestion));
        EXPECT_NE(s.dialog().capturing(), nullptr) << "still waiting for another key";
        EXPECT_EQ(h.engine().input().keysFor("autopilot"), (std::vector<std::string>{"P"}));
        h.pressKey("J");
        EXPECT_EQ(s.keys(kHornRow), "J");
    }
}

TEST(ControlsScreen, EscapeCancelsTheWaitTheWindowsKeysAreRefusedAndEscapeLeaves) {
    engine::Harness h;
    ControlsScreen s(h);
    ASSERT_TRUE(h.click(row(kHornRow)));
    h.pressKey("F11");
    // A refused key does not end the wait, so the player can try another at once.
    EXPECT_NE(s.dialog().capturing(), nullptr) << "still waiting for a key it can bind";
    EXPECT_NE(s.status().find("belongs to the window"), std::string::npos) << s.status();
    // Escape works one level at a time: this press ends the wait, the next one closes the screen.
    h.pressKey("Escape");
    EXPECT_EQ(s.dialog().capturing(), nullptr);
    EXPECT_TRUE(h.active(kDialog));
    EXPECT_EQ(s.keys(kHornRow), "H");
    EXPECT_FALSE(s.storedAny());
    h.pressKey("Escape");
    EXPECT_FALSE(h.active(kDialog));
}

TEST(ControlsScreen, ResetToDefaultsRestoresEveryKeyAndForgetsTheStoredOnes) {
    engine::Harness h;
    ControlsScreen s(h);
    ASSERT_TRUE(h.click(row(kHornRow)));
    h.pressKey("J");
    ASSERT_TRUE(h.click(row(kPowerRow)));
    h.pressKey("K");
    ASSERT_TRUE(h.click(kDialog + "/NextPage"));
    ASSERT_TRUE(h.click(kDialog + "/NextPage"));
    EXPECT_EQ(h.text(kDialog + "/PageTitle"), "In the depot (1/2)");
    ASSERT_TRUE(h.click(row(0)));
    h.pressKey("A");
    EXPECT_EQ(s.keys(0), "A");
    ASSERT_TRUE(s.storedAny());

    ASSERT_TRUE(h.click(kDialog + "/Reset"));
    EXPECT_FALSE(s.storedAny());
    EXPECT_EQ(s.keys(0), "Left");
    EXPECT_EQ(s.status(), "All keys are back at their defaults.");
    EXPECT_EQ(h.engine().input().keysFor("depot.prev_train"), (std::vector<std::string>{"Left", "Pad.DPadLeft"}));
    EXPECT_EQ(h.engine().input().keysFor("cab.horn"), (std::vector<std::string>{"H", "Pad.A"}));
    EXPECT_EQ(h.engine().input().keysFor("cab.controller_up"), (std::vector<std::string>{"W", "Up", "Pad.DPadUp"}));
    // The pages wrap round: back from the first page is the last, the menus'.
    ASSERT_TRUE(h.click(kDialog + "/PreviousPage"));
    ASSERT_TRUE(h.click(kDialog + "/PreviousPage"));
    ASSERT_TRUE(h.click(kDialog + "/PreviousPage"));
    EXPECT_EQ(h.text(kDialog + "/PageTitle"), "Menus and the result");
    EXPECT_EQ(s.keys(0), "Esc");
}

TEST(ControlsScreen, TheOtherMenuPanelsAndTheControlsScreenNeverShowTogether) {
    engine::Harness h;
    ControlsScreen s(h);
    // The main buttons stay clickable while a panel is open. Going from Sound to Controls to About
    // checks that the controls screen closes for another panel and closes another when it opens.
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Sound"));
    EXPECT_FALSE(h.active(kDialog));
    EXPECT_TRUE(h.active("Canvas/Menu/SoundDialog"));
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Controls"));
    EXPECT_TRUE(h.active(kDialog));
    EXPECT_FALSE(h.active("Canvas/Menu/SoundDialog"));
    ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/About"));
    EXPECT_FALSE(h.active(kDialog));
    EXPECT_TRUE(h.active("Canvas/Menu/About"));
}
