// The desk's instruments: where a needle points for a reading, what the air bar and the controller
// read as pressures, and which lamps a state of the panel lights.
#include "game/driving/cab_instruments.h"

#include <gtest/gtest.h>

#include "game/cab/train_prepare.h"

namespace {

using game::cab_instruments;
using game::CabLamp;
using game::PanelState;

TEST(CabInstruments, ANeedleSweepsItsDialFromEndToEndAndStopsThere) {
    const game::GaugeScale speed{0.0f, 100.0f};
    struct Case {
        float value, angle;
    };
    // Counter-clockwise from up: the scale starts down on the left and ends down on the right.
    for (const Case c : {Case{0, 135}, Case{50, 0}, Case{100, -135}, Case{25, 67.5f}, Case{-5, 135}, Case{130, -135}}) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(cab_instruments::needleAngle(speed, c.value), c.angle, 1e-4f);
    }
    // A scale that does not start at 0.
    EXPECT_NEAR(cab_instruments::needleAngle({40.0f, 80.0f, 90.0f, -90.0f}, 60.0f), 0.0f, 1e-4f);
}

TEST(CabInstruments, TheAirBarAndTheControllerReadAsPressures) {
    EXPECT_FLOAT_EQ(cab_instruments::brakeLinePressure(game::train_prepare::kFullWidth),
                    cab_instruments::kFullLinePressure);
    EXPECT_FLOAT_EQ(cab_instruments::brakeLinePressure(game::train_prepare::kFullWidth * 0.5f),
                    cab_instruments::kFullLinePressure * 0.5f);
    EXPECT_FLOAT_EQ(cab_instruments::brakeLinePressure(-4.5f), 0.0f) << "a bar narrowed past nothing";
    // The cylinders fill step by step with the brake positions and stay empty otherwise.
    float last = 0.0f;
    for (const char* p : {"T1", "T2", "T3"}) {
        SCOPED_TRACE(p);
        EXPECT_GT(cab_instruments::brakeCylinderPressure(p), last);
        last = cab_instruments::brakeCylinderPressure(p);
    }
    EXPECT_LT(last, 10.0f) << "on the dial";
    for (const char* p : {"N", "X1", "X3", ""}) EXPECT_EQ(cab_instruments::brakeCylinderPressure(p), 0.0f) << p;
}

TEST(CabInstruments, TheLampsShowThePanelsStateOnceTheDeskHasCurrent) {
    PanelState dead;
    dead.doorsClosed = true;
    dead.cabLight = dead.headLight = dead.compressorRunning = dead.batteryLamp = dead.converterLamp = true;
    dead.controller = 'T';
    for (int l = 0; l <= static_cast<int>(CabLamp::Traction); ++l)
        EXPECT_FALSE(cab_instruments::lampLit(static_cast<CabLamp>(l), dead)) << "lamp " << l << " before the start";
    EXPECT_EQ(cab_instruments::circuitVoltage(dead), 0.0f);

    struct Case {
        const char* what;
        PanelState shown;
        std::vector<CabLamp> lit;
    };
    PanelState on;
    on.powered = true;
    auto with = [&](auto change) {
        PanelState s = on;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"just started", on, {CabLamp::DoorsClosed}},
        {"doors open", with([](PanelState& s) { s.doorsClosed = false; }), {CabLamp::DoorsOpen}},
        {"lights",
         with([](PanelState& s) { s.cabLight = s.headLight = true; }),
         {CabLamp::DoorsClosed, CabLamp::CabLight, CabLamp::HeadLight}},
        {"charging",
         with([](PanelState& s) { s.compressorRunning = s.batteryLamp = true; }),
         {CabLamp::DoorsClosed, CabLamp::Compressor, CabLamp::Battery}},
        {"charged, braking",
         with([](PanelState& s) {
             s.batteryLamp = s.converterLamp = true;
             s.controller = 'T';
         }),
         {CabLamp::DoorsClosed, CabLamp::Battery, CabLamp::Converter, CabLamp::Brakes}},
        {"power", with([](PanelState& s) { s.controller = 'X'; }), {CabLamp::DoorsClosed, CabLamp::Traction}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int l = 0; l <= static_cast<int>(CabLamp::Traction); ++l) {
            const auto lamp = static_cast<CabLamp>(l);
            const bool expected = std::find(c.lit.begin(), c.lit.end(), lamp) != c.lit.end();
            EXPECT_EQ(cab_instruments::lampLit(lamp, c.shown), expected) << "lamp " << l;
        }
    }
    // The voltmeter reads the battery, then the converter charging it.
    EXPECT_EQ(cab_instruments::circuitVoltage(on), cab_instruments::kBatteryVolts);
    EXPECT_EQ(cab_instruments::circuitVoltage(with([](PanelState& s) { s.converterLamp = true; })),
              cab_instruments::kConverterVolts);
}

}  // namespace
