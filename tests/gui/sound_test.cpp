// Sound reaches SDL's disk audio driver, and its capture file reaches the microphone clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/platform/temp_folder.h"
#include "window_fixture.h"

namespace gui {
namespace {

// Takes the file as raw floats in the machine's own byte order. The integer division drops a last
// partial float, and a file that can't be opened gives an empty vector, so the caller's size check
// fails instead of the read.
std::vector<float> readFloats(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

// The phase starts at zero and advances one step per sample at 44100 Hz. At 440 Hz a cycle is
// about 100 samples, dense enough for the largest sample to come very close to the amplitude.
std::vector<float> tone(size_t samples, float amplitude, float hz) {
    std::vector<float> v(samples);
    for (size_t i = 0; i < samples; ++i)
        v[i] = amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / 44100.0f);
    return v;
}

// The disk driver writes to and reads from files in the test's own folder.
struct DiskDriverFolder : engine::TempFolder {
    // SDL reads these variables when it opens audio, so this object must be declared before the
    // WindowRun. The last argument of 1 replaces values an earlier test left in the same process.
    DiskDriverFolder() : TempFolder("deepline-disk") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (path() / "out.raw").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", (path() / "in.raw").c_str(), 1);
    }
};

TEST(WindowSound, APlayingClipReachesTheDeviceAtTheSourcesVolume) {
    const DiskDriverFolder disk;
    {
        // The window lives in its own block so that it is destroyed, and its audio device with it,
        // before out.raw is read.
        WindowRun run;
        ASSERT_TRUE(run.backend().audioOpen());
        run.build("sound", [](engine::Scene& scene) {
            auto& source = scene.createObject("Speaker").addComponent<engine::AudioSource>();
            source.clip = engine::AudioClip::create("tone", 1, 44100, tone(44100, 0.8f, 440.0f));
            source.volume = 0.5f;
            source.play();
        });
        run.step(20);
        run.backend().drainAudio(3.0f);
    }
    const std::vector<float> out = readFloats(disk.path() / "out.raw");
    ASSERT_GT(out.size(), 44100u / 4) << "a quarter second of stereo at least";
    float peakLeft = 0, peakRight = 0;
    size_t sounding = 0;
    // Samples are interleaved left, right. The i + 1 bound keeps an odd last float from being read
    // as half a pair.
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        peakLeft = std::max(peakLeft, std::abs(out[i]));
        peakRight = std::max(peakRight, std::abs(out[i + 1]));
        // Adds one for each stereo pair whose left sample is clearly above silence, so quiet
        // stretches around the tone don't count.
        sounding += std::abs(out[i]) > 0.05f;
    }
    // The clip's 0.8 times the source's 0.5 gives 0.4, and the mono clip must reach both sides at
    // that level.
    EXPECT_NEAR(peakLeft, 0.4f, 0.01f);
    EXPECT_NEAR(peakRight, 0.4f, 0.01f);
    // At least 5512 sounding pairs, an eighth of a second, so a short click can't pass on its peak
    // alone.
    EXPECT_GT(sounding, 44100u / 8);
}

TEST(WindowSound, TheCaptureInputBecomesTheMicrophoneClip) {
    const DiskDriverFolder disk;
    const std::vector<float> spoken = tone(22050, 0.5f, 1000.0f);
    {
        // Leaving this block closes the stream and flushes the samples before recording starts.
        std::ofstream in(disk.path() / "in.raw", std::ios::binary);
        in.write(reinterpret_cast<const char*>(spoken.data()),
                 static_cast<std::streamsize>(spoken.size() * sizeof(float)));
    }
    WindowRun run;
    run.build("mic", [](engine::Scene&) {});
    auto& mic = run.engine().microphone();
    // The rate matches the one tone() uses, so the capture can be compared sample for sample.
    engine::ClipPtr clip = mic.start("", false, 1, 44100);
    ASSERT_NE(clip, nullptr);
    // Capture runs in real time: give it the half second it needs.
    const Uint64 until = SDL_GetTicks64() + 5000;
    // The fixed frame time doesn't follow the clock, so the delay lets real time pass between
    // frames. The loop also ends after five seconds, and the check after it tells that timeout
    // from a full capture.
    while (mic.position() < spoken.size() && SDL_GetTicks64() < until) {
        run.step(1);
        SDL_Delay(10);
    }
    ASSERT_GE(mic.position(), spoken.size());
    for (size_t i = 0; i < spoken.size(); ++i) ASSERT_FLOAT_EQ(clip->data()[i], spoken[i]) << "sample " << i;
    mic.end("");
}

TEST(WindowSound, WithoutADeviceTheGameRunsSilentAndSaysSoOnceWithNoMicrophone) {
    // Must come before the WindowRun, whose constructor creates the backend.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WindowRun run;
    run.build("quiet", [](engine::Scene& scene) {
        auto& source = scene.createObject("Speaker").addComponent<engine::AudioSource>();
        source.clip = engine::AudioClip::create("tone", 1, 44100, tone(4410, 0.8f, 440.0f));
        source.play();
    });
    run.step(5);
    // Exactly one message after five frames with a source told to play: it must not repeat per
    // frame.
    EXPECT_EQ(run.engine().log().count("the game runs silent"), 1u);
    // Nor is there a microphone: no clip rather than a clip of silence.
    EXPECT_EQ(run.engine().microphone().start("", false, 1, 44100), nullptr);
    EXPECT_FALSE(run.engine().microphone().isRecording(""));
}

}  // namespace
}  // namespace gui
