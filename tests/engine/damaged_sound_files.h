// Small sound files, sound and damaged, as a player's data folder may hold them in a recording's
// place: headers that claim a huge or an unknown length, other formats, files cut short.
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

// A 16-bit PCM WAV header with the given fields, then the payload.
inline std::string wavHeader(int channels, int rate, uint32_t dataSize, const std::string& payload) {
    std::string h;
    const auto put = [&h](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) h.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    h += "RIFF";
    put(static_cast<uint32_t>(36 + payload.size()), 4);
    h += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * static_cast<uint32_t>(channels) * 2u, 4);
    put(static_cast<uint32_t>(channels) * 2u, 2);
    put(16, 2);
    h += "data";
    put(dataSize, 4);
    return h + payload;
}

struct Damaged {
    const char* what;
    std::string bytes;
    const char* why;  // a fragment of the loader's error
};

// Files the game never writes, each refused by the loader with a recording's bound of 10 s.
inline std::vector<Damaged> damagedRecordings() {
    const std::string second = flac(1, 44100, 44100);
    return {
        {"a FLAC header announcing 2^29 frames", flacHeaderOnly(uint64_t{1} << 29), "longer than"},
        {"a FLAC header of unknown length", flacHeaderOnly(0), "cannot be decoded"},
        {"eleven seconds of unknown length", withFlacLength(flac(1, 44100, 11 * 44100), 0), "longer than"},
        {"eleven seconds of WAV", wav(1, 44100, 11 * 44100), "longer than"},
        {"a FLAC file cut short", second.substr(0, second.size() / 2), "cut short"},
        {"text", std::string(319, 'x'), "not a sound file"},
        {"a WAV header of 1000 channels", wavHeader(1000, 44100, 0x7FFFFFFF, std::string(275, '\0')), "channels"},
        {"a WAV header of 2 GHz", wavHeader(1, 2000000000, 0x7FFFFFFF, std::string(275, '\0')), "sample rate"},
        {"a WAV header and no samples", wavHeader(1, 44100, 0, ""), "holds no sound"},
        {"nothing", "", "not a sound file"},
    };
}

inline void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace sound_files
