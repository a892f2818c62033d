// The WAV writer and the silence trimming.
#include "game/informator/save_audio.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/platform/safe_file.h"

namespace game {

namespace {

std::runtime_error fileError(const std::string& what, const std::string& path, int err) {
    return std::runtime_error("Cannot " + what + " " + path + ": " + std::strerror(err));
}

// Writes all of the bytes at the offset; a short write is retried, a failure throws.
void writeAllAt(int file, const uint8_t* bytes, size_t count, off_t offset, const std::string& path) {
    while (count > 0) {
        const ssize_t n = pwrite(file, bytes, count, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fileError("write", path, errno);
        }
        bytes += n;
        count -= static_cast<size_t>(n);
        offset += n;
    }
}

void put16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v & 0xFF);
    at[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

bool endsWithWavIgnoringCase(const std::string& name) {
    constexpr std::string_view ext = ".wav";
    if (name.size() < ext.size()) return false;
    return std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                      [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

}  // namespace

int16_t SaveAudio::toPcm16(float v) {
    // Scaled first and held after, in a form that lets the conversion loop vectorise; within
    // -1 ... 1 the product is never held, and a NaN survives both holds and is cleared.
    float scaled = std::max(v * 32767.0f, -32767.0f);
    scaled = std::min(scaled, 32767.0f);
    scaled = scaled == scaled ? scaled : 0.0f;
    return static_cast<int16_t>(static_cast<int32_t>(scaled));
}

bool SaveAudio::Save(engine::Engine& engine, std::string filename, const engine::AudioClip& clip) {
    if (!endsWithWavIgnoringCase(filename)) filename += ".wav";
    const std::filesystem::path fullPath = engine.dataFolder() / filename;
    const std::string filepath = fullPath.string();
    engine.log().detail(filepath);

    std::error_code ec;
    std::filesystem::create_directories(fullPath.parent_path(), ec);
    if (ec) throw std::runtime_error("Cannot create the folder for " + filepath + ": " + ec.message());

    // Built under a fresh name beside the target and renamed over it when complete: a failed save
    // never destroys the recording that was there, and a link planted in the folder is never written
    // through. The temporary file is removed when the save fails.
    engine::ReplacingFile file(fullPath);
    CreateEmpty(file.fd(), filepath);
    ConvertAndWrite(file.fd(), clip, filepath);
    WriteHeader(file.fd(), clip, filepath);
    file.commit();
    return true;
}

void SaveAudio::CreateEmpty(int file, const std::string& filepath) {
    const uint8_t room[HEADER_SIZE] = {};
    writeAllAt(file, room, sizeof room, 0, filepath);
}

void SaveAudio::ConvertAndWrite(int file, const engine::AudioClip& clip, const std::string& filepath) {
    const std::vector<float>& samples = clip.data();
    const size_t size = samples.size() * 2;
    // Every byte is written below, so the buffer is left uninitialised.
    const std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
    uint8_t* out = bytes.get();
    for (size_t i = 0; i < samples.size(); ++i) {
        const int16_t v = toPcm16(samples[i]);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out + 2 * i, &v, 2);
        } else {
            put16(out + 2 * i, static_cast<uint16_t>(v));
        }
    }
    writeAllAt(file, out, size, HEADER_SIZE, filepath);
}

void SaveAudio::WriteHeader(int file, const engine::AudioClip& clip, const std::string& filepath) {
    struct stat info {};
    if (fstat(file, &info) != 0) throw fileError("write", filepath, errno);
    const auto channels = static_cast<uint32_t>(clip.channels());
    const auto frequency = static_cast<uint32_t>(clip.frequency());
    const auto dataSize = static_cast<uint32_t>(clip.samples() * channels * 2);

    uint8_t header[HEADER_SIZE];
    std::memcpy(header + 0, "RIFF", 4);
    put32(header + 4, static_cast<uint32_t>(static_cast<uint64_t>(info.st_size) - 8));
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    put32(header + 16, 16);
    put16(header + 20, 1);
    put16(header + 22, static_cast<uint16_t>(channels));
    put32(header + 24, frequency);
    put32(header + 28, frequency * channels * 2);
    put16(header + 32, static_cast<uint16_t>(channels * 2));
    put16(header + 34, 16);
    std::memcpy(header + 36, "data", 4);
    put32(header + 40, dataSize);
    writeAllAt(file, header, sizeof header, 0, filepath);
}

engine::ClipPtr SaveAudio::TrimSilence(const engine::AudioClip& clip, float min) {
    std::vector<float> samples = clip.data();
    return TrimSilence(samples, min, clip.channels(), clip.frequency(), false, false);
}

engine::ClipPtr SaveAudio::TrimSilence(std::vector<float>& samples, float min, int channels, int hz) {
    return TrimSilence(samples, min, channels, hz, false, false);
}

engine::ClipPtr SaveAudio::TrimSilence(std::vector<float>& samples, float min, int channels, int hz, bool, bool) {
    const size_t width = static_cast<size_t>(std::max(1, channels));
    samples.resize(samples.size() - samples.size() % width);
    const auto loud = [min](float v) { return std::fabs(v) > min; };

    // From the start: drop the frames before the first frame with a loud value.
    const auto firstLoud = std::find_if(samples.begin(), samples.end(), loud);
    const size_t startFrame = static_cast<size_t>(firstLoud - samples.begin()) / width;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(startFrame * width));

    // From the end: scan back to frame 1 at the latest and cut from the last loud frame on,
    // that frame included; the first frame is never looked at, so it alone stays loud.
    size_t cutFrame = 0;
    for (size_t frame = samples.size() / width; frame-- > 1;) {
        const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(frame * width);
        if (std::any_of(begin, begin + static_cast<std::ptrdiff_t>(width), loud)) {
            cutFrame = frame;
            break;
        }
    }
    samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(cutFrame * width), samples.end());

    return engine::AudioClip::create("TempClip", static_cast<int>(width), hz, samples);
}

}  // namespace game
