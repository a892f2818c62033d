// The recorder in the driving scene: hidden in the depot, shown with the run, recording and
// playing there; and the "81-760" route displays showing the chosen line.
#include <gtest/gtest.h>

#include <cmath>

#include "content/general/recorder/recorder_names.h"
#include "engine/damaged_sound_files.h"
#include "game/informator/informator760.h"
#include "game/informator/recorder_fixture.h"
#include "scenario/driving_test_support.h"

namespace {

using engine::Harness;
using namespace informator_test;
namespace recorder = content::general::recorder;

TEST(RecorderInRun, ButtonAppearsWithTheRunAndRecordsThere) {
    Harness h;
    driving_test::loadGeneral(h, "81-760");
    EXPECT_FALSE(h.active(kMainButton));
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 3));
    ASSERT_TRUE(h.active(kMainButton));

    ASSERT_TRUE(h.click(kMainButton));
    EXPECT_EQ(h.text(kStatus), "Ready");
    ASSERT_TRUE(h.click(kSettings));
    const auto seen = record(h, kFirst, 0.5f);
    EXPECT_EQ(seen.back(), "Ready");
    EXPECT_EQ(h.engine().settings().getInt("haveFirstMsg"), 1);
    ASSERT_TRUE(h.click(kSettings));
    ASSERT_TRUE(h.click(kFirst));
    EXPECT_EQ(h.text(kStatus), "Playing...");
}

TEST(RecorderInRun, ADamagedRecordingShowsAsFailedAndTheRunGoesOn) {
    Harness h;
    // A header that announces an unknown length: the loader once sized its buffer from it and
    // ended the process at every launch.
    sound_files::write(h.dataFolder() / "a1.wav", sound_files::flacHeaderOnly(0));
    sound_files::write(h.dataFolder() / "a2.wav", sound_files::flacHeaderOnly(uint64_t{1} << 29));
    h.engine().settings().setInt("haveFirstMsg", 1);
    h.engine().settings().setInt("haveSecondMsg", 1);
    driving_test::loadGeneral(h, "81-717");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(h.click(kMainButton));
    EXPECT_EQ(h.text(kFirst), "Recording failed");
    EXPECT_EQ(h.text(kSecond), "Recording failed");
    EXPECT_FALSE(h.interactable(kFirst));
    EXPECT_FALSE(h.interactable(kSecond));
    EXPECT_TRUE(h.interactable(kSettings));
    EXPECT_EQ(h.text(kStatus), "Ready");
    // The cab works as ever.
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X1"));
    const float x = driving_test::frontX(h);
    h.advance(5.0f);
    EXPECT_GT(driving_test::frontX(h), x + 1.0f);
}

TEST(RecorderInRun, The760DisplaysShowTheChosenLine) {
    Harness h;
    driving_test::loadGeneral(h, "81-760");
    auto* hub = game::TextTranslationHub::find(h.engine());
    ASSERT_TRUE(hub);
    auto* gen = h.get(recorder::kGenText).getComponent<engine::TextMesh>();
    auto* second = h.get(recorder::kSecondText).getComponent<engine::TextMesh>();
    ASSERT_TRUE(gen && second);
    EXPECT_EQ(gen->text, "");
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 4));
    h.step();
    EXPECT_EQ(gen->text, hub->GetTextById("@line_4_9"));
    EXPECT_EQ(second->text, gen->text);
    // Both ride on the train, one at each cab end, each read by someone facing that end (a 3D
    // text is read looking along its +z): the train runs towards +x.
    const engine::GameObject& front = gen->gameObject();
    const engine::GameObject& back = second->gameObject();
    EXPECT_GT(front.position().x - back.position().x, 40.0f);
    EXPECT_GT(front.position().x, h.get("cab_cam_762").position().x);
    EXPECT_LT(front.forward().x, -0.99f);
    EXPECT_GT(back.forward().x, 0.99f);
    EXPECT_GT(front.right().z, 0.99f);  // read left to right by whoever faces the train
    EXPECT_LT(back.right().z, -0.99f);
}

}  // namespace
