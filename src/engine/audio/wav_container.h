// The RIFF/WAVE container of a sound file, checked before any decoder sees the file. Only plain
// sample formats pass: integer PCM of 8 to 32 bits and float of 32 or 64 bits, also when written
// as WAVE_FORMAT_EXTENSIBLE. Any other container or codec is refused, so that no decoder that
// sizes its buffers from a header (compressed formats do) is reached from outside input.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// A file read at given offsets; readAt is false when fewer than n bytes could be read.
struct ByteSource {
    uint64_t size = 0;
    std::function<bool(uint64_t offset, char* out, size_t n)> readAt;
};

struct WavLimits {
    int maxChannels = 0;
    int maxFrequency = 0;
};

class WavContainer {
public:
    // Walks the chunks up to the sound data; nullopt with error saying why the file is refused.
    static std::optional<WavContainer> read(const ByteSource& file, const WavLimits& limits, std::string& error);

    // A plain 44-byte header for the same samples: a decoder is given this and the data chunk's
    // bytes, never the file's other chunks.
    std::string plainHeader() const;

    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    uint64_t dataOffset = 0;
    uint32_t dataSize = 0;
};

}  // namespace engine
