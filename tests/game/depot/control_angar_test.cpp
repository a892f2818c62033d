// The depot controller in the real depot: inside views, the line panel and its fades, the go button.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "depot_fixture.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/layout_check.h"

using namespace depot_test;

namespace {

// Drives the loaded depot scene through clicks, keys and stepped frames, then reads back object
// activity, colours, volume and the controller's own fields. Tests that use Depot build a new one,
// whose constructor writes the static currentTrain before the scene loads, so a train left
// selected by an earlier test has no effect. The path to a run is the panel, a line entry, go,
// then a wait for the fade, and goToLine bundles it. The drag helper dereferences the component
// without a check, so the camera named must carry a DragLook.
bool dragOn(engine::Harness& h, std::string_view camera) {
    return h.get(camera).getComponent<engine::DragLook>()->enabled();
}

}  // namespace

TEST(ControlAngar, StartsInTheTrainSelectionWithNothingChosen) {
    Depot d;
    EXPECT_EQ(d.depot->lineIndex, 0);
    EXPECT_FALSE(d.h.active(kPanel));
    EXPECT_FALSE(d.h.active(kHeading));
    EXPECT_FALSE(d.h.interactable(kGo));
    EXPECT_FALSE(d.h.active(kPrev));
    EXPECT_TRUE(d.h.active(kNext));
    EXPECT_TRUE(d.h.engine().app().keepScreenAwake());
    // The same number is the ceiling the volume climbs back to when the line panel closes, checked
    // in the volume test below.
    EXPECT_FLOAT_EQ(d.volume(), 0.617f);
    for (const game::TrainInfo& t : game::kTrains) EXPECT_FALSE(d.h.active(t.cabCamera)) << t.id;
}

// The settings have to be stored before the scene loads, because they are applied as it starts.
// The Depot fixture loads the scene in its constructor, so this test builds its harness by hand.
TEST(ControlAngar, StartAppliesTheStoredQualityAndReflections) {
    engine::Harness h;
    h.engine().settings().setInt("qual", 3);
    h.engine().settings().setInt("reflections", 1);
    content::registerScenes(h.engine());
    h.load("general");
    h.step();
    EXPECT_EQ(h.engine().quality().level(), 3);
    EXPECT_TRUE(h.engine().quality().realtimeReflectionProbes);

    engine::Harness fresh;
    content::registerScenes(fresh.engine());
    fresh.load("general");
    fresh.step();
    // With no stored key the level stays at 0, while the next test has a stored 0 raised to 1: a
    // missing value and a zero are different cases.
    EXPECT_EQ(fresh.engine().quality().level(), 0);
    EXPECT_FALSE(fresh.engine().quality().realtimeReflectionProbes);
}

TEST(ControlAngar, AStoredQualityOutsideOneToFourIsHeldAtItsEnds) {
    // 0 and 5 lie one step outside the range and the two integer limits lie as far out as
    // possible, so a clamp that first adds to or negates the stored value would be caught by
    // overflow.
    for (const auto& [stored, level] : {std::pair{INT_MIN, 1}, {0, 1}, {5, 4}, {INT_MAX, 4}}) {
        SCOPED_TRACE(stored);
        engine::Harness h;
        h.engine().settings().setInt("qual", stored);
        content::registerScenes(h.engine());
        h.load("general");
        h.step();
        EXPECT_EQ(h.engine().quality().level(), level);
    }
}

// Every way through the two inside views ends with the train's cameras hidden and not draggable.
TEST(ControlAngar, InsideViewsLeaveNoCameraShownOrDragEnabled) {
    // A walk ends with the back button of the view it entered last, since each view shows just its
    // own back button. The longer walks switch between the views without returning to the depot
    // first.
    const std::vector<std::vector<std::string>> walks = {
        {kCabButton, kCabBack},
        {kSalonButton, kSalonBack},
        {kCabButton, kSalonButton, kSalonBack},
        {kSalonButton, kCabButton, kCabBack},
        {kCabButton, kSalonButton, kCabButton, kCabBack},
    };
    for (const game::TrainInfo& t : game::kTrains) {
        // One depot serves all the walks of a train, so each walk also starts from whatever the
        // one before it left behind.
        Depot d(std::string(t.id));
        for (const auto& walk : walks) {
            // The entry before the last is the view being left, so cab, salon, salon back is
            // labelled with the salon button. A walk therefore needs at least two entries.
            SCOPED_TRACE(std::string(t.id) + " via " + walk[walk.size() - 2]);
            // A refused click ends the test here, as the checks below would otherwise describe a
            // walk that was never finished.
            for (const auto& button : walk) ASSERT_TRUE(d.h.click(button)) << button;
            EXPECT_FALSE(d.h.active(t.cabCamera));
            EXPECT_FALSE(d.h.active(t.salonCamera));
            // Dragging is a flag on the component, apart from the object's active state, so a
            // hidden camera could still have it switched on.
            EXPECT_FALSE(dragOn(d.h, t.cabCamera));
            EXPECT_FALSE(dragOn(d.h, t.salonCamera));
            EXPECT_TRUE(d.h.active(kSelector));
            EXPECT_TRUE(d.h.active(kCabButton));
            EXPECT_TRUE(d.h.active(kSalonButton));
            EXPECT_FALSE(d.h.active(kCabBack));
            EXPECT_FALSE(d.h.active(kSalonBack));
        }
    }
}

TEST(ControlAngar, EachInsideViewShowsOnlyItsCameraAndItsControls) {
    Depot d("R143");
    ASSERT_TRUE(d.h.click(kCabButton));
    EXPECT_TRUE(d.h.active("cab_cam_r143"));
    EXPECT_TRUE(dragOn(d.h, "cab_cam_r143"));
    EXPECT_FALSE(d.h.active("indoor_cam_r143"));
    EXPECT_FALSE(d.h.active(kSelector));
    EXPECT_FALSE(d.h.active(kNext));
    EXPECT_TRUE(d.h.active(kSalonButton));
    EXPECT_TRUE(d.h.active(kCabBack));

    // This goes straight from one view to the other, so a single click must hide the cab camera,
    // stop its dragging and swap the two back buttons.
    ASSERT_TRUE(d.h.click(kSalonButton));
    EXPECT_TRUE(d.h.active("indoor_cam_r143"));
    EXPECT_TRUE(dragOn(d.h, "indoor_cam_r143"));
    EXPECT_FALSE(d.h.active("cab_cam_r143"));
    EXPECT_FALSE(dragOn(d.h, "cab_cam_r143"));
    EXPECT_TRUE(d.h.active(kCabButton));
    EXPECT_FALSE(d.h.active(kCabBack));
    EXPECT_TRUE(d.h.active(kSalonBack));
    // Clicks play on the depot's own source.
    EXPECT_TRUE(d.depot->clickSoundSource->isPlaying());
}

TEST(ControlAngar, ReturningRestoresExactlyTheArrowsOfTheShownEntry) {
    struct Case {
        int steps;
        bool prev, next;
    };
    // The cases are the first entry, one in the middle and the last. The middle one expects both
    // arrows, so the table must hold more than three trains for index 2 to have a neighbour on
    // each side.
    for (const Case c : {Case{0, false, true}, Case{2, true, true}, Case{game::kTrainCount - 1, true, false}}) {
        SCOPED_TRACE(c.steps);
        Depot f;
        // The carousel opens at index 0, so the number of clicks equals the index of the entry
        // shown.
        for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(f.h.click(kNext));
        for (const std::string& way : {kCabButton, kSalonButton}) {
            ASSERT_TRUE(f.h.click(way));
            EXPECT_FALSE(f.h.active(kPrev));
            EXPECT_FALSE(f.h.active(kNext));
            ASSERT_TRUE(f.h.click(way == kCabButton ? kCabBack : kSalonBack));
            EXPECT_EQ(f.h.active(kPrev), c.prev);
            EXPECT_EQ(f.h.active(kNext), c.next);
        }
        f.openLinePanel();
        ASSERT_TRUE(f.h.click(kBack));
        // No time passes between the click and these checks: the arrows come back with the press
        // itself, not at the end of the panel's fade-out.
        EXPECT_EQ(f.h.active(kPrev), c.prev);
        EXPECT_EQ(f.h.active(kNext), c.next);
    }
}

TEST(ControlAngar, LinePanelFadesInToBlackAtSeventyPercentAndHidesTheSelection) {
    Depot d;
    ASSERT_TRUE(d.h.click(kSelector));
    EXPECT_TRUE(d.h.active(kPanel));
    EXPECT_TRUE(d.h.active(kHeading));
    EXPECT_FALSE(d.h.active(kCabButton));
    EXPECT_FALSE(d.h.active(kSalonButton));
    EXPECT_FALSE(d.h.active(kNext));
    EXPECT_FALSE(d.h.active(kRoot + "/scroll_viewPort"));
    // The rating's image component is switched off while its object stays active, which is why the
    // next line checks the object separately.
    EXPECT_FALSE(d.depot->raitingImg->enabled());
    EXPECT_TRUE(d.h.active(kRoot + "/train_card/raiting"));
    EXPECT_TRUE(d.depot->canChangePanelColor);
    d.h.advance(1.0f);
    EXPECT_FALSE(d.depot->canChangePanelColor);
    // The comparison is exact, so the fade must finish on 0.7 itself and not on the last step's
    // overshoot.
    EXPECT_EQ(d.h.color(kPanel), engine::Color(0, 0, 0, 0.7f));

    ASSERT_TRUE(d.h.click(kBack));
    // The list disappears at once on the click, while the panel behind it stays active until its
    // fade-out is over.
    EXPECT_FALSE(d.h.active(kPanel + "/line_list"));
    d.h.advance(1.0f);
    EXPECT_FALSE(d.h.active(kPanel));
    EXPECT_EQ(d.h.color(kPanel), engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(d.depot->raitingImg->enabled());
    EXPECT_TRUE(d.h.active(kRoot + "/scroll_viewPort"));
    EXPECT_FALSE(d.h.active(kHeading));
}

// Pressed while the panel still darkens, the way back takes over: the panel clears and stays clear.
TEST(ControlAngar, ReturnDuringTheFadeInTakesOverFromIt) {
    Depot d;
    ASSERT_TRUE(d.h.click(kSelector));
    d.h.advance(0.3f);
    const float halfway = d.panelAlpha();
    // These two bounds prove that the click below really lands in mid-fade; outside them the test
    // would show nothing about the takeover.
    ASSERT_GT(halfway, 0.1f);
    ASSERT_LT(halfway, 0.7f);
    ASSERT_TRUE(d.h.click(kBack));
    float last = d.panelAlpha();
    for (int frame = 0; frame < 120; ++frame) {
        // The two flags drive opposite fades on the same colour, so they must not both be up in
        // any frame.
        EXPECT_FALSE(d.depot->canChangePanelColor && d.depot->canHidePanelRoute);
        d.h.step();
        // Alpha may hold still or fall but not rise, so even one frame of leftover fade-in fails
        // here.
        EXPECT_LE(d.panelAlpha(), last);
        last = d.panelAlpha();
    }
    EXPECT_FALSE(d.h.active(kPanel));
    EXPECT_EQ(d.panelAlpha(), 0.0f);
    EXPECT_FALSE(d.depot->canChangePanelColor);
    EXPECT_FALSE(d.depot->canHidePanelRoute);
}

TEST(ControlAngar, BackgroundVolumeStaysWithinTheFadesBounds) {
    Depot d;
    // Low enough that the fade-in reaches its floor.
    d.depot->clickSoundSource->volume = 0.4f;
    ASSERT_TRUE(d.h.click(kSelector));
    float lowest = 1.0f;
    // The step runs after each reading, so the first sample is the volume before any frame has
    // passed and the check after the loop sees the result of the ninetieth step.
    for (int i = 0; i < 90; ++i, d.h.step()) lowest = std::min(lowest, d.volume());
    // Equality on the minimum says two things: the floor was reached, and no frame dipped below it
    // before being corrected.
    EXPECT_FLOAT_EQ(lowest, 0.32f);
    EXPECT_FLOAT_EQ(d.volume(), 0.32f);

    // Starting close to the ceiling lets the fade-out reach it within the 90 frames, so that the
    // cap is really exercised.
    d.depot->clickSoundSource->volume = 0.55f;
    ASSERT_TRUE(d.h.click(kBack));
    float highest = 0.0f;
    for (int i = 0; i < 90; ++i, d.h.step()) highest = std::max(highest, d.volume());
    EXPECT_FLOAT_EQ(highest, 0.617f);

    d.goToLine(2);
    EXPECT_EQ(d.volume(), 0.0f);
}

TEST(ControlAngar, WithoutALineTheGoButtonStartsNothing) {
    Depot d;
    d.openLinePanel();
    EXPECT_FALSE(d.h.click(kGo));
    // Four seconds is longer than the darkening and the black pause together, about 2.4 seconds,
    // so a fade started by mistake would have placed cars by now.
    d.h.advance(4.0f);
    EXPECT_FALSE(d.depot->canStartShowLineBg);
    EXPECT_FALSE(d.h.active(kOverlay));
    EXPECT_TRUE(d.h.active("depo"));
    EXPECT_EQ(d.placedCars(), 0u);
}

TEST(ControlAngar, ChoosingLinesKeepsOnlyTheLastHighlightedAcrossReopening) {
    Depot d;
    d.openLinePanel();
    ASSERT_TRUE(d.h.click(lineEntry(3)));
    EXPECT_EQ(d.depot->lineIndex, 3);
    EXPECT_TRUE(d.h.interactable(kGo));
    ASSERT_TRUE(d.h.click(lineEntry(5)));
    EXPECT_EQ(d.depot->lineIndex, 5);
    // Collects the lines whose entry is fully opaque and also requires every alpha to be exactly 0
    // or 1, so a half-lit entry fails instead of being passed over.
    auto highlighted = [&] {
        std::vector<int> on;
        for (int line = 1; line <= game::kLineCount; ++line) {
            const float a = d.entryAlpha(line);
            EXPECT_TRUE(a == 0.0f || a == 1.0f) << line;
            if (a == 1.0f) on.push_back(line);
        }
        return on;
    };
    EXPECT_EQ(highlighted(), std::vector<int>{5});
    // The highlight keeps the entry's own colour.
    const engine::Color c = d.h.get(lineEntry(5)).getComponent<engine::Image>()->color;
    // Highlighting may change only the alpha: an entry turned black would still count as
    // highlighted above, but its channels would sum to 0.
    EXPECT_GT(c.r + c.g + c.b, 0.0f);

    ASSERT_TRUE(d.h.click(kBack));
    d.h.advance(1.0f);
    d.openLinePanel();
    EXPECT_EQ(d.depot->lineIndex, 5);
    EXPECT_EQ(highlighted(), std::vector<int>{5});
    EXPECT_TRUE(d.h.interactable(kGo));
}

// Each line's badge, whatever its colour in the line table, stands out of the highlight of the chosen
// entry by at least a graphic's contrast: its rim, the first of it met from the edge, is what meets the
// highlight.
TEST(ControlAngar, EveryLinesBadgeStandsOutOfTheChosenHighlight) {
    Depot d;
    d.openLinePanel();
    for (int line = 1; line <= game::kLineCount; ++line) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(d.h.click(lineEntry(line)));
        const engine::Color highlight = d.h.get(lineEntry(line)).getComponent<engine::Image>()->color;
        // The highlight has to be opaque to serve as the backdrop in the blend below; otherwise
        // what lies behind the entry would show through as well.
        ASSERT_EQ(highlight.a, 1.0f);
        const engine::Texture& badge = *d.h.get(lineEntry(line) + "/badge").getComponent<engine::Image>()->texture;
        const int row = badge.height() / 2;
        // Walks in from the left edge along the middle row, past the transparent corner, to the
        // first pixel that is at least half opaque.
        int x = 0;
        while (x < badge.width() && badge.pixel(x, row).a < 0.5f) ++x;
        ASSERT_LT(x, badge.width());
        const engine::Color edge = badge.pixel(x, row);
        // Blends the rim pixel over the highlight as the player sees it: at an alpha of 0.8, a
        // channel is 0.8 of the rim plus 0.2 of the highlight.
        const engine::Color shown{edge.r * edge.a + highlight.r * (1 - edge.a),
                                  edge.g * edge.a + highlight.g * (1 - edge.a),
                                  edge.b * edge.a + highlight.b * (1 - edge.a), 1};
        EXPECT_GE(engine::contrastRatio(shown, highlight), engine::LayoutRules{}.minGraphicContrast);
    }
}

TEST(ControlAngar, GoFadesOnceAndPlacesTheTrainOnceHoweverOftenItIsPressed) {
    Depot d;
    d.openLinePanel();
    ASSERT_TRUE(d.h.click(lineEntry(1)));
    ASSERT_TRUE(d.h.click(kGo));
    // The overlay now covers the go button; the handler itself also refuses a second fade.
    EXPECT_FALSE(d.h.click(kGo));
    d.depot->showLineBgInit();

    float time = 0.0f;
    float blackAt = -1.0f, placedAt = -1.0f;
    while (time < 6.0f) {
        d.h.step();
        time += d.h.engine().time().deltaTime();
        // The negative start value marks a moment not seen yet, so each time is recorded once, at
        // the first frame that meets its condition.
        if (blackAt < 0 && d.overlayAlpha() >= 1.0f) blackAt = time;
        if (placedAt < 0 && d.placedCars() > 0) placedAt = time;
        // Pressing again while black, and while the screen clears, changes nothing.
        if (d.overlayAlpha() >= 1.0f || placedAt > 0) d.depot->showLineBgInit();
    }
    // The overlay gains 0.7 of alpha per second, so it takes 1 / 0.7, about 1.43 seconds, to turn
    // black. The cars follow one second later, and the tolerance allows for whole frames.
    EXPECT_NEAR(blackAt, 1.0f / 0.7f, 0.05f);
    EXPECT_NEAR(placedAt - blackAt, 1.0f, 0.05f);
    EXPECT_EQ(d.placedCars(), 2u);
    EXPECT_FALSE(d.h.active(kOverlay));
    EXPECT_EQ(d.overlayAlpha(), 0.0f);
    // The counter must return to zero with the flag, or a later fade would begin part of the way
    // through.
    EXPECT_EQ(d.depot->counter_lineBg, 0.0f);
    EXPECT_FALSE(d.depot->canStartShowLineBg);
}

TEST(ControlAngar, GoingToTheLineHidesTheDepotAndShowsTheRun) {
    Depot d;
    // The station light would take the ambient light over as soon as it runs: a stand-in is switched on.
    engine::Component* stationLight = d.depot->lSounsScript;
    auto& standIn = d.h.scene()->createObject("station_light_stand_in").addComponent<engine::Light>();
    standIn.setEnabled(false);
    // The swap has to come before the run starts, as the controller enables whatever this field
    // points to at that moment.
    d.depot->lSounsScript = &standIn;
    d.goToLine(4);
    EXPECT_FALSE(stationLight->enabled());
    EXPECT_TRUE(standIn.enabled());
    EXPECT_FALSE(d.h.active("depo"));
    // The controller's children are addressed by index, so adding or reordering them in the scene
    // changes what these checks refer to.
    for (size_t i = 0; i <= 8; ++i) EXPECT_FALSE(d.ownChild(i).activeSelf()) << i;
    EXPECT_TRUE(d.ownChild(9).activeSelf());
    EXPECT_TRUE(d.ownChild(22).activeSelf());
    EXPECT_TRUE(d.ownChild(23).activeSelf());
    EXPECT_FALSE(d.depot->directLight->enabled());
    EXPECT_EQ(d.h.scene()->environment().ambientColor, engine::Color(0.6f, 0.5f, 0.2f, 1.0f));
    EXPECT_TRUE(d.h.active("cab_cam_717"));
    EXPECT_EQ(d.depot->lineIndex, 4);
    // The run's caption names the train that was placed.
    EXPECT_NE(d.h.text(kRoot + "/run_caption/text").find("81-717(M)/L20"), std::string::npos);
}

// The run's systems are switched on even when the selected identifier names no train.
TEST(ControlAngar, AnUnknownTrainPlacesNothingButStillSwitchesTheRunOn) {
    Depot d("E-1");
    engine::GameObject& probe = d.h.scene()->createObject("run_probe");
    auto& system = probe.addComponent<engine::Light>();
    system.setEnabled(false);
    d.depot->trainControlScript = &system;
    // Called directly, this skips the panel, the choice of a line and the fade, leaving just the
    // switch to the run.
    d.depot->goToLine();
    EXPECT_EQ(d.placedCars(), 0u);
    // With a known train the depot is hidden at this point; here no car has been moved, and it
    // stays.
    EXPECT_TRUE(d.h.active("depo"));
    EXPECT_TRUE(system.enabled());
    EXPECT_FALSE(d.depot->directLight->enabled());
    EXPECT_TRUE(d.ownChild(22).activeSelf());
}

TEST(ControlAngar, DragAreaTurnsTheDepotModelOnlyWhileHeld) {
    Depot d;
    auto* look = d.h.get("depo").getComponent<engine::DragLook>();
    EXPECT_FALSE(look->enabled());
    const std::string area = kRoot + "/scroll_viewPort";
    d.h.pointerDown(area);
    EXPECT_TRUE(look->enabled());
    d.h.pointerUp(area);
    EXPECT_FALSE(look->enabled());

    const float yaw = d.h.get("depo").localEulerAngles().y;
    d.h.dragFrom(area, {120.0f, 0.0f});
    // Only a change of yaw is required, so neither the direction nor the speed of the turn is
    // fixed by this test.
    EXPECT_NE(d.h.get("depo").localEulerAngles().y, yaw);
    EXPECT_FALSE(look->enabled());
}

TEST(ControlAngar, ExitButtonsOpenTheExitMenu) {
    Depot d;
    engine::GameObject& menu = d.h.get("exit_canvas/exit_menu");
    EXPECT_FALSE(menu.activeSelf());
    ASSERT_TRUE(d.h.click(kRoot + "/top_bar/exit"));
    EXPECT_TRUE(menu.activeSelf());
    // Closed by hand, so that the second exit button has to open the menu itself.
    menu.setActive(false);
    d.goToLine(2);
    ASSERT_TRUE(d.h.click(kRoot + "/run_ui/exit_line"));
    EXPECT_TRUE(menu.activeSelf());
}

// A player without a pointer: the keys press the shown controls, and nothing under the fade.
TEST(ControlAngar, KeysWalkTheDepotLikeClicks) {
    Depot d;
    d.h.pressKey("Left");  // no previous train at the first entry
    EXPECT_EQ(d.carousel->current_index, 0);
    d.h.pressKey("Right");
    d.h.pressKey("Right");
    // Two steps from index 0 reach index 2, the entry the later check under the panel expects to
    // find unchanged.
    EXPECT_EQ(game::Control_angar::currentTrain, "R143");
    d.h.pressKey("C");
    EXPECT_TRUE(d.h.active("cab_cam_r143"));
    d.h.pressKey("Backspace");
    EXPECT_FALSE(d.h.active("cab_cam_r143"));
    // The same key opens the panel here and presses go once the panel is up, so what it does
    // depends on which controls are shown.
    d.h.pressKey("Return");
    EXPECT_TRUE(d.depot->canChangePanelColor);
    d.h.advance(1.0f);
    d.h.pressKey("Return");  // no line yet: go is not usable, and the panel stays
    EXPECT_FALSE(d.depot->canStartShowLineBg);
    EXPECT_TRUE(d.h.active(kPanel));
    d.h.pressKey("Right");  // the arrows are hidden under the panel
    EXPECT_EQ(d.carousel->current_index, 2);
    d.h.pressKey("3");
    EXPECT_EQ(d.depot->lineIndex, 3);
    d.h.pressKey("Return");
    EXPECT_TRUE(d.depot->canStartShowLineBg);
    d.h.pressKey("Backspace");  // under the fade nothing reacts
    EXPECT_FALSE(d.depot->canHidePanelRoute);
    d.h.advance(4.5f);
    // The placed object carries the lower-case object name, not the identifier held in
    // currentTrain.
    EXPECT_EQ(d.h.get("start_position_head_car").child(0)->name(), "r143");
    d.h.pressKey("Escape");
    EXPECT_TRUE(d.h.active("exit_canvas/exit_menu"));
}

TEST(ControlAngar, TheDepotCameraStopsDrawingOnceTheTrainIsOnTheLine) {
    Depot d;
    // Activity is read through the hierarchy, so hiding a parent of the camera counts as well as
    // hiding the camera.
    EXPECT_TRUE(d.carousel->main_camera->activeInHierarchy());
    d.goToLine(1);
    EXPECT_FALSE(d.carousel->main_camera->activeInHierarchy());
}
