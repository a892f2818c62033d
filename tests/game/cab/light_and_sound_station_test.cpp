// Ambient light zones and the station's light and sound, driven by the distance the train's front runs.
#include "game/cab/light_and_sound_station.h"

#include <gtest/gtest.h>

#include "cab_fixture.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "game/driving/train_controller.h"

namespace {

using engine::Color;
using game::light_and_sound_station;

// Moves a front marker along x past fixed markers and checks the ambient colour, its intensity and
// the station sound that result. The blends grow with the distance run, by a rate times speed
// times frame time, so the speed given to the component and the movement of the marker must agree.
// runTo keeps the two together, while placeAt jumps without running a frame. The frame time here
// serves both for the movement and for the tolerance of one step past a bound.
constexpr float kDt = engine::HeadlessBackend::kDefaultFrameTime;

// Markers along x: a straight tunnel 100-140, a curved one 300-310, the platform 500-600,
// and the turnaround's points behind the start.
struct Line {
    Line() {
        h.build("fixture", [&](engine::Scene& s) {
            l = &s.createObject("light").addComponent<light_and_sound_station>();
            auto marker = [&](const char* name, float x) {
                auto& o = s.createObject(name);
                o.setPosition({x, 0, 0});
                return &o;
            };
            l->tunnelStrFirstLightIn = marker("sfi", 100);
            l->tunnelStrFirstLightOut = marker("sfo", 110);
            l->tunnelStrSecondLightIn = marker("ssi", 130);
            l->tunnelStrSecondLightOut = marker("sso", 140);
            l->tunnelTurnLightIn = marker("ti", 300);
            l->tunnelTurnLightOut = marker("to", 310);
            l->inPoint = marker("in", 500);
            l->outPoint = marker("out", 600);
            l->oborotFLightOut = marker("ofo", -30);
            l->oborotSLightIn = marker("osi", -20);
            l->oborotSLightOut = marker("oso", -10);
            l->frontTrainRadar = marker("front", 0);
            // Off unless a test asks for it, so the tunnel and platform tests get no light from
            // the turnaround's points.
            l->canOborotAffect = false;
            auto& train = s.createObject("train").addComponent<game::train_controller>();
            // The controller's own frame code stays off, so expFloat, the speed the blends use,
            // keeps what the tests write.
            train.setEnabled(false);
            l->trCtrlScript = &train;
            l->generalStationAudio = &s.createObject("station_audio").addComponent<engine::AudioSource>();
            l->generalStationAudio->clip = cabtest::levelClip("ambience", 0.0f);
            // The clip lasts one second, but the platform's 100 units at 10 a second take ten.
            // Without the loop the source would stop by itself and isPlaying would say nothing
            // about the component.
            l->generalStationAudio->loop = true;
            l->generalStationAudio->volume = 0.0f;
        });
    }

    engine::Environment& env() { return h.scene()->environment(); }
    float x() const { return l->frontTrainRadar->position().x; }
    // Places the front, then runs frames at speed v until it has passed x.
    void runTo(float to, float v) {
        // The speed must be above zero, or the loop would not end. The front stops at the first
        // position at or past the target, so it can overshoot by up to v * kDt. If it is already
        // there, no frame runs, but the new speed stays set.
        l->trCtrlScript->expFloat = v;
        while (x() < to) {
            l->frontTrainRadar->setPosition({x() + v * kDt, 0, 0});
            h.step();
        }
    }
    // The speed is left as it was, so a frame stepped right after this still blends at the last
    // speed set.
    void placeAt(float at) { l->frontTrainRadar->setPosition({at, 0, 0}); }

    engine::Harness h;
    light_and_sound_station* l = nullptr;
};

TEST(StationLight, AStandingTrainChangesNoBlend) {
    Line t;
    t.l->canOborotAffect = true;
    t.l->trCtrlScript->expFloat = 0.0f;
    // The places lie between the paired markers and also between the zones: -25 is between -30 and
    // -20, 120 between 110 and 130, and 610 is past the platform's end.
    for (float at : {-25.0f, -15.0f, 105.0f, 120.0f, 135.0f, 200.0f, 305.0f, 550.0f, 610.0f}) {
        SCOPED_TRACE(at);
        t.placeAt(at);
        // With speed 0 a step adds nothing, however many frames pass, even inside a zone.
        t.h.step(10);
        EXPECT_FLOAT_EQ(t.l->specialFloatStr, 0.0f);
        EXPECT_FLOAT_EQ(t.l->specialFloatTurn, 0.0f);
        EXPECT_FLOAT_EQ(t.l->colorShine, 0.0f);
        EXPECT_FLOAT_EQ(t.l->calculateColor, 0.0f);
        EXPECT_FLOAT_EQ(t.l->calculateVolum, 0.0f);
    }
}

TEST(StationLight, AStraightTunnelRisesFallsRisesAndFallsWithTheDistanceRun) {
    Line t;
    t.placeAt(99.0f);
    // 1 / 0.3 units of travel from black to white, at any speed.
    for (float v : {3.0f, 6.0f}) {
        SCOPED_TRACE(v);
        // The pass at the first speed left the blend at its upper bound, so the second has to
        // start from black again.
        t.l->specialFloatStr = 0.0f;
        t.placeAt(99.0f);
        // Three units at 0.3 give about 0.9, inside the two bounds below. At 3.6 units the sum
        // would be 1.08, so the colour must have stopped at exactly white.
        t.runTo(100.0f + 3.0f, v);
        EXPECT_GT(t.env().ambientColor.r, 0.8f);
        EXPECT_LT(t.env().ambientColor.r, 0.95f);
        t.runTo(100.0f + 3.6f, v);
        EXPECT_EQ(t.env().ambientColor, Color(1, 1, 1, 1));
    }
    // The fall has the same rate: 2.5 units take off 0.75 and leave about 0.25, and 3.6 units are
    // enough to reach black.
    t.runTo(110.0f + 2.5f, 6.0f);
    EXPECT_GT(t.env().ambientColor.r, 0.1f);
    t.runTo(110.0f + 3.6f, 6.0f);
    EXPECT_EQ(t.env().ambientColor, Color(0, 0, 0, 1));
    t.runTo(130.0f + 3.6f, 6.0f);
    EXPECT_EQ(t.env().ambientColor, Color(1, 1, 1, 1));
    // After the second lit stretch it falls at 0.5 per unit.
    t.runTo(140.0f + 1.5f, 6.0f);
    EXPECT_GT(t.env().ambientColor.r, 0.1f);
    t.runTo(140.0f + 2.3f, 6.0f);
    EXPECT_EQ(t.env().ambientColor, Color(0, 0, 0, 1));
    EXPECT_GE(t.l->specialFloatStr, -0.5f * 6.0f * kDt) << "one step past the bound at most";
}

TEST(StationLight, ACurvedTunnelBlendsTowardWarmYellow) {
    Line t;
    t.placeAt(299.0f);
    // Four units past the marker at 300 give 1.2 at 0.3 per unit, so the blend is complete and the
    // exact colour can be compared.
    t.runTo(304.0f, 10.0f);
    EXPECT_EQ(t.l->mainColor, Color(0.704f, 0.704f, 0.3209412f, 1));
    EXPECT_LE(t.l->specialFloatTurn, 1.0f + 0.3f * 10.0f * kDt);
}

TEST(StationLight, TheTurnaroundSetsWarmLightBeforeItsFirstPointAndFeedsTheIntensity) {
    Line t;
    t.l->canOborotAffect = true;
    t.l->canSetMainColor = true;
    // Still 10 units before the first turnaround point at -30: the warm colour is set already,
    // while the intensity is 0.
    t.placeAt(-40.0f);
    t.h.step();
    EXPECT_EQ(t.env().ambientColor, Color(0.704f, 0.704f, 0.3209412f, 1));
    EXPECT_FLOAT_EQ(t.env().ambientIntensity, 0.0f);
    // The front is now 5 units past the point at -30. The tolerance allows for the overshoot of
    // the last frame.
    t.runTo(-25.0f, 10.0f);
    EXPECT_NEAR(t.l->colorShine, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(t.env().ambientIntensity, t.l->colorShine);

    // Cleared when the turnaround is laid at the end of the line: nothing more from it.
    t.l->canOborotAffect = false;
    const float shine = t.l->colorShine;
    // This run crosses the two remaining points, at -20 and -10, and the shine must stay as it
    // was.
    t.runTo(-5.0f, 10.0f);
    EXPECT_FLOAT_EQ(t.l->colorShine, shine);
}

TEST(StationLight, ThePlatformLightStartsFromBlackAndTheSoundStaysWithinItsBounds) {
    Line t;
    t.l->canSetMainColor = true;
    t.placeAt(499.9f);
    t.env().ambientColor = {0.9f, 0.9f, 0.9f, 1};  // a bright tunnel light just before
    t.runTo(500.0f, 10.0f);
    EXPECT_LT(t.env().ambientColor.r, 0.01f) << "the station light starts from black";
    // The component clears this flag itself on reaching the platform; the test had set it.
    EXPECT_FALSE(t.l->canSetMainColor);
    EXPECT_TRUE(t.l->generalStationAudio->isPlaying());

    float loudest = 0.0f;
    // The volume's largest gain in one frame, at 0.05 per unit. It may pass 0.7 by that much
    // before the bound is noticed; from silence, 0.7 takes 14 units.
    const float step = 0.05f * 10.0f * kDt;
    while (t.x() < 600.0f) {
        t.runTo(t.x() + 0.5f, 10.0f);
        loudest = std::max(loudest, t.l->generalStationAudio->volume);
        // White is due after 1 / 0.05 = 20 units; one more unit is left as margin. The last piece
        // may end past 600, where the departure begins, so it is not checked.
        if (t.x() > 500.0f + 21.0f && t.x() <= 600.0f) {
            EXPECT_NEAR(t.env().ambientColor.r, 1.0f, 1e-3f) << "white after 20 units";
        }
    }
    EXPECT_GE(loudest, 0.7f);
    EXPECT_LE(loudest, 0.7f + step + 1e-5f);

    // Departure: both fall over the next 35 units; from there on, silence.
    t.runTo(600.0f + 30.0f, 10.0f);
    EXPECT_LT(t.l->generalStationAudio->volume, 0.7f);
    t.runTo(600.0f + 35.1f, 10.0f);
    EXPECT_FLOAT_EQ(t.l->generalStationAudio->volume, 0.0f);
    EXPECT_FALSE(t.l->generalStationAudio->isPlaying());
    EXPECT_EQ(t.l->mainColor, Color(0, 0, 0, 1));
    // Fifteen units further on, the sound must not have started again.
    t.runTo(600.0f + 50.0f, 10.0f);
    EXPECT_FALSE(t.l->generalStationAudio->isPlaying());
}

TEST(StationLight, TheSaloonViewKeepsTheAmbientButTheBlendsAndTheSoundGoOn) {
    Line t;
    t.l->canRendering = false;
    // White is put in by hand. At 105 the blend is white as well, so it is the black at 120 that
    // shows the ambient is not being written.
    t.env().ambientColor = {1, 1, 1, 1};
    t.placeAt(99.0f);
    t.runTo(105.0f, 10.0f);
    EXPECT_EQ(t.l->mainColor, Color(1, 1, 1, 1));
    t.runTo(120.0f, 10.0f);
    EXPECT_EQ(t.l->mainColor, Color(0, 0, 0, 1));
    EXPECT_EQ(t.env().ambientColor, Color(1, 1, 1, 1));

    t.placeAt(499.0f);
    t.runTo(520.0f, 10.0f);
    EXPECT_EQ(t.env().ambientColor, Color(1, 1, 1, 1));
    EXPECT_GT(t.l->generalStationAudio->volume, 0.5f);
}

}  // namespace
