// The desk in the real cab follows the run: its needles read what the screen shows (the speed, the air
// bar) and what the controller asks of the brakes, its voltmeter the train's current, and its lamps and
// buttons light as the panel's indicators do.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/general/cab/cab_names.h"
#include "driving_test_support.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cab/train_prepare.h"
#include "game/driving/cab_instruments.h"
#include "game/driving/spd_calculator.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"
#include "hand_driver.h"

namespace {

namespace cab = content::general::cab;
using game::cab_instruments;
using game::CabLamp;
using game::GaugeReading;

class CabDeskRun : public ::testing::Test {
protected:
    cab_instruments& desk(std::string_view train) {
        const game::TrainInfo* t = game::trainInfo(train);
        return *h.get(std::string(t->trainObject) + "/" + std::string(game::kCabDeskName))
                    .getComponent<cab_instruments>();
    }
    // The angle a needle stands at now.
    static float angleOf(const cab_instruments::Needle& n) {
        float a = n.pivot->localEulerAngles().z;
        return a > 180.0f ? a - 360.0f : a;
    }
    static const cab_instruments::Needle& needle(const cab_instruments& d, GaugeReading r) {
        for (const auto& n : d.needles)
            if (n.reading == r) return n;
        ADD_FAILURE() << "no needle reads " << static_cast<int>(r);
        return d.needles.front();
    }
    // Whether the lamps of a kind burn: their triangles stand in the lit sub-mesh, every one of them.
    static bool lit(const cab_instruments& d, CabLamp lamp) {
        int of = 0, burning = 0;
        for (size_t i = 0; i < d.lamps.size(); ++i)
            if (d.lamps[i].lamp == lamp) ++of, burning += d.shownLit(i) ? 1 : 0;
        EXPECT_GT(of, 0) << "no lamp for " << static_cast<int>(lamp);
        EXPECT_TRUE(burning == 0 || burning == of) << "lamps of one kind apart";
        return burning > 0;
    }
    float barWidth() {
        return h.get(std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kPressure + "/" + cab::kPressureBar)
            .getComponent<engine::RectTransform>()
            ->sizeDelta.x;
    }
    std::string panelLamp(const char* lamp) {
        return std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kSystemsPanel + "/" + lamp;
    }
    // The speed the driving screen shows, in km/h.
    float shownSpeed() {
        return static_cast<float>(
            std::atoi(h.engine().scenes().findObjectOfType<game::spd_calculator>(true)->spdValueText->text.c_str()));
    }

    engine::Harness h;
};

// A desk of each shape: a board of gauges, a console with displays.
class CabDesk : public CabDeskRun, public ::testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(BoardAndConsole, CabDesk, ::testing::Values("81-717", "81-760"));

TEST_P(CabDesk, TheGaugesAndLampsFollowTheRun) {
    const std::string train = GetParam();
    driving_test::loadGeneral(h, train);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    h.step();
    cab_instruments& d = desk(train);
    const game::GaugeScale& volts = needle(d, GaugeReading::Voltage).scale;
    // Before the start the desk has no current: every lamp dark, the voltmeter at nought.
    for (int l = 0; l <= static_cast<int>(CabLamp::Traction); ++l) EXPECT_FALSE(lit(d, static_cast<CabLamp>(l)));
    EXPECT_NEAR(angleOf(needle(d, GaugeReading::Voltage)), cab_instruments::needleAngle(volts, 0.0f), 0.01f);

    ASSERT_TRUE(h.click(std::string(cab::kCanvas) + "/" + cab::kUi + "/" + cab::kStartButton));
    h.advance(1.0f);
    EXPECT_TRUE(lit(d, CabLamp::DoorsClosed));
    EXPECT_NEAR(angleOf(needle(d, GaugeReading::Voltage)),
                cab_instruments::needleAngle(volts, cab_instruments::kBatteryVolts), 0.5f);
    // While the air charges, the brake line's needle climbs with the bar on the screen, a little behind
    // it, and the compressor's lamp burns.
    const auto& line = needle(d, GaugeReading::BrakeLine);
    float last = angleOf(line);
    h.advance(8.0f);
    EXPECT_TRUE(lit(d, CabLamp::Compressor));
    for (int i = 0; i < 10; ++i) {
        h.advance(1.0f);
        const float shown = cab_instruments::needleAngle(line.scale, cab_instruments::brakeLinePressure(barWidth()));
        EXPECT_NEAR(angleOf(line), shown, 2.0f);
        EXPECT_LT(angleOf(line), last) << "the needle turns clockwise as the pressure rises";
        last = angleOf(line);
    }
    ASSERT_TRUE(
        h.stepUntil([&] { return h.color(panelLamp(cab::kSecondLamp)) == game::train_prepare::kLampOn; }, 40.0f));
    h.advance(1.0f);
    EXPECT_TRUE(lit(d, CabLamp::Battery));
    EXPECT_TRUE(lit(d, CabLamp::Converter));
    EXPECT_NEAR(angleOf(needle(d, GaugeReading::Voltage)),
                cab_instruments::needleAngle(volts, cab_instruments::kConverterVolts), 0.5f);
    ASSERT_TRUE(h.stepUntil([&] { return h.interactable(driving_test::controllerButton(cab::kControllerUp)); }, 40.0f));
    h.advance(0.5f);
    EXPECT_FALSE(lit(d, CabLamp::Compressor)) << "stands by once charged";

    // Power: the speedometer shows the screen's speed as the train gathers it.
    ASSERT_TRUE(driving_test::setController(h, "X2"));
    h.step();
    EXPECT_TRUE(lit(d, CabLamp::Traction));
    const auto& speed = needle(d, GaugeReading::Speed);
    for (int i = 0; i < 6; ++i) {
        h.advance(1.0f);
        // The screen rounds to whole km/h.
        EXPECT_NEAR(angleOf(speed), cab_instruments::needleAngle(speed.scale, shownSpeed()),
                    270.0f / (speed.scale.max - speed.scale.min) * 0.51f);
    }
    EXPECT_GT(shownSpeed(), 10.0f);
    // Brakes: the cylinders' needle rises step by step, and the brake lamp takes over.
    const auto& cylinders = needle(d, GaugeReading::BrakeCylinder);
    ASSERT_TRUE(driving_test::setController(h, "T1"));
    h.advance(2.0f);
    EXPECT_TRUE(lit(d, CabLamp::Brakes));
    EXPECT_FALSE(lit(d, CabLamp::Traction));
    const float t1 = angleOf(cylinders);
    EXPECT_NEAR(t1, cab_instruments::needleAngle(cylinders.scale, cab_instruments::brakeCylinderPressure("T1")), 0.1f);
    ASSERT_TRUE(driving_test::setController(h, "T3"));
    h.advance(2.0f);
    EXPECT_LT(angleOf(cylinders), t1);

    // The lights' buttons light with the lights.
    EXPECT_FALSE(lit(d, CabLamp::CabLight));
    h.pressKey("L");
    h.pressKey("F");
    h.step();
    EXPECT_TRUE(lit(d, CabLamp::CabLight));
    EXPECT_TRUE(lit(d, CabLamp::HeadLight));
    h.pressKey("L");
    h.step();
    EXPECT_FALSE(lit(d, CabLamp::CabLight));
}

// Only the selected train's desk reads the run: the others in the depot stand dark and still.
TEST_F(CabDeskRun, TheOtherTrainsDesksStandStill) {
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X3"));
    h.advance(5.0f);
    const cab_instruments& other = desk("81-720");
    for (const auto& n : other.needles) EXPECT_NEAR(angleOf(n), n.scale.angleAtMin, 0.01f);
    for (size_t i = 0; i < other.lamps.size(); ++i) EXPECT_FALSE(other.shownLit(i));
}

// At a stop the door buttons light while the doors stand open and the doors-closed lamp goes out.
TEST_F(CabDeskRun, TheDoorLampsFollowTheDoorsAtAStop) {
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    driving_test::HandDriver driver(h);
    ASSERT_TRUE(driver.driveToStation());
    ASSERT_TRUE(driver.stopAtBar(0.5f));
    ASSERT_TRUE(h.stepUntil([&] { return driver.doorsUsable(); }, 10.0f));
    const cab_instruments& d = desk("81-717");
    EXPECT_TRUE(lit(d, CabLamp::DoorsClosed));
    ASSERT_TRUE(h.click(driver.doors()));
    h.step();
    ASSERT_TRUE(driver.doorsOpen());
    EXPECT_TRUE(lit(d, CabLamp::DoorsOpen));
    EXPECT_FALSE(lit(d, CabLamp::DoorsClosed));
    ASSERT_TRUE(h.stepUntil([&] { return driver.doorsUsable(); }, 30.0f));
    ASSERT_TRUE(h.click(driver.doors()));
    h.step();
    EXPECT_FALSE(lit(d, CabLamp::DoorsOpen));
    EXPECT_TRUE(lit(d, CabLamp::DoorsClosed));
}

}  // namespace
