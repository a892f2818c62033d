// Sound in game time: how long a source plays, what the mixer renders, microphone capture and the file loader.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/backend/headless/harness.h"
#include "engine/damaged_sound_files.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::ClipPtr;
using engine::Harness;
using engine::Scene;

// A mono clip holding one value throughout, so that mixed levels can be read off directly.
ClipPtr constantClip(float seconds, float value, int frequency = 8000) {
    // The sample count is the product cut down to a whole number: 0.25 s at 8000 Hz gives 2000
    // samples.
    return AudioClip::create("tone", 1, frequency,
                             std::vector<float>(static_cast<size_t>(seconds * static_cast<float>(frequency)), value));
}

// Builds a scene with one object and hands out the source made inside the builder. The scene owns
// the source, so the reference is good only while the harness lives.
AudioSource& addSource(Harness& h) {
    AudioSource* source = nullptr;
    h.build("fixture", [&](Scene& s) { source = &s.createObject("speaker").addComponent<AudioSource>(); });
    return *source;
}

// The left channel of the last frame's mix, sampled in its middle.
float lastLevel(Harness& h) {
    // This reads the mix of the last step, so a change to a source or the mixer shows here only
    // after another step.
    const auto& frame = h.engine().mixer().lastFrame();
    // Samples are interleaved left, right, so a left sample has an even index. The division binds
    // before the mask, which clears the lowest bit: a frame of 1470 samples gives 735, then 734.
    // An empty frame reads as silence.
    return frame.empty() ? 0.0f : frame[frame.size() / 2 & ~size_t{1}];
}

TEST(AudioSource, PlaysForTheClipsLengthDividedByPitch) {
    struct Case {
        float length, pitch, playsFor;
    };
    // The third number is length divided by pitch: 2 s at pitch 1.5 lasts 4/3 s.
    const Case cases[] = {{1.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 0.5f}, {0.5f, 0.5f, 1.0f}, {2.0f, 1.5f, 4.0f / 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + " pitch " + std::to_string(c.pitch));
        Harness h;
        AudioSource& source = addSource(h);
        source.clip = constantClip(c.length, 0.5f);
        source.pitch = c.pitch;
        source.play();
        // The two checks bracket the expected end by 0.05 s, three frames of 1/60 s, on either
        // side. For 1 s at pitch 2 the source must still play at 0.45 s and be done at 0.55 s.
        h.advance(c.playsFor - 0.05f);
        EXPECT_TRUE(source.isPlaying());
        h.advance(0.1f);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST(AudioSource, LoopingKeepsPlayingAndStopEndsIt) {
    Harness h;
    AudioSource& source = addSource(h);
    source.clip = constantClip(0.25f, 0.5f);
    source.loop = true;
    source.play();
    // One second is four passes through the quarter-second clip, so a source that ignored the loop
    // flag would be silent by now.
    h.advance(1.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(lastLevel(h), 0.5f, 1e-6f);
    // The position is that within the clip, not the total time played, so it stays below the
    // clip's length after wrapping.
    EXPECT_LT(source.time(), 0.25f);
    source.stop();
    // The level is read from the last rendered frame, so a step is needed before the stop can be
    // heard.
    h.step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(lastLevel(h), 0.0f);
}

TEST(AudioSource, OneShotsOverlapEachOtherAndTheMainClip) {
    Harness h;
    AudioSource& source = addSource(h);
    source.clip = constantClip(2.0f, 0.1f);
    source.play();
    source.playOneShot(constantClip(0.5f, 0.2f));
    // At half volume the 0.3 clip adds 0.15 to the mix. The three levels differ, so a sum tells
    // which sounds are present.
    source.playOneShot(constantClip(1.0f, 0.3f), 0.5f);  // scaled by its own volume
    h.step();
    EXPECT_NEAR(lastLevel(h), 0.1f + 0.2f + 0.15f, 1e-5f);
    // A little over 0.6 s has now passed: the one-shot of 0.5 s is over, while that of 1 s and the
    // main clip of 2 s go on.
    h.advance(0.6f);
    EXPECT_NEAR(lastLevel(h), 0.1f + 0.15f, 1e-5f);
    source.stop();  // the main clip ends but nothing else
    // This carries the clock past 1.2 s, beyond the end of the longer one-shot. With the main clip
    // stopped, nothing is left to keep the source playing.
    h.advance(0.6f);
    EXPECT_FALSE(source.isPlaying());
    // A one-shot alone keeps the source playing.
    source.playOneShot(constantClip(0.5f, 0.2f));
    h.step();
    EXPECT_TRUE(source.isPlaying());
}

TEST(Mixer, RendersEachSourceAtItsVolumeWhileItsObjectIsShown) {
    Harness h;
    AudioSource& source = addSource(h);
    source.clip = AudioClip::create("stereo", 2, 8000, std::vector<float>(2 * 8000, 0.0f));
    // The clip is filled in place, one left and one right sample per turn. The channels differ in
    // size and sign, so swapping or averaging them would change the result.
    for (size_t i = 0; i < source.clip->data().size(); i += 2) {
        source.clip->data()[i] = 0.5f;
        source.clip->data()[i + 1] = -0.25f;
    }
    source.volume = 0.4f;
    source.loop = true;
    source.play();
    h.step();
    const auto& frame = h.engine().mixer().lastFrame();
    ASSERT_EQ(frame.size(), 2u * 735u);  // 1/60 s at 44.1 kHz
    // Even indices are left and odd ones right: 0.5 * 0.4 = 0.2 and -0.25 * 0.4 = -0.1.
    EXPECT_NEAR(frame[100], 0.2f, 1e-6f);
    EXPECT_NEAR(frame[101], -0.1f, 1e-6f);

    source.mute = true;
    h.step();
    EXPECT_EQ(lastLevel(h), 0.0f);
    source.mute = false;
    source.gameObject().setActive(false);
    // The position is taken after hiding and before the step, so the gain checked below comes from
    // a hidden frame alone.
    const float before = source.time();
    h.step();
    EXPECT_EQ(lastLevel(h), 0.0f) << "a hidden source is silent";
    EXPECT_GT(source.time(), before) << "but keeps its place in game time";

    // Frames at an odd frame time still add up to the game time.
    h.mixed();
    source.gameObject().setActive(true);
    h.step(60);
    // The earlier mixed() call has to come first, as it takes away what the three steps before it
    // rendered. What remains is sixty frames of 735 stereo pairs, 44100 in all.
    EXPECT_EQ(h.mixed().size(), 2u * 44100u);
}

TEST(Mixer, EachSourcePlaysAtItsGroupsVolumeUnderTheMaster) {
    Harness h;
    AudioSource* effectSource = nullptr;
    AudioSource* speechSource = nullptr;
    h.build("fixture", [&](Scene& s) {
        effectSource = &s.createObject("effect").addComponent<AudioSource>();
        speechSource = &s.createObject("speech").addComponent<AudioSource>();
    });
    AudioSource& effect = *effectSource;
    AudioSource& speech = *speechSource;
    // The other source keeps its default group, which the last part of this test silences as group
    // 0.
    speech.group = 1;
    for (AudioSource* s : {&effect, &speech}) {
        s->clip = constantClip(1.0f, 0.2f);
        s->loop = true;
        s->play();
    }
    h.step();
    // Both groups start at full volume, so the two clips add up to 0.2 + 0.2.
    EXPECT_NEAR(lastLevel(h), 0.4f, 1e-6f);
    h.engine().mixer().setGroupVolume(1, 0.25f);
    h.step();
    EXPECT_NEAR(lastLevel(h), 0.2f + 0.05f, 1e-6f);
    h.engine().mixer().masterVolume = 0.5f;
    h.step();
    // The settings build on each other. The master scales the sum of the groups: (0.2 + 0.05) *
    // 0.5 = 0.125.
    EXPECT_NEAR(lastLevel(h), 0.125f, 1e-6f);
    h.engine().mixer().setGroupVolume(0, 0.0f);
    h.step();
    // With group 0 silent only the speech is left, under both its group and the master: 0.2 * 0.25
    // * 0.5 = 0.025.
    EXPECT_NEAR(lastLevel(h), 0.025f, 1e-6f);
    // Valid groups run from 0 to kGroups - 1, so this is the first index past the end. The next
    // line tries the one below the start.
    EXPECT_THROW(h.engine().mixer().setGroupVolume(engine::Mixer::kGroups, 1.0f), std::out_of_range);
    EXPECT_THROW(h.engine().mixer().groupVolume(-1), std::out_of_range);
}

// Without a listener nothing is mixed, but every source keeps the place and the end it would have had.
TEST(Mixer, WithoutAListenerSourcesAdvanceExactlyAsWhenHeard) {
    Harness heard, unheard;
    // This is the only difference between the two harnesses; the sources, clips and steps below
    // are the same for both.
    unheard.engine().mixer().keepRendered = false;
    std::vector<AudioSource*> sources;
    for (Harness* h : {&heard, &unheard}) {
        AudioSource& source = addSource(*h);
        // At this rate and pitch 1.3 the source moves 22050 * 1.3 / 44100 = 0.65 clip samples per
        // output sample, or 477.75 per frame. Positions that fall between samples bring out
        // rounding differences between the two ways of advancing.
        source.clip = AudioClip::create("tone", 1, 22050, std::vector<float>(22050, 0.5f));
        source.pitch = 1.3f;
        source.play();
        // The click lasts 800 / 8000 = 0.1 s, so it ends early in the run while the main clip goes
        // on.
        source.playOneShot(AudioClip::create("click", 1, 8000, std::vector<float>(800, 0.2f)));
        sources.push_back(&source);
    }
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        heard.step();
        unheard.step();
        EXPECT_EQ(sources[0]->isPlaying(), sources[1]->isPlaying());
        // The comparison is exact on purpose: even a rounding difference would let the two drift
        // apart over a long clip.
        EXPECT_EQ(sources[0]->time(), sources[1]->time());
        // Both sources are hidden at the same point, so the remaining frames compare hidden
        // sources as well. The comma keeps both calls under the one condition.
        if (frame == 20) sources[0]->gameObject().setActive(false), sources[1]->gameObject().setActive(false);
    }
    // The clip lasts 1 / 1.3 = 0.77 s, about 46 of the 60 frames.
    EXPECT_FALSE(sources[1]->isPlaying()) << "1 s of clip at pitch 1.3 has ended";
    EXPECT_FALSE(heard.engine().mixer().lastFrame().empty());
    EXPECT_TRUE(unheard.engine().mixer().lastFrame().empty());
    EXPECT_TRUE(unheard.mixed().empty());
}

TEST(Microphone, FillsTheClipUntilFullThenStops) {
    Harness h;
    auto& mic = h.engine().microphone();
    // One second at 8000 Hz makes a clip of 8000 samples, created at its full size before anything
    // is recorded.
    ClipPtr clip = mic.start("", false, 1, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 8000u);
    EXPECT_EQ(clip->frequency(), 8000);
    h.feedMicrophone(std::vector<float>(5000, 0.25f));
    h.step();
    EXPECT_TRUE(mic.isRecording(""));
    EXPECT_EQ(mic.position(), 5000u);
    // Only 3000 of these 5000 samples still fit. They fill the clip to index 7999, the rest is
    // dropped, and the recording ends by itself.
    h.feedMicrophone(std::vector<float>(5000, -0.5f));
    h.step();
    EXPECT_FALSE(mic.isRecording(""));
    // Indices 4999 and 5000 are the seam between the two feeds: a gap or an overlap there would
    // show in one of them.
    EXPECT_EQ(clip->data()[4999], 0.25f);
    EXPECT_EQ(clip->data()[5000], -0.5f);
    EXPECT_EQ(clip->data()[7999], -0.5f);
}

TEST(Microphone, ALoopingClipWrapsAndEndStopsIt) {
    Harness h;
    auto& mic = h.engine().microphone();
    ClipPtr clip = mic.start("", true, 1, 1000);
    h.feedMicrophone(std::vector<float>(1000, 0.1f));
    // The clip holds 1000 samples, so these 300 run past its end and overwrite its start. Both
    // feeds arrive in the same step, so a single poll has to handle the wrap.
    h.feedMicrophone(std::vector<float>(300, 0.9f));
    h.step();
    EXPECT_TRUE(mic.isRecording(""));
    EXPECT_EQ(mic.position(), 300u);
    // Index 299 is the last sample overwritten, and 300 the first still left from the earlier
    // pass.
    EXPECT_EQ(clip->data()[299], 0.9f);
    EXPECT_EQ(clip->data()[300], 0.1f);
    mic.end("");
    EXPECT_FALSE(mic.isRecording(""));
}

TEST(Microphone, WithoutADeviceThereIsNoClipAndALogLine) {
    Harness h;
    auto& mic = h.engine().microphone();
    // The cast is to a reference, so it throws std::bad_cast, failing the test, if the harness
    // uses another kind of device.
    dynamic_cast<engine::FedCaptureDevice&>(*mic.device()).available = false;
    EXPECT_EQ(mic.start("", false, 10, 44100), nullptr);
    EXPECT_FALSE(mic.isRecording(""));
    EXPECT_TRUE(h.engine().log().contains("No microphone"));
    // Having no device at all is a separate case from a device that reports itself unavailable,
    // and must end the same way.
    mic.setDevice(nullptr);
    EXPECT_EQ(mic.start("", false, 10, 44100), nullptr);
    h.step();  // polling without a device is harmless
}

// Writes a 16-bit stereo WAV file with libsndfile.
void writeWav(const std::filesystem::path& path, const std::vector<float>& interleaved, int channels, int rate) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // A fatal assertion leaves only this helper, not the test that called it. With a null handle
    // sf_strerror gives the reason for the failed open.
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // The function counts frames, not samples: 4410 interleaved stereo samples are 2205 frames.
    sf_writef_float(f, interleaved.data(), static_cast<sf_count_t>(interleaved.size()) / channels);
    sf_close(f);
}

TEST(ClipLoader, ReadsAFileAddressIntoAClipOnTheNextFrame) {
    Harness h;
    std::vector<float> samples;
    // This makes 2205 frames, a tenth of a second at 22050 Hz. A sine on the left and a constant
    // on the right make swapped channels show.
    for (int i = 0; i < 2205; ++i) {
        samples.push_back(0.5f * std::sin(static_cast<float>(i) * 0.05f));
        samples.push_back(-0.25f);
    }
    const auto path = h.dataFolder() / "a1.wav";
    writeWav(path, samples, 2, 22050);
    auto request = h.engine().clipLoader().load("file://" + path.string());
    // The request must be pending until a step has run, even for a small local file, so callers
    // can rely on the answer coming later.
    EXPECT_FALSE(request->isDone());
    h.step();
    ASSERT_TRUE(request->isDone());
    ClipPtr clip = request->clip();
    ASSERT_NE(clip, nullptr) << request->error();
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 2205u);
    float worst = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) worst = std::max(worst, std::abs(clip->data()[i] - samples[i]));
    // The allowance is two steps of a 16-bit sample, each 1/32768.
    EXPECT_LT(worst, 1.0f / 16384.0f);  // within 16-bit rounding
}

TEST(ClipLoader, AMissingFileOrAnotherSchemeIsAnErrorNotAClip) {
    Harness h;
    auto& loader = h.engine().clipLoader();
    auto missing = loader.load("file://" + (h.dataFolder() / "nothing.wav").string());
    auto garbage = h.dataFolder() / "garbage.wav";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the loader looks at it.
    std::ofstream(garbage) << "not a sound";
    auto broken = loader.load("file://" + garbage.string());
    auto web = loader.load("http://example.org/a.wav");
    h.step();
    for (const auto& r : {missing, broken, web}) {
        SCOPED_TRACE(r->url());
        EXPECT_TRUE(r->isDone());
        EXPECT_EQ(r->clip(), nullptr);
        EXPECT_FALSE(r->error().empty());
        EXPECT_TRUE(h.engine().log().contains("Loading " + r->url() + " failed"));
    }
}

// The most memory this process has held, in MiB (each test runs in a process of its own).
long peakMiB() {
    // On Linux ru_maxrss is in KiB, hence the division. It is a high-water mark that does not fall
    // when memory is freed, so even a short-lived buffer leaves a trace.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST(ClipLoader, ADamagedFileIsRefusedWithoutTrustingItsHeader) {
    Harness h;
    const long before = peakMiB();
    for (const auto& damaged : sound_files::damagedRecordings()) {
        SCOPED_TRACE(damaged.what);
        // The rounds share one path and each overwrites it, so a request has to be finished by the
        // step below before the next round begins.
        const auto file = h.dataFolder() / "a1.wav";
        sound_files::write(file, damaged.bytes);
        // The bound is in seconds. The table's recording of eleven seconds is refused only because
        // of it.
        auto request = h.engine().clipLoader().load("file://" + file.string(), 10.0);
        h.step();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->clip(), nullptr);
        EXPECT_NE(request->error().find(damaged.why), std::string::npos) << request->error();
        EXPECT_TRUE(h.engine().log().contains("Loading " + request->url() + " failed: " + request->error()));
        // The same bytes from memory (the fuzz target's way) give the same answer.
        std::string error;
        EXPECT_EQ(engine::ClipLoader::decode(damaged.bytes, "a1", 10.0, error), nullptr);
        EXPECT_EQ(error, request->error());
    }
    // A header announcing 2 GiB of samples made the loader take them before reading any.
    EXPECT_LT(peakMiB() - before, 64);
}

TEST(ClipLoader, AClipIsBoundedByItsCallersLengthAndByWhatTheFileHolds) {
    struct Case {
        const char* what;
        std::string bytes;
        double maxSeconds;
        size_t frames;  // 0: refused
    };
    const std::string pcm441 = sound_files::wav(1, 44100, 441);  // its format chunk at 12, its data at 36
    // The bound is inclusive: 441000 frames at 44100 Hz are exactly 10 s and pass, one more is
    // refused. In the spliced file, 24 bytes from offset 12 are the whole format chunk, 8 of
    // header and 16 of body. The odd-sized float data has 4 + 27 = 31 bytes, which at 4 bytes a
    // frame is 7 whole frames with 3 bytes left over.
    const Case cases[] = {
        {"ten seconds, the bound", sound_files::wav(1, 44100, 441000), 10.0, 441000},
        {"one frame more", sound_files::wav(1, 44100, 441001), 10.0, 0},
        {"a stereo second at 48 kHz", sound_files::wav(2, 48000, 48000), 1.0, 48000},
        // What other recorders write is read as well, as long as the samples are plain.
        {"float samples", sound_files::encoded(SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 44100, 44100), 10.0, 44100},
        {"double samples, one frame more", sound_files::encoded(SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 8000, 8001), 1.0,
         0},
        {"24-bit stereo, extensible", sound_files::encoded(SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 2, 48000, 4800), 1.0,
         4800},
        {"an odd-sized chunk before the format, a second format after it",
         sound_files::riffWave(sound_files::chunk("JUNK", "odd") + pcm441.substr(12, 24) +
                               sound_files::chunk("fmt ", sound_files::format(1, 2, 8000, 8)) + pcm441.substr(36)),
         10.0, 441},
        // libsndfile seeks past the pad byte of odd-sized data; refused that, it read the samples as
        // chunks, and a list of 4 GiB among them held it.
        {"odd-sized sound data that reads as a chunk",
         sound_files::riffWave(
             sound_files::chunk("fmt ", sound_files::format(3, 1, 8000, 32)) +
             sound_files::chunk("data", "LIST" + std::string("\xff\xff\xff\xff\xff\xff\xff\xff\xf7\xff\xff\xff\xff\xff"
                                                             "\xff\xff\xff\xff\xff\x66\x00\x63\x00\x61\x00\xff\x00",
                                                             27))),
         10.0, 7},
    };
    Harness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const ClipPtr clip = engine::ClipLoader::decode(c.bytes, "clip", c.maxSeconds, error);
        if (c.frames == 0) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_NE(error.find("longer than"), std::string::npos) << error;
            // A refused case has no clip to compare with, so the file half of the check is
            // skipped.
            continue;
        }
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->samples(), c.frames);
        const auto file = h.dataFolder() / "clip.wav";
        sound_files::write(file, c.bytes);
        const ClipPtr fromFile = h.engine().clipLoader().readFile(file.string(), nullptr, c.maxSeconds);
        ASSERT_NE(fromFile, nullptr);
        // Reading from disk and decoding from memory must agree sample for sample, not just in
        // length.
        EXPECT_EQ(fromFile->data(), clip->data());
    }
}

TEST(ClipLoader, FloatSamplesAreHeldToASoundsRange) {
    // One value in range, one above, one below, and two that are not finite.
    const float values[] = {0.5f, 2.0f, -3.0f, std::nanf(""), -INFINITY};
    std::string data;
    for (float v : values) {
        uint32_t bits = 0;
        // Copying the bytes is the defined way to get at a float's bit pattern; le then writes it
        // low byte first, as WAV wants.
        std::memcpy(&bits, &v, sizeof bits);
        data += sound_files::le(bits, 4);
    }
    const std::string file = sound_files::riffWave(sound_files::chunk("fmt ", sound_files::format(3, 1, 8000, 32)) +
                                                   sound_files::chunk("data", data));
    std::string error;
    const ClipPtr clip = engine::ClipLoader::decode(file, "clip", 1.0, error);
    ASSERT_NE(clip, nullptr) << error;
    // Finite values are clamped to the range -1 to 1, while NaN and infinity become silence, so
    // negative infinity gives 0 and not -1. A NaN left in would also fail this comparison, since
    // it equals nothing.
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, 1.0f, -1.0f, 0.0f, 0.0f}));
}

TEST(ClipLoader, APipeOrAFolderInTheFilesPlaceDoesNotHoldTheGame) {
    Harness h;
    const auto pipe = h.dataFolder() / "a1.wav";
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A loader that simply opened the path would never return from the step below.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto folder = h.dataFolder() / "a2.wav";
    std::filesystem::create_directory(folder);
    auto fromPipe = h.engine().clipLoader().load("file://" + pipe.string(), 10.0);
    auto fromFolder = h.engine().clipLoader().load("file://" + folder.string(), 10.0);
    h.step();
    for (const auto& r : {fromPipe, fromFolder}) {
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->clip(), nullptr);
        EXPECT_EQ(r->error(), "it is not a regular file");
    }
}

// A service whose poll throws.
class ThrowingDevice : public engine::FedCaptureDevice {
public:
    void read(std::vector<float>&) override { throw std::runtime_error("device unplugged"); }
};

TEST(Engine, AFailingServicePollEndsThatPollOnlyAndIsLoggedOnce) {
    Harness h;
    auto& mic = h.engine().microphone();
    // The recording starts on the working device, and the failing one is swapped in while it runs,
    // so that each later poll meets the exception.
    ASSERT_NE(mic.start("", false, 5, 44100), nullptr);
    mic.setDevice(std::make_unique<ThrowingDevice>());
    h.step(120);
    EXPECT_EQ(h.engine().log().count("The microphone failed this frame: device unplugged"), 1u);
    // The rest of the frame goes on: game time advances, and a recovery reports the count.
    EXPECT_GE(h.engine().time().frameCount(), 120u);
    // Ending the recording lets the next poll succeed, which counts as the recovery. Of the 120
    // failures the first was logged at once, so the report gives 119.
    mic.end("");
    h.step();
    EXPECT_TRUE(h.engine().log().contains("The microphone failed 119 more times the same way."));
}

TEST(AudioClip, ReadsAndWritesSampleDataFromAnOffset) {
    auto clip = std::make_shared<AudioClip>("c", 2, 1000, 4);  // 4 frames of 2 channels
    // The offset counts frames, not samples: frame 1 begins at index 2, so the values land at
    // indices 2 to 5 and index 0 stays zero.
    clip->setData({1, 2, 3, 4}, 1);
    std::vector<float> out(4);
    ASSERT_TRUE(clip->getData(out, 1));
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(clip->data()[0], 0.0f);
    EXPECT_EQ(clip->data()[2], 1.0f);
    // Four frames at 1000 Hz last 0.004 s; the channel count does not enter into it.
    EXPECT_FLOAT_EQ(clip->length(), 0.004f);
}

}  // namespace
