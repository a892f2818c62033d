// The main menu walked by a player: the quality dialog, About, a new game, and the way back
// from a run through the transit scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/translations/translation_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "frontend_test_support.h"
#include "game/frontend/menu.h"
#include "game/frontend/sound_dialog.h"
#include "game/shared/stored_sound.h"

using namespace frontend_test;

namespace {

// Walks the main menu in a headless engine with clicks, key presses and slider values, then checks
// what is shown, what the settings store holds and, for sound, what the mixer puts out. Most tests
// start from a fixture that has the menu scene loaded in English; the restart test builds its own
// engines on a shared data folder. A chosen value travels from a control into the settings store,
// and loading the menu again must bring it back to the control. The tests move time on themselves
// by stepping or advancing, so a check on a fade or a scene change has to come after enough time
// has been given to it.
constexpr const char* kDialog = "Canvas/Menu/QualityDialog";
constexpr const char* kSlider = "Canvas/Menu/QualityDialog/QualitySlider";
constexpr const char* kOk = "Canvas/Menu/QualityDialog/DialogButtons/OK";
constexpr const char* kCancel = "Canvas/Menu/QualityDialog/DialogButtons/Cancel";
constexpr const char* kSimple = "Canvas/Menu/QualityDialog/DialogButtons/SimpleGraphics";
constexpr const char* kReflections = "Canvas/Menu/QualityDialog/DialogButtons/Reflections";

// A fresh engine for one test, with the menu ready to be clicked. The scenes are registered and
// the language prepared before the load, and the step after it lets the menu start and bind its
// buttons. The accessors look their component up again on each call, so they still work after a
// test has loaded the menu a second time; a reference kept from before that load would belong to
// the old scene.
struct MenuFixture {
    engine::Harness h;
    MenuFixture() {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        h.load("menu");
        h.step();
    }
    engine::Slider& slider() { return *h.get(kSlider).getComponent<engine::Slider>(); }
    game::menu& m() { return *h.get("Canvas/Menu").getComponent<game::menu>(); }
    // The dialog's root object carries the dimming in its own colour, so its alpha can be read
    // even while the slider and buttons are hidden.
    float dimAlpha() { return h.color(kDialog).a; }
};

}  // namespace

TEST(FrontendMenu, FirstStartStoresTheScenePositionOfTheSlider) {
    MenuFixture f;
    // The stored quality is one higher than the slider's value: positions 0, 1 and 2 are kept as
    // 1, 2 and 3.
    EXPECT_EQ(f.h.engine().settings().getInt("qual"), 3);  // the slider stands at 2 in the scene
    EXPECT_FALSE(f.h.active(kSlider));
}

// Runs the dialog three times on one menu: cancel after changes, OK without changes, then OK with
// changes. The middle round would reveal a cancelled value that had stayed behind in a control.
TEST(FrontendMenu, QualityDialogOkStoresAllThreeCancelNone) {
    MenuFixture f;
    auto& settings = f.h.engine().settings();
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Quality"));
    EXPECT_TRUE(f.h.active(kSlider));
    EXPECT_TRUE(f.h.active(kOk));
    EXPECT_EQ(f.h.get("Canvas/Menu/MainButtons/Quality").getComponent<engine::Button>()->colors.normalColor,
              game::menu::kActiveColor);
    // One second is enough for the dimming to finish its fade, so the check sees the end value and
    // not a step on the way.
    f.h.advance(1.0f);
    EXPECT_FLOAT_EQ(f.dimAlpha(), 0.6f);

    // Cancel after changing everything keeps the stored values, and the controls show them again.
    const bool simpleShown = f.h.get(kSimple).getComponent<engine::Toggle>()->isOn();
    // The toggles' starting states are read from the scene instead of being assumed; the later
    // expectations are worked out from them.
    const bool reflectionsShown = f.h.get(kReflections).getComponent<engine::Toggle>()->isOn();
    f.slider().setValue(0);
    // The labels follow the slider's position among its children: value 0 makes child 3 bold,
    // value 2 makes child 5 bold.
    EXPECT_TRUE(f.h.get(kSlider).child(3)->getComponent<engine::Text>()->bold);
    EXPECT_FALSE(f.h.get(kSlider).child(5)->getComponent<engine::Text>()->bold);
    ASSERT_TRUE(f.h.click(kSimple));
    ASSERT_TRUE(f.h.click(kReflections));
    ASSERT_TRUE(f.h.click(kCancel));
    EXPECT_EQ(settings.getInt("qual"), 3);
    // Starting the menu stores the quality but neither toggle, so a key found here could only have
    // come from the cancelled dialog.
    EXPECT_FALSE(settings.hasKey("simpleGraphics"));
    EXPECT_FALSE(settings.hasKey("reflections"));
    EXPECT_FALSE(f.h.active(kSlider));
    EXPECT_FALSE(f.h.active(kOk));
    f.h.advance(1.0f);
    EXPECT_FLOAT_EQ(f.dimAlpha(), 0.0f);
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Quality"));
    // The stored 3 comes back as slider value 2, although the slider was left at 0 before the
    // cancel.
    EXPECT_FLOAT_EQ(f.slider().value(), 2.0f);
    EXPECT_TRUE(f.h.get(kSlider).child(5)->getComponent<engine::Text>()->bold);
    EXPECT_FALSE(f.h.get(kSlider).child(3)->getComponent<engine::Text>()->bold);
    EXPECT_EQ(f.h.get(kSimple).getComponent<engine::Toggle>()->isOn(), simpleShown);
    EXPECT_EQ(f.h.get(kReflections).getComponent<engine::Toggle>()->isOn(), reflectionsShown);
    // So a later OK stores none of the cancelled choice.
    ASSERT_TRUE(f.h.click(kOk));
    EXPECT_EQ(settings.getInt("qual"), 3);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(settings.getInt("simpleGraphics", -1), simpleShown ? 1 : 0);
    EXPECT_EQ(settings.getInt("reflections", -1), reflectionsShown ? 1 : 0);

    // OK stores all three, and the controls keep showing them.
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Quality"));
    f.slider().setValue(1);
    ASSERT_TRUE(f.h.click(kSimple));
    ASSERT_TRUE(f.h.click(kOk));
    EXPECT_EQ(settings.getInt("qual"), 2);
    // Only the simple graphics toggle was clicked in this round, so its stored value is the
    // reverse of the starting state while the reflections keep theirs.
    EXPECT_EQ(settings.getInt("simpleGraphics", -1), simpleShown ? 0 : 1);
    EXPECT_EQ(settings.getInt("reflections", -1), reflectionsShown ? 1 : 0);
    EXPECT_FLOAT_EQ(f.slider().value(), 1.0f);
    EXPECT_FALSE(f.h.active(kSlider));
    EXPECT_EQ(f.h.get("Canvas/Menu/MainButtons/Quality").getComponent<engine::Button>()->colors.normalColor,
              game::menu::kIdleColor);
}

TEST(FrontendMenu, StoredValuesComeBackOnTheNextMenuStart) {
    MenuFixture f;
    auto& settings = f.h.engine().settings();
    // Written straight into the store while the menu is running; the controls are expected to show
    // these values after the load below.
    settings.setInt("qual", 1);
    settings.setInt("simpleGraphics", 1);
    settings.setInt("reflections", 0);
    f.h.load("menu");
    f.h.step();
    EXPECT_EQ(f.slider().value(), 0.0f);
    EXPECT_TRUE(f.h.get(kSlider).child(3)->getComponent<engine::Text>()->bold);
    EXPECT_FALSE(f.h.get(kSlider).child(5)->getComponent<engine::Text>()->bold);
    EXPECT_TRUE(f.h.get(kSimple).getComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(f.h.get(kReflections).getComponent<engine::Toggle>()->isOn());
    // The start must read an existing value and leave it alone, not store the slider's scene
    // position over it as on a first start.
    EXPECT_EQ(settings.getInt("qual"), 1);
}

TEST(FrontendMenu, AboutClosesTheQualityDialogAndFadesTheDimmingOut) {
    MenuFixture f;
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Quality"));
    // Lets the dimming reach its full strength first, so that the zero checked below proves a
    // fade-out.
    f.h.advance(1.0f);
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/About"));
    EXPECT_TRUE(f.h.active("Canvas/Menu/About"));
    EXPECT_FALSE(f.h.active(kSlider));
    f.h.advance(1.0f);
    EXPECT_FLOAT_EQ(f.dimAlpha(), 0.0f);
    EXPECT_NE(f.h.text("Canvas/Menu/About/Text").find("\r\n"), std::string::npos);
    ASSERT_TRUE(f.h.click("Canvas/Menu/About/Close"));
    EXPECT_FALSE(f.h.active("Canvas/Menu/About"));
    EXPECT_EQ(f.h.get("Canvas/Menu/MainButtons/About").getComponent<engine::Button>()->colors.normalColor,
              game::menu::kIdleColor);
}

TEST(FrontendMenu, NewGameFadesToBlackAndLoadsTheDrivingSceneWithABar) {
    MenuFixture f;
    ASSERT_TRUE(newGame(f.h));
    EXPECT_TRUE(f.h.active("Canvas/Menu/LoadingOverlay"));
    EXPECT_TRUE(f.h.active("Canvas/Menu/LoadingHints/Title"));
    EXPECT_EQ(f.h.engine().settings().getInt("openedCamp"), 1);
    // The overlay fades in first; the load starts only once it is black.
    EXPECT_FALSE(f.m().canActive);
    std::vector<float> barX;
    std::vector<std::string> hints;
    const bool loaded = f.h.stepUntil(
        [&] {
            // The scene's name is checked before anything else, because the menu component and the
            // paths below belong to the menu scene and cannot be looked up once the driving scene
            // has replaced it.
            if (sceneName(f.h) != "menu") return true;
            if (f.m().canActive) {
                // Bar position and hint are recorded together, once per check while the load is
                // running, so both lists have the same length and the one emptiness check below
                // covers both.
                barX.push_back(f.h.get("Canvas/Menu/LoadingOverlay/ProgressBar").localPosition().x);
                hints.push_back(f.h.text("Canvas/Menu/LoadingHints/Hint"));
            }
            return false;
        },
        10.0f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(sceneName(f.h), "general");
    ASSERT_FALSE(barX.empty());
    // Equal neighbours count as sorted: the bar may stand still between two samples but must not
    // move back.
    EXPECT_TRUE(std::is_sorted(barX.begin(), barX.end()));
    EXPECT_LT(barX.front(), -900.0f);  // starts off the left edge
    EXPECT_EQ(hints.front(), "");
    EXPECT_EQ(hints.back(), "Almost there: opening the depot...");
}

TEST(FrontendMenu, FromTheRunsExitPanelThroughTheTransitSceneBackToTheMenu) {
    MenuFixture f;
    ASSERT_TRUE(newGame(f.h));
    ASSERT_TRUE(reach(f.h, "general", 10.0f));
    engine::GameObject* topBar = f.h.engine().scenes().findObject("top_bar");
    ASSERT_NE(topBar, nullptr);
    ASSERT_TRUE(f.h.click(topBar->path() + "/exit"));
    ASSERT_TRUE(f.h.active("exit_canvas/exit_menu"));
    EXPECT_EQ(f.h.text("exit_canvas/exit_menu/Card/BackToMenu"), "Main menu");
    ASSERT_TRUE(f.h.click("exit_canvas/exit_menu/Card/BackToMenu"));
    // Checked without a further step: the click itself already brings the transit scene, which
    // then leads on to the menu by itself.
    EXPECT_EQ(sceneName(f.h), "Out");
    ASSERT_TRUE(reach(f.h, "menu"));
    EXPECT_EQ(f.h.text("Canvas/Menu/MainButtons/NewGame/Text"), "New game");
}

// The sound dialog: each volume slider is heard at once on the mixer's output and kept for the next start.
TEST(FrontendMenu, SoundDialogVolumesReachTheMixerAndComeBackOnTheNextStart) {
    constexpr const char* kSound = "Canvas/Menu/SoundDialog";
    MenuFixture f;
    EXPECT_FALSE(f.h.active(kSound));
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Sound"));
    ASSERT_TRUE(f.h.active(kSound));
    auto& dialog = *f.h.get(kSound).getComponent<game::sound_dialog>();
    for (engine::Slider* s : dialog.volumeSliders) EXPECT_EQ(s->value(), 100.0f) << "full volume by default";

    // A steady sound of the menu's own source (an effect) shows the level on the output, once the
    // button's click has faded.
    f.h.advance(2.0f);
    auto& source = *f.h.get("Canvas/Menu").getComponent<engine::AudioSource>();
    // Every sample is 0.5 and the clip loops, so the output level does not depend on the moment it
    // is read and changes only with the volumes.
    source.clip = engine::AudioClip::create("level", 1, 8000, std::vector<float>(8000, 0.5f));
    source.loop = true;
    source.play();
    const auto level = [&] {
        f.h.step();
        const auto& frame = f.h.engine().mixer().lastFrame();
        // Takes a sample from the middle of the last frame. The division comes first, then the
        // mask clears the lowest bit to make the index even: a size of 1470 gives 735, then 734.
        // An empty frame counts as silence, which fails the level checks.
        return frame.empty() ? 0.0f : frame[frame.size() / 2 & ~size_t{1}];
    };
    EXPECT_NEAR(level(), 0.5f, 1e-6f);
    dialog.volumeSliders[0]->setValue(50);
    // Master and effects volumes multiply: 0.5 at 50% gives 0.25, and a further 20% on the effects
    // gives 0.05.
    EXPECT_NEAR(level(), 0.25f, 1e-6f);
    dialog.volumeSliders[1]->setValue(20);
    EXPECT_NEAR(level(), 0.05f, 1e-6f);
    dialog.volumeSliders[2]->setValue(0);
    EXPECT_NEAR(level(), 0.05f, 1e-6f) << "the announcements' volume leaves the effects alone";
    EXPECT_FLOAT_EQ(f.h.engine().mixer().groupVolume(game::kSoundGroupAnnouncements), 0.0f);
    EXPECT_EQ(f.h.text(std::string(kSound) + "/sound_master_value"), "50%");
    ASSERT_TRUE(f.h.click(std::string(kSound) + "/Close"));
    EXPECT_FALSE(f.h.active(kSound));

    // Kept in the settings store, a value edited out of range is held to 0..100.
    f.h.engine().settings().setInt("volumeEffects", 250);
    f.h.load("menu");
    f.h.step();
    auto& again = *f.h.get(kSound).getComponent<game::sound_dialog>();
    // The 50 and the 0 were kept by moving the sliders alone, as the dialog was closed without any
    // confirming button. The 250 written into the store shows as 100.
    EXPECT_EQ(again.volumeSliders[0]->value(), 50.0f);
    EXPECT_EQ(again.volumeSliders[1]->value(), 100.0f);
    EXPECT_EQ(again.volumeSliders[2]->value(), 0.0f);
    const game::SoundSettings stored = game::storedSound(f.h.engine().settings());
    EXPECT_EQ(stored.masterVolume, 50);
    EXPECT_EQ(stored.effectsVolume, 100);
    EXPECT_EQ(stored.announcementVolume, 0);
}

// The stop tone's switch in the sound dialog: off on a first start, and a click on it is kept across a
// restart of the game (a new settings store on the same data folder).
TEST(FrontendMenu, SoundDialogStopToneIsOffAtFirstAndItsSwitchIsKeptAcrossARestart) {
    constexpr const char* kTone = "Canvas/Menu/SoundDialog/StopTone";
    // Declared before both engines, so the folder outlives them and carries the settings from the
    // first to the second.
    const engine::TempFolder folder("deepline-stop-tone");
    // Returns nothing because gtest's ASSERT macros need a void function.
    const auto openDialog = [&](engine::Harness& h) {
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), "en");
        h.load("menu");
        h.step();
        ASSERT_TRUE(h.click("Canvas/Menu/MainButtons/Sound"));
        EXPECT_EQ(h.text(std::string(kTone) + "/Label"), "Stop tone");
    };
    {
        // The inner scope ends this engine before the next one opens the same folder, as quitting
        // the game would.
        engine::Harness h(folder.path());
        openDialog(h);
        EXPECT_FALSE(h.get(kTone).getComponent<engine::Toggle>()->isOn());
        EXPECT_FALSE(h.active(std::string(kTone) + "/Background/Checkmark"));
        ASSERT_TRUE(h.click(kTone));
        // The click alone stores the switch; the dialog is not closed first.
        EXPECT_TRUE(game::storedSound(h.engine().settings()).stopTone);
    }
    engine::Harness h(folder.path());
    openDialog(h);
    EXPECT_TRUE(h.get(kTone).getComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(h.active(std::string(kTone) + "/Background/Checkmark"));
    const game::SoundSettings stored = game::storedSound(h.engine().settings());
    EXPECT_TRUE(stored.stopTone);
    EXPECT_EQ(stored.masterVolume, 100) << "the switch leaves the volumes as they were";
    ASSERT_TRUE(h.click(kTone));
    EXPECT_FALSE(game::storedSound(h.engine().settings()).stopTone);
}

TEST(FrontendMenu, EscapeClosesEveryDialogItsButtonOpened) {
    MenuFixture f;
    struct Case {
        const char* button;  // under Canvas/Menu/MainButtons
        const char* dialog;  // what it opens
    };
    // For the quality dialog the row of buttons is checked, since the dialog's root object also
    // carries the dimming, which is still fading after the dialog closes.
    const Case cases[] = {
        {"Quality", "Canvas/Menu/QualityDialog/DialogButtons"},
        {"About", "Canvas/Menu/About"},
        {"Sound", "Canvas/Menu/SoundDialog"},
        {"Controls", "Canvas/Menu/ControlsDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(f.h.click(std::string("Canvas/Menu/MainButtons/") + c.button));
        f.h.advance(0.5f);
        ASSERT_TRUE(f.h.active(c.dialog));
        f.h.pressKey("Escape");
        f.h.advance(0.5f);
        EXPECT_FALSE(f.h.active(c.dialog));
        // Escape may close the dialog only; it must not leave the menu as well.
        EXPECT_EQ(f.h.scene()->name(), "menu");
    }
    // The privacy notice, read from the menu, goes back to it.
    ASSERT_TRUE(f.h.click("Canvas/Menu/MainButtons/Privacy"));
    ASSERT_TRUE(reach(f.h, "gdpr"));
    f.h.pressKey("Escape");
    EXPECT_TRUE(reach(f.h, "menu"));
    // Asking for consent, the notice waits for an answer: the way back neither leaves nor quits.
    f.h.load("gdpr");
    f.h.step();
    f.h.pressKey("Escape");
    // Gives a scene change or a quit started by the key time to show before the two checks.
    f.h.advance(0.5f);
    EXPECT_EQ(f.h.scene()->name(), "gdpr");
    EXPECT_FALSE(f.h.engine().app().quitRequested());
}
