// The recorder's panel: first run, modes, recording with the countdown, playback, loading, faults.
#include "game/informator/informator_control.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/microphone.h"
#include "engine/damaged_sound_files.h"
#include "engine/platform/temp_folder.h"
#include "game/informator/recorder_fixture.h"
#include "game/informator/save_audio.h"
#include "game/informator/wav_test_support.h"

namespace {

using engine::Harness;
using namespace informator_test;
namespace fs = std::filesystem;

// Drives the recorder's panel through clicks and fed microphone samples, then checks the status
// line, the buttons, the saved files, the settings keys and the loaded clips. A typical test opens
// the panel, clicks the settings button to enter recording mode, records, and clicks it again,
// because the message buttons play only outside that mode. Slot 1 is a1.wav with haveFirstMsg,
// slot 2 is a2.wav with haveSecondMsg; file and key together make a slot playable after a restart.
// Colours are compared exactly here, without a tolerance.
bool sameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(InformatorControl, FirstRunOffersOnlyTheSettings) {
    Harness h;
    auto& control = openRecorder(h);
    EXPECT_TRUE(h.active(kPanel + "mainText"));
    EXPECT_EQ(h.text(kStatus), "Ready");
    EXPECT_FALSE(h.interactable(kFirst));
    EXPECT_FALSE(h.interactable(kSecond));
    EXPECT_TRUE(h.interactable(kSettings));
    EXPECT_EQ(h.text(kFirst), "Message 1");
    EXPECT_EQ(h.text(kSecond), "Message 2");
    EXPECT_EQ(h.text(kSettings), "Setup");
    EXPECT_FALSE(h.engine().log().contains("have_one_key"));
    EXPECT_FALSE(control.audioLoaderFirst);
    EXPECT_FALSE(control.audioLoaderSecond);
    // An unusable button does nothing when pressed.
    h.click(kFirst);
    EXPECT_EQ(h.text(kStatus), "Ready");
    EXPECT_FALSE(h.engine().microphone().isRecording(""));
}

TEST(InformatorControl, MainButtonOpensAndClosesThePanelInBlue) {
    Harness h;
    auto& control = openRecorder(h);
    // The components are 30, 115 and 255 out of 255, written with enough digits for the exact
    // comparison.
    const engine::Color blue{0.11764706f, 0.4509804f, 1.0f, 1.0f};
    EXPECT_TRUE(sameColor(control.mainButton->colors.normalColor, blue));
    EXPECT_TRUE(sameColor(control.mainButton->colors.pressedColor, blue));
    EXPECT_TRUE(sameColor(control.mainButton->colors.disabledColor, control.normalColors.disabledColor));
    EXPECT_TRUE(h.click(kMainButton));
    EXPECT_FALSE(h.active(kPanel + "mainText"));
    EXPECT_TRUE(sameColor(control.mainButton->colors.normalColor, control.normalColors.normalColor));
    // Without this the check above would prove nothing: if the scene's own colour were blue, a
    // button that never changed back would pass.
    EXPECT_FALSE(sameColor(control.normalColors.normalColor, blue));
}

TEST(InformatorControl, SettingsSwitchesCaptionsAndColours) {
    Harness h;
    auto& control = openRecorder(h);
    // Copied before the click, because recording mode overwrites the button's colours and the test
    // needs the scene's own to compare with afterwards.
    const engine::ColorBlock scene = control.msgFirstBtn->colors;
    ASSERT_TRUE(h.click(kSettings));
    EXPECT_EQ(h.text(kFirst), "Record 1");
    EXPECT_EQ(h.text(kSecond), "Record 2");
    EXPECT_EQ(h.text(kSettings), "Done");
    for (auto* b : {control.msgFirstBtn, control.msgSecondBtn}) {
        EXPECT_TRUE(sameColor(b->colors.normalColor, {0.78f, 0, 0, 1}));
        EXPECT_TRUE(sameColor(b->colors.highlightedColor, {0.78f, 0, 0, 1}));
        EXPECT_TRUE(sameColor(b->colors.pressedColor, {0.66f, 0.0f, 0.0f, 1}));
        // Only the disabled colour stays the scene's; the other three turn red.
        EXPECT_TRUE(sameColor(b->colors.disabledColor, scene.disabledColor));
    }
    // In recording mode both message buttons may record, with no recording yet.
    EXPECT_TRUE(h.interactable(kFirst));
    EXPECT_TRUE(h.interactable(kSecond));

    ASSERT_TRUE(h.click(kSettings));
    EXPECT_EQ(h.text(kFirst), "Message 1");
    EXPECT_EQ(h.text(kSettings), "Setup");
    EXPECT_TRUE(sameColor(control.msgSecondBtn->colors.normalColor, scene.normalColor));
    EXPECT_FALSE(h.interactable(kFirst));
}

TEST(InformatorControl, RecordingMessage1CountsDownAndSavesIt) {
    Harness h;
    auto& control = openRecorder(h);
    ASSERT_TRUE(h.click(kSettings));
    const auto seen = record(h, kFirst, 0.5f);
    // The helper notes a status only when it changes, the first time right after the click. So 05
    // appears before any sample is fed, and each later number stands once however many frames it
    // lasted.
    EXPECT_EQ(seen, (std::vector<std::string>{"Recording 05", "Recording 04", "Recording 03", "Recording 02",
                                              "Recording 01", "Recording 00", "Ready"}));

    const auto bytes = readBytes(h.dataFolder() / "a1.wav");
    // Five seconds of mono 16-bit sound at 44100 Hz: 5 * 44100 = 220500 samples, 441000 bytes,
    // plus a header of 44 bytes. The data size stands at offset 40 and the first sample at 44.
    ASSERT_EQ(bytes.size(), 441044u);
    EXPECT_EQ(le32(bytes, 40), 441000u);
    // What the microphone heard is what the file holds: 0.5 -> 16383.
    EXPECT_EQ(le16(bytes, 44), 16383u);
    // The last sample starts two bytes before the end, 441044 - 2, so a recording whose tail was
    // left at zero would fail here.
    EXPECT_EQ(le16(bytes, 441042), 16383u);
    EXPECT_EQ(h.engine().settings().getInt("haveFirstMsg"), 1);
    EXPECT_FALSE(h.engine().settings().hasKey("haveSecondMsg"));

    // The saved file is loaded back at once.
    h.step();
    ASSERT_TRUE(control.audioLoaderFirst && control.audioLoaderFirst->isDone());
    ASSERT_TRUE(control.audioLoaderFirst->clip());
    EXPECT_EQ(control.audioLoaderFirst->clip()->samples(), 220500u);
    EXPECT_TRUE(h.engine().log().contains("True"));

    ASSERT_TRUE(h.click(kSettings));
    EXPECT_TRUE(h.interactable(kFirst));
    EXPECT_FALSE(h.interactable(kSecond));
}

TEST(InformatorControl, RecordingMessage2AgainReplacesAndReloadsIt) {
    Harness h;
    auto& control = openRecorder(h);
    ASSERT_TRUE(h.click(kSettings));
    record(h, kSecond, 0.25f);
    h.step();
    ASSERT_TRUE(control.audioLoaderSecond && control.audioLoaderSecond->clip());
    // Kept to tell a fresh load from the old one: the second recording must bring a new loader,
    // not leave the clip of the first in place.
    const auto firstLoad = control.audioLoaderSecond;

    const auto seen = record(h, kSecond, -0.5f);
    // The second slot runs for ten seconds, twice the first, so its file holds 10 * 44100 * 2 + 44
    // = 882044 bytes.
    EXPECT_EQ(seen.front(), "Recording 10");
    EXPECT_EQ(seen.back(), "Ready");
    const auto bytes = readBytes(h.dataFolder() / "a2.wav");
    ASSERT_EQ(bytes.size(), 882044u);
    // -0.5 * 32767 is -16383.5, cut towards zero to -16383; read as an unsigned 16-bit number that
    // is 65536 - 16383 = 49153.
    EXPECT_EQ(le16(bytes, 44), static_cast<uint16_t>(-16383));
    h.step();
    ASSERT_NE(control.audioLoaderSecond, firstLoad);
    ASSERT_TRUE(control.audioLoaderSecond->clip());
    EXPECT_NEAR(control.audioLoaderSecond->clip()->data()[1000], -0.5f, 1e-3f);
    // Only the second slot was ever recorded.
    EXPECT_FALSE(h.engine().settings().hasKey("haveFirstMsg"));
    EXPECT_FALSE(control.audioLoaderFirst);
}

TEST(InformatorControl, PlaybackDisablesTheButtonsUntilItEnds) {
    Harness h;
    openRecorder(h);
    ASSERT_TRUE(h.click(kSettings));
    record(h, kFirst, 0.5f);
    ASSERT_TRUE(h.click(kSettings));
    // Takes the sound mixed so far and drops it, so that the next call returns what was mixed
    // during the playback.
    h.mixed();

    ASSERT_TRUE(h.click(kFirst));
    EXPECT_EQ(h.text(kStatus), "Playing");
    EXPECT_FALSE(h.interactable(kFirst));
    EXPECT_FALSE(h.interactable(kSecond));
    EXPECT_FALSE(h.interactable(kSettings));
    h.click(kSettings);  // the mode cannot change during playback
    EXPECT_EQ(h.text(kSettings), "Setup");

    h.advance(2.0f);
    const auto sound = h.mixed();
    ASSERT_FALSE(sound.empty());
    // A sample from the middle of the two seconds, away from the moment the playback began.
    EXPECT_NEAR(sound[sound.size() / 2], 0.5f, 1e-3f);

    // Two of the five seconds have passed, so three remain; the limit of 3.5 s leaves half a
    // second to spare.
    ASSERT_TRUE(h.stepUntil([&] { return h.text(kStatus) == "Ready"; }, 3.5f));
    EXPECT_TRUE(h.interactable(kFirst));
    EXPECT_FALSE(h.interactable(kSecond));  // no second recording
    EXPECT_TRUE(h.interactable(kSettings));
}

TEST(InformatorControl, WithOnlyMessage2RecordedOnlyItIsLoaded) {
    Harness h;
    // File and key are both put in place before the panel opens, since it decides at its start
    // what to load. The clip is 441 samples, a hundredth of a second.
    game::SaveAudio::Save(h.engine(), "a2", *engine::AudioClip::create("m", 1, 44100, std::vector<float>(441, 0.1f)));
    h.engine().settings().setInt("haveSecondMsg", 1);
    auto& control = openRecorder(h);
    EXPECT_TRUE(h.engine().log().contains("have_one_key"));
    EXPECT_TRUE(h.engine().log().contains("the_key_is_aproved"));
    EXPECT_FALSE(control.audioLoaderFirst);
    ASSERT_TRUE(control.audioLoaderSecond);
    EXPECT_TRUE(control.audioLoaderSecond->isDone());
    ASSERT_TRUE(control.audioLoaderSecond->clip());
    EXPECT_EQ(control.audioLoaderSecond->clip()->samples(), 441u);
    // Without a first loader there is nothing to report about it.
    EXPECT_FALSE(h.engine().log().contains("True"));
    EXPECT_FALSE(h.engine().log().contains("False"));
    EXPECT_FALSE(h.interactable(kFirst));
    EXPECT_TRUE(h.interactable(kSecond));
}

TEST(InformatorControl, RecordingsAreThereAfterARestart) {
    const engine::TempFolder tmp("deepline-recorder");
    const fs::path& folder = tmp.path();
    {
        // The inner block ends the first Harness before the second opens the same folder, so files
        // and settings alone can carry the recordings over.
        Harness h(folder);
        openRecorder(h);
        ASSERT_TRUE(h.click(kSettings));
        record(h, kFirst, 0.5f);
        record(h, kSecond, 0.25f);
    }
    {
        Harness h(folder);
        auto& control = openRecorder(h);
        EXPECT_TRUE(h.interactable(kFirst));
        EXPECT_TRUE(h.interactable(kSecond));
        ASSERT_TRUE(control.audioLoaderFirst && control.audioLoaderFirst->clip());
        ASSERT_TRUE(control.audioLoaderSecond && control.audioLoaderSecond->clip());
        EXPECT_FLOAT_EQ(control.audioLoaderFirst->clip()->length(), 5.0f);
        EXPECT_FLOAT_EQ(control.audioLoaderSecond->clip()->length(), 10.0f);
        ASSERT_TRUE(h.click(kSecond));
        EXPECT_EQ(h.text(kStatus), "Playing");
    }
}

TEST(InformatorControl, AFailedSaveKeepsThePreviousRecordingAndSaysSo) {
    Harness h;
    openRecorder(h);
    ASSERT_TRUE(h.click(kSettings));
    record(h, kFirst, 0.5f);
    const auto before = readBytes(h.dataFolder() / "a1.wav");
    ASSERT_EQ(before.size(), 441044u);
    {
        // The disk cannot take a whole recording any more.
        FileSizeLimit limit(200000);
        // A different value from the first recording's 0.5, so that the byte comparison below
        // would notice even a partly replaced file. The limit of 200000 bytes is under half of the
        // 441044 needed, so the write breaks off midway.
        const auto seen = record(h, kFirst, -0.75f);
        EXPECT_EQ(seen.back(), "Failed: not saved");
    }
    // Read after the limit's block has closed, with the old limit restored. The key must stay at 1
    // too, as the earlier recording is still playable.
    EXPECT_EQ(readBytes(h.dataFolder() / "a1.wav"), before);
    EXPECT_EQ(h.engine().settings().getInt("haveFirstMsg"), 1);
    EXPECT_TRUE(h.engine().log().contains("Saving recording a1 failed"));
    // The message stays until the player leaves recording mode or records again.
    h.step(10);
    EXPECT_EQ(h.text(kStatus), "Failed: not saved");
    ASSERT_TRUE(h.click(kSettings));
    EXPECT_EQ(h.text(kStatus), "Ready");
    EXPECT_TRUE(h.interactable(kFirst));
}

TEST(InformatorControl, ADamagedRecordingLeavesItsSlotEmptyUntilRecordedAgain) {
    // Each kind of damage gets its own Harness, so the new recording made at the end of one round
    // cannot help the next.
    for (const auto& damaged : sound_files::damagedRecordings()) {
        SCOPED_TRACE(damaged.what);
        Harness h;
        sound_files::write(h.dataFolder() / "a1.wav", damaged.bytes);
        game::SaveAudio::Save(h.engine(), "a2",
                              *engine::AudioClip::create("m", 1, 44100, std::vector<float>(441, 0.1f)));
        // Both keys are set, so the panel tries to load both slots; the intact second one shows
        // that a damaged neighbour does not affect it.
        h.engine().settings().setInt("haveFirstMsg", 1);
        h.engine().settings().setInt("haveSecondMsg", 1);
        auto& control = openRecorder(h);
        h.step();
        EXPECT_EQ(h.text(kFirst), "Recording failed");
        EXPECT_FALSE(h.interactable(kFirst));
        EXPECT_EQ(h.text(kSecond), "Message 2");
        EXPECT_TRUE(h.interactable(kSecond));
        EXPECT_EQ(h.text(kStatus), "Ready");
        EXPECT_TRUE(h.engine().log().contains("Message 1 cannot be played: its file is damaged or not a recording"));
        // The key and the file stay as they were: nothing of the player's is thrown away.
        EXPECT_EQ(h.engine().settings().getInt("haveFirstMsg"), 1);
        EXPECT_EQ(readBytes(h.dataFolder() / "a1.wav").size(), damaged.bytes.size());

        // Recording mode offers the slot as ever; a new recording replaces the damaged file.
        ASSERT_TRUE(h.click(kSettings));
        EXPECT_EQ(h.text(kFirst), "Record 1");
        record(h, kFirst, 0.5f);
        ASSERT_TRUE(h.click(kSettings));
        // Leaving recording mode must bring back the normal caption, not the failure text shown
        // before the new recording.
        EXPECT_EQ(h.text(kFirst), "Message 1");
        EXPECT_TRUE(h.interactable(kFirst));
        ASSERT_TRUE(control.audioLoaderFirst && control.audioLoaderFirst->clip());
    }
}

TEST(InformatorControl, NoMicrophoneRecordsNothingAndMarksNothing) {
    Harness h;
    openRecorder(h);
    // The cast to a reference throws if the Harness's device is of another type, so the test
    // cannot go on with a working microphone by mistake.
    dynamic_cast<engine::FedCaptureDevice&>(*h.engine().microphone().device()).available = false;
    ASSERT_TRUE(h.click(kSettings));
    const auto seen = record(h, kSecond, 0.5f);
    // The helper notes the status straight after the click, so the failure is seen even when no
    // recording starts and its loop never runs.
    EXPECT_EQ(seen.back(), "Failed: no microphone");
    EXPECT_FALSE(fs::exists(h.dataFolder() / "a2.wav"));
    EXPECT_FALSE(h.engine().settings().hasKey("haveSecondMsg"));
    ASSERT_TRUE(h.click(kSettings));
    EXPECT_FALSE(h.interactable(kSecond));
}

TEST(InformatorControl, AMicrophoneThatFallsSilentEndsTheRecordingAsFailed) {
    Harness h;
    openRecorder(h);
    ASSERT_TRUE(h.click(kSettings));
    ASSERT_TRUE(h.click(kFirst));
    // The samples are fed by hand because the record helper would go on feeding until the
    // recording ended. One second of the five needed arrives.
    h.feedMicrophone(std::vector<float>(44100, 0.5f));  // one second, then nothing
    // The limit is the recording's five seconds and three more for the silence to be noticed.
    ASSERT_TRUE(h.stepUntil([&] { return h.text(kStatus) == "Failed: no sound"; }, 5.0f + 3.0f));
    EXPECT_FALSE(h.engine().microphone().isRecording(""));
    EXPECT_TRUE(h.interactable(kSettings));
    // The second that was heard is not kept: a recording cut short leaves neither a file nor a
    // key.
    EXPECT_FALSE(fs::exists(h.dataFolder() / "a1.wav"));
    EXPECT_FALSE(h.engine().settings().hasKey("haveFirstMsg"));
}

TEST(InformatorControl, ARecordingFinishesWhileTheCabHidesThePanel) {
    Harness h;
    openRecorder(h);
    ASSERT_TRUE(h.click(kSettings));
    ASSERT_TRUE(h.click(kFirst));
    // Hidden between the click and the first sample, so the whole recording, its end and its
    // saving happen while the panel's group is inactive.
    h.get(kGroup).setActive(false);  // the cab's station view
    // 300 frames of 735 samples, 44100 / 60 each, make 220500 samples, exactly the five seconds of
    // message 1.
    for (int i = 0; i < 300; ++i) {
        h.feedMicrophone(std::vector<float>(735, 0.5f));
        h.step();
    }
    // One more frame, in case the end is noticed only in the frame after the last sample.
    h.step();
    EXPECT_EQ(h.engine().settings().getInt("haveFirstMsg"), 1);
    EXPECT_EQ(readBytes(h.dataFolder() / "a1.wav").size(), 441044u);
}

}  // namespace
