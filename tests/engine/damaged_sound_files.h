// Small sound files, sound and damaged, as a player's data folder may hold them in a recording's
// place: headers that claim a huge or an unknown length, other formats and codecs, files cut short.
#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sound_files {

// A sine tone encoded by libsndfile (format e.g. SF_FORMAT_WAV | SF_FORMAT_PCM_16).
inline std::string encoded(int format, int channels, int rate, size_t frames) {
    char name[] = "/tmp/deepline-sound-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return {};
    close(fd);
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    std::string bytes;
    if (SNDFILE* f = sf_open(name, SFM_WRITE, &info)) {
        std::vector<float> samples(frames * static_cast<size_t>(channels));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.03f);
        sf_writef_float(f, samples.data(), static_cast<sf_count_t>(frames));
        sf_close(f);
        std::ifstream in(name, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(name);
    return bytes;
}

inline std::string wav(int channels, int rate, size_t frames) {
    return encoded(SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, rate, frames);
}
inline std::string flac(int channels, int rate, size_t frames) {
    return encoded(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, channels, rate, frames);
}

// A FLAC stream's total length lives in the low 36 bits of bytes 18 to 25 (STREAMINFO); 0 means unknown.
inline std::string withFlacLength(std::string flac, uint64_t frames) {
    if (flac.size() < 26) return flac;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | static_cast<uint8_t>(flac[18 + i]);
    v = (v & ~((uint64_t{1} << 36) - 1)) | (frames & ((uint64_t{1} << 36) - 1));
    for (int i = 7; i >= 0; --i, v >>= 8) flac[18 + i] = static_cast<char>(v & 0xFF);
    return flac;
}

// 319 bytes: a FLAC header that announces the frames and no audio after it.
inline std::string flacHeaderOnly(uint64_t frames) {
    std::string f = flac(1, 44100, 4096);
    f.resize(42);                    // "fLaC", the block header, STREAMINFO
    f[4] = static_cast<char>(0x80);  // the last metadata block
    f = withFlacLength(f, frames);
    f.resize(319, '\0');
    return f;
}

// Little-endian bytes of a number.
inline std::string le(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    return out;
}

// A RIFF chunk: its id, the size it claims, the body and the pad byte of an odd length.
inline std::string chunk(const char* id, const std::string& body, uint32_t claimed) {
    return std::string(id, 4) + le(claimed, 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
inline std::string chunk(const char* id, const std::string& body) {
    return chunk(id, body, static_cast<uint32_t>(body.size()));
}

inline std::string riffWave(const std::string& chunks) {
    return "RIFF" + le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// The body of a format chunk (format 1 is PCM, 3 float).
inline std::string format(int tag, int channels, int rate, int bits) {
    const auto frame = static_cast<uint32_t>(channels) * static_cast<uint32_t>(bits / 8);
    return le(static_cast<uint32_t>(tag), 2) + le(static_cast<uint32_t>(channels), 2) +
           le(static_cast<uint32_t>(rate), 4) + le(static_cast<uint32_t>(rate) * frame, 4) + le(frame, 2) +
           le(static_cast<uint32_t>(bits), 2);
}

// A WAVE_FORMAT_EXTENSIBLE format chunk's body whose sub-format GUID begins with subFormat.
inline std::string extensibleFormat(int subFormat, int channels, int rate, int bits) {
    return format(0xFFFE, channels, rate, bits) + le(22, 2) + le(static_cast<uint32_t>(bits), 2) + le(0, 4) +
           le(static_cast<uint32_t>(subFormat), 2) + std::string("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);
}

// A 16-bit PCM WAV header with the given fields, then the payload.
inline std::string wavHeader(int channels, int rate, uint32_t dataSize, const std::string& payload) {
    return riffWave(chunk("fmt ", format(1, channels, rate, 16)) + "data" + le(dataSize, 4) + payload);
}

// A 312-byte FLAC stream found by fuzzing: decoding its frame took gigabytes.
inline std::string flacFrameOfGigabytes() {
    return std::string(
        "\x66\x4c\x61\x43\x00\x00\x00\x22\x10\x00\x10\x00\x00\x00\x84\x00\x00\x84\x0a\xc4\x40\xf0\x00\x00"
        "\x01\x00\xa2\x34\x98\x85\xa1\x2e\xa2\x7b\xae\x61\xfb\xaf\x47\x66\x2d\xf9\x84\x00\x00\x28\x20\x00"
        "\x00\x00\x72\x65\x66\x65\x72\x65\x6e\x63\x65\x20\x6c\x69\x62\x46\x4c\x41\x43\x2a\x31\x2e\x00\x04"
        "\x00\x10\x00\x64\x61\x74\x61\x80\x00\x00\x00\x00\x00\x64\x06\xb7\x0c\xea\x12\xec\x01\xdc\x05\x00"
        "\x24\x3b\x29\xe9\x2d\x22\x34\xda\x35\x09\x39\xa6\x3b\xaa\x3d\x11\x3f\xd6\x3f\xf9\x3f\x77\x3f\x53"
        "\x3e\x90\x3c\x31\x3a\x3e\x37\xbe\x33\xb9\x2f\x3a\x2b\x4d\x26\xfe\x20\x5a\x1b\x70\x15\x50\x0f\x08"
        "\x09\xa9\x02\x44\xfc\xe8\xf5\xa5\xef\x8d\xe9\xae\xe3\x17\xde\xd8\xd8\xfc\xd3\x91\xcf\xa2\xcb\x39"
        "\xc8\x5e\xc5\x19\xc3\x71\xc1\x68\xc0\x02\xc0\x3f\xc0\x20\xc1\xa1\xc2\xc0\xc4\x76\xc7\xbd\xca\x8b"
        "\xce\xd9\xd2\x9a\xd7\xc2\xdc\x44\xe2\x34\x2e\x32\x20\x32\x30\x32\x32\x31\x30\x32\x32\x00\x00\x00"
        "\x00\xff\xf8\x89\x08\x00\x13\x18\x00\x00\x06\x64\x0c\xb7\x12\xea\x08\xbb\x76\xad\x49\x51\xa9\x94"
        "\x49\x0d\x73\x69\x93\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x48\x51\x0a\x21\x30\x26\x28\x89\x8b\x2e\x4d\x7c\xa1\x29\x29"
        "\x36\xc4\xe4\x91\xa4\xf4\x56\x98\x98\xa2\xca\xb2\xbc\xbd\xf5\x5f\x3e\x29\x0e\x62\xa6\x56\x7a\xb9",
        312);
}

struct Damaged {
    const char* what;
    std::string bytes;
    const char* why;  // a fragment of the loader's error
};

// Files the game never writes, each refused by the loader with a recording's bound of 10 s.
inline std::vector<Damaged> damagedRecordings() {
    const std::string second = wav(1, 44100, 44100);
    const std::string pcm = chunk("fmt ", format(1, 1, 44100, 16));
    return {
        // Other containers never reach a decoder: some size their buffers from what a header says.
        {"a FLAC header announcing 2^29 frames", flacHeaderOnly(uint64_t{1} << 29), "not a WAV file"},
        {"a FLAC header of unknown length", flacHeaderOnly(0), "not a WAV file"},
        {"a FLAC frame that took gigabytes to decode", flacFrameOfGigabytes(), "not a WAV file"},
        {"Ogg Vorbis", encoded(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 4410), "not a WAV file"},
        {"AIFF", encoded(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 44100, 4410), "not a WAV file"},
        {"a WAV of IMA ADPCM", encoded(SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 44100, 4410), "compressed or coded"},
        {"a WAV of mu-law", encoded(SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 44100, 4410), "compressed or coded"},
        {"an extensible WAV of an unknown sub-format",
         riffWave(chunk("fmt ", extensibleFormat(1, 1, 44100, 16)).replace(8 + 24 + 2, 1, "\x01") +
                  chunk("data", std::string(882, '\0'))),
         "format of their own"},
        {"12-bit samples", riffWave(chunk("fmt ", format(1, 1, 44100, 12)) + chunk("data", std::string(882, '\0'))),
         "not a size"},
        {"eleven seconds of WAV", wav(1, 44100, 11 * 44100), "longer than"},
        {"a WAV file cut short", second.substr(0, second.size() / 2), "cut short"},
        {"a chunk claiming more than the file holds",
         riffWave(chunk("LIST", std::string(10, 'x'), 0x7FFFFFF0) + pcm + chunk("data", std::string(882, '\0'))),
         "claims"},
        {"the sound data before the format", riffWave(chunk("data", std::string(882, '\0')) + pcm),
         "before its format"},
        {"no sound data", riffWave(pcm + chunk("LIST", "INFO")), "no sound data"},
        {"text", std::string(319, 'x'), "not a WAV file"},
        {"44 zero bytes, a save that had no recording", std::string(44, '\0'), "not a WAV file"},
        {"a WAV header of 1000 channels", wavHeader(1000, 44100, 0x7FFFFFFF, std::string(275, '\0')), "channels"},
        {"a WAV header of 2 GHz", wavHeader(1, 2000000000, 0x7FFFFFFF, std::string(275, '\0')), "sample rate"},
        {"a WAV header and no samples", wavHeader(1, 44100, 0, ""), "holds no sound"},
        {"nothing", "", "not a WAV file"},
    };
}

inline void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace sound_files
