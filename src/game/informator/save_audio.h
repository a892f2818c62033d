// Writes clips as 16-bit PCM WAV files in the data folder, and trims quiet ends off sample sequences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {
class Engine;
}

namespace game {

// Static operations only: every call is independent and the file is open only inside Save.
class SaveAudio {
public:
    SaveAudio() = delete;

    static constexpr int HEADER_SIZE = 44;

    // Writes the clip to the data folder as filename (".wav" appended unless it already ends
    // with it, in any letter case). The file is built beside the target and renamed over it
    // only when complete, so a failure keeps whatever was there. Returns true; a file-system
    // failure throws std::runtime_error naming the path.
    static bool Save(engine::Engine& engine, std::string filename, const engine::AudioClip& clip);

    // Cut the quiet values off both ends (a value is loud when its magnitude is greater than
    // min); the end is cut one step further than the start, so the last loud frame goes with
    // the quiet tail. Values are trimmed in whole sample frames of `channels` values; nothing
    // loud, or only the first remaining frame loud, gives an empty clip "TempClip".
    static engine::ClipPtr TrimSilence(const engine::AudioClip& clip, float min);
    static engine::ClipPtr TrimSilence(std::vector<float>& samples, float min, int channels, int hz);
    // samples is trimmed in place. The engine's clips are always in memory and non-spatial,
    // so _3D and stream are accepted and have no effect.
    static engine::ClipPtr TrimSilence(std::vector<float>& samples, float min, int channels, int hz, bool _3D,
                                       bool stream);

    // The 16-bit value stored for a sample: v x 32767 in single precision, truncated toward
    // zero; values beyond -1 ... 1 are held at the ends, and NaN is stored as 0.
    static int16_t toPcm16(float v);

private:
    // Each takes the open file descriptor of the file being built; the caller closes it.
    static void CreateEmpty(int file, const std::string& filepath);
    static void ConvertAndWrite(int file, const engine::AudioClip& clip, const std::string& filepath);
    static void WriteHeader(int file, const engine::AudioClip& clip, const std::string& filepath);
};

}  // namespace game
