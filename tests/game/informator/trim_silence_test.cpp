// Silence trimming: the loud stretch between the ends, in whole frames, and what is left of nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/informator/save_audio.h"

namespace {

using engine::AudioClip;
using game::SaveAudio;

// With a limit of 0.1 the first loud value is at index 2 and the last at index 4. The kept range
// starts at the first and stops before the last, which leaves 0.5 and 0.2.
TEST(TrimSilence, CutsTheQuietEndsAndTheLastLoudValue) {
    std::vector<float> samples = {0.0f, 0.05f, 0.5f, 0.2f, 0.6f, 0.01f};
    const auto clip = SaveAudio::TrimSilence(samples, 0.1f, 1, 44100);
    const std::vector<float> expected = {0.5f, 0.2f};
    EXPECT_EQ(samples, expected);  // the list passed in is shortened too
    EXPECT_EQ(clip->data(), expected);
    EXPECT_EQ(clip->name(), "TempClip");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);
}

TEST(TrimSilence, EdgesOfTheRule) {
    struct Case {
        const char* what;
        std::vector<float> in;
        std::vector<float> out;
    };
    // Quiet values between loud ones stay: in the fifth case indexes 1 and 3 are loud, so 0.3 and
    // the 0.1 after it are kept. A single loud value is both first and last, which leaves an empty
    // range.
    const std::vector<Case> cases = {
        {"nothing at all", {}, {}},
        {"all quiet", {0.0f, 0.05f, -0.1f, 0.1f}, {}},
        {"a single loud value", {0.0f, 0.9f, 0.0f}, {}},
        {"only the first value loud", {0.9f, 0.0f, 0.0f}, {}},
        {"a value equal to min is quiet", {0.1f, 0.3f, 0.1f, 0.4f, 0.1f}, {0.3f, 0.1f}},
        {"negative values count by magnitude", {-0.5f, 0.0f, -0.7f}, {-0.5f, 0.0f}},
        {"two loud values keep the first", {0.3f, 0.4f}, {0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Trimming shortens the list it is given, so each case works on a copy.
        std::vector<float> samples = c.in;
        const auto clip = SaveAudio::TrimSilence(samples, 0.1f, 1, 8000);
        EXPECT_EQ(samples, c.out);
        // Even an empty result has to be a real clip, since callers may ask it for its data.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->data(), c.out);
        EXPECT_EQ(clip->samples(), c.out.size());
    }
}

TEST(TrimSilence, KeepsWholeFramesOfSeveralChannels) {
    // Frames (left, right): the first loud value is a right one, the last loud frame is frame 4.
    std::vector<float> samples = {0, 0, 0, 0.5f, 0.3f, 0, 0.2f, 0.2f, 0, 0.4f, 0, 0};
    // Loud frames run from 1 to 4, so frames 1 to 3 are kept, values 2 to 7. Starting at the loud
    // value itself, index 3, would swap left and right.
    const auto clip = SaveAudio::TrimSilence(samples, 0.1f, 2, 22050);
    const std::vector<float> expected = {0, 0.5f, 0.3f, 0, 0.2f, 0.2f};
    EXPECT_EQ(samples, expected);
    EXPECT_EQ(clip->channels(), 2);
    // The clip counts samples per channel: six values in stereo are three.
    EXPECT_EQ(clip->samples(), 3u);
    EXPECT_EQ(clip->data(), expected);
}

TEST(TrimSilence, OfAClipReadsAllOfItsChannelsAndLeavesItAlone) {
    const std::vector<float> values = {0, 0, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.9f, 0, 0};
    const auto source = AudioClip::create("stereo", 2, 48000, values);
    const auto clip = SaveAudio::TrimSilence(*source, 0.1f);
    // Frames 1 to 3 are loud and the last of them is dropped whole, both of its 0.9 values.
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(source->data(), values);
}

}  // namespace
