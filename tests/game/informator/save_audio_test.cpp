// The WAV writer: header fields, sample conversion, names, replacing, failures, and real readers.
#include "game/informator/save_audio.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/backend/headless/harness.h"
#include "game/informator/wav_test_support.h"

namespace {

using engine::AudioClip;
using engine::Harness;
using game::SaveAudio;
using informator_test::le16;
using informator_test::le32;
using informator_test::readBytes;
using informator_test::tag;
namespace fs = std::filesystem;

// Fills interleaved values with a pattern seven long: three at plus the amplitude, then four at
// minus. The count runs over values and not frames, so in stereo the two channels differ. The size
// is frames times channels, which makes 5 * 44100 mono frames 220500 values.
engine::ClipPtr toneClip(int channels, int frequency, size_t frames, float amplitude = 0.25f) {
    std::vector<float> v(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < v.size(); ++i) v[i] = (i % 7 < 3 ? amplitude : -amplitude);
    return AudioClip::create("tone", channels, frequency, std::move(v));
}

TEST(SaveAudio, HeaderFieldsAndFileSizeFollowTheClip) {
    struct Case {
        int channels, frequency;
        size_t frames;
        uint32_t fileSize;
    };
    // Sizes are written out so that they do not depend on the code under test: 44 header bytes
    // plus two per value. Five seconds of mono give 44 + 220500 * 2 = 441044.
    const std::array<Case, 3> cases = {{
        {1, 44100, 5 * 44100, 441044},
        {1, 44100, 10 * 44100, 882044},
        {2, 22050, 1000, 44 + 1000 * 2 * 2},
    }};
    Harness h;
    // The cases share one file name, so each save also replaces the one before. The last file has
    // 4044 bytes after one of 882044, and a leftover tail would show in the size check.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.frames) + " frames");
        ASSERT_TRUE(SaveAudio::Save(h.engine(), "clip", *toneClip(c.channels, c.frequency, c.frames)));
        const auto b = readBytes(h.dataFolder() / "clip.wav");
        // Has to stop the test on a mismatch, because tag() builds iterators without a range check
        // and would run past the end of a short file.
        ASSERT_EQ(b.size(), c.fileSize);
        EXPECT_EQ(tag(b, 0), "RIFF");
        // The RIFF length leaves out the tag and the length field themselves, so a file of 441044
        // bytes holds 441036 here.
        EXPECT_EQ(le32(b, 4), c.fileSize - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        EXPECT_EQ(le32(b, 16), 16u);
        EXPECT_EQ(le16(b, 20), 1u);
        EXPECT_EQ(le16(b, 22), c.channels);
        EXPECT_EQ(le32(b, 24), static_cast<uint32_t>(c.frequency));
        // Bytes per second come out as 88200 in all three cases: 44100 * 1 * 2 and 22050 * 2 * 2.
        // The block size below is what tells mono (2) from stereo (4).
        EXPECT_EQ(le32(b, 28), static_cast<uint32_t>(c.frequency * c.channels * 2));
        EXPECT_EQ(le16(b, 32), c.channels * 2);
        EXPECT_EQ(le16(b, 34), 16u);
        EXPECT_EQ(tag(b, 36), "data");
        EXPECT_EQ(le32(b, 40), c.fileSize - 44);
    }
    EXPECT_TRUE(h.engine().log().contains((h.dataFolder() / "clip.wav").string()));
}

TEST(SaveAudio, SamplesAreScaledTruncatedAndInterleaved) {
    Harness h;
    // Two channels, so the order of the values in the file is checked as well.
    const std::vector<float> values = {-1.0f,    0.5f, 1.0f,  0.0f,          -0.5f,
                                       0.99999f, 1.5f, -3.0f, std::nanf(""), -std::numeric_limits<float>::infinity()};
    // The ten values become five stereo frames. A writer that stored one channel after the other
    // would change the byte order expected below.
    SaveAudio::Save(h.engine(), "values", *AudioClip::create("v", 2, 8000, values));
    const auto b = readBytes(h.dataFolder() / "values.wav");
    ASSERT_EQ(b.size(), 44u + values.size() * 2);
    // Each value is held within -1 to 1, multiplied by 32767, cut toward zero and stored low byte
    // first. For 0.99999 that is 32766.67, then 32766, or 0x7FFE, stored as FE 7F.
    const std::vector<uint8_t> expected = {
        0x01, 0x80,  // -1 -> -32767
        0xFF, 0x3F,  // 0.5 -> 16383 (16383.5 truncated)
        0xFF, 0x7F,  // 1 -> 32767
        0x00, 0x00,  // 0
        0x01, 0xC0,  // -0.5 -> -16383, toward zero
        0xFE, 0x7F,  // 0.99999 -> 32766
        0xFF, 0x7F,  // beyond 1 is held at 32767
        0x01, 0x80,  // beyond -1 is held at -32767, never -32768
        0x00, 0x00,  // NaN is silence
        0x01, 0x80,  // and an infinity is held like any value beyond the range
    };
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 44, b.end()), expected);
}

TEST(SaveAudio, AddsTheExtensionOnlyWhenMissing) {
    struct Case {
        const char* given;
        const char* written;
    };
    // The ending is compared without regard to case, and the name is kept as given. A longer
    // ending such as .wave does not count, so .wav is added after it.
    const std::array<Case, 5> cases = {{
        {"a1", "a1.wav"},
        {"loud.WAV", "loud.WAV"},
        {"mixed.Wav", "mixed.Wav"},
        {"plain.wave", "plain.wave.wav"},
        {"nested/deeper/msg", "nested/deeper/msg.wav"},  // missing folders are made
    }};
    Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        SaveAudio::Save(h.engine(), c.given, *toneClip(1, 8000, 10));
        EXPECT_TRUE(fs::is_regular_file(h.dataFolder() / c.written));
        // Catches a doubled ending: loud.WAV must not also appear as loud.WAV.wav.
        EXPECT_FALSE(fs::exists(h.dataFolder() / (std::string(c.written) + ".wav")));
    }
}

// The first save leaves 88244 bytes and the second needs only 48, so writing over the start of the
// old file without shortening it would fail the comparison.
TEST(SaveAudio, SavingTwiceUnderOneNameKeepsOnlyTheSecond) {
    Harness h;
    SaveAudio::Save(h.engine(), "a2", *toneClip(1, 44100, 44100));
    SaveAudio::Save(h.engine(), "a2", *AudioClip::create("short", 1, 44100, {1.0f, 1.0f}));
    const auto b = readBytes(h.dataFolder() / "a2.wav");
    // Compares the whole file. The bytes 0x44, 0xAC are the rate 44100, 0x88, 0x58, 1 are 88200
    // bytes per second, and 40 and 4 are the RIFF and data lengths for two samples.
    EXPECT_EQ(
        b, (std::vector<uint8_t>{'R', 'I', 'F', 'F', 40,  0,   0, 0,    'W',  'A', 'V',  'E',  'f',  'm', 't', ' ', 16,
                                 0,   0,   0,   1,   0,   1,   0, 0x44, 0xAC, 0,   0,    0x88, 0x58, 1,   0,   2,   0,
                                 16,  0,   'd', 'a', 't', 'a', 4, 0,    0,    0,   0xFF, 0x7F, 0xFF, 0x7F}));
    // Nothing but the file itself is left in the folder.
    for (const auto& entry : fs::directory_iterator(h.dataFolder()))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

TEST(SaveAudio, AFailedWriteKeepsThePreviousFileAndReportsIt) {
    Harness h;
    SaveAudio::Save(h.engine(), "a1", *toneClip(1, 44100, 1000));
    const auto before = readBytes(h.dataFolder() / "a1.wav");
    {
        // Like a full disk: the new file cannot grow past 100 kB.
        informator_test::FileSizeLimit limit(100000);
        // The new file would need 441044 bytes, well over the limit, while the old one has 2044.
        // The louder tone makes the sample data differ too. The limit is lifted when the block
        // ends, before the checks that follow.
        EXPECT_THROW(SaveAudio::Save(h.engine(), "a1", *toneClip(1, 44100, 5 * 44100, 0.9f)), std::runtime_error);
    }
    EXPECT_EQ(readBytes(h.dataFolder() / "a1.wav"), before);
    // The partly written file must be removed as well, or a failed save would go on taking up disk
    // space.
    EXPECT_FALSE(fs::exists(h.dataFolder() / "a1.wav.part"));
}

TEST(SaveAudio, AFolderThatCannotBeMadeIsReported) {
    Harness h;
    // The stream is a temporary, so the file is closed and complete before the save tries to use
    // its name as a folder.
    std::ofstream(h.dataFolder() / "blocked") << "a regular file where a folder should be";
    // A plain try block is used because the message is examined too: it has to contain the name of
    // the folder that could not be made.
    try {
        SaveAudio::Save(h.engine(), "blocked/a1", *toneClip(1, 8000, 10));
        FAIL() << "the save went through";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("blocked"), std::string::npos) << e.what();
    }
    // The save may not clear its way by deleting or replacing the file that blocks it.
    EXPECT_TRUE(fs::is_regular_file(h.dataFolder() / "blocked"));
}

TEST(SaveAudio, LibsndfileReadsTheFileBack) {
    Harness h;
    const std::vector<float> values = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    SaveAudio::Save(h.engine(), "a1", *AudioClip::create("v", 1, 44100, values));
    // libsndfile wants the format field zeroed before a file is opened for reading, which the
    // empty braces take care of.
    SF_INFO info{};
    SNDFILE* file = sf_open((h.dataFolder() / "a1.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.frames, 6);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<short> read(6);
    // Items and frames are the same number here because the clip is mono. The check does not end
    // the test, so the file is closed even when the count is wrong.
    EXPECT_EQ(sf_read_short(file, read.data(), 6), 6);
    sf_close(file);
    // The integers are read unscaled, so the truncation shows: 0.25 * 32767 is 8191.75 and comes
    // back as 8191.
    EXPECT_EQ(read, (std::vector<short>{0, 16383, -16383, 32767, -32767, 8191}));
}

TEST(SaveAudio, SoxAcceptsTheFile) {
    if (std::system("command -v sox > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    Harness h;
    SaveAudio::Save(h.engine(), "a1", *toneClip(1, 44100, 5 * 44100));
    // The quotes keep a folder name with spaces in one piece. Standard error is joined to the
    // output so that warnings reach the report, without which the last check could not fail.
    const std::string command = "sox --i '" + (h.dataFolder() / "a1.wav").string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string report;
    // A line longer than 255 characters arrives in several pieces, which joining the chunks puts
    // together again.
    std::array<char, 256> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe.get())) report += chunk.data();
    EXPECT_NE(report.find("Channels       : 1"), std::string::npos) << report;
    EXPECT_NE(report.find("Sample Rate    : 44100"), std::string::npos) << report;
    EXPECT_NE(report.find("Precision      : 16-bit"), std::string::npos) << report;
    EXPECT_NE(report.find("00:00:05.00 = 220500 samples"), std::string::npos) << report;
    EXPECT_NE(report.find("16-bit Signed Integer PCM"), std::string::npos) << report;
    EXPECT_EQ(report.find("WARN"), std::string::npos) << report;
}

}  // namespace
