// Walking a sound file's RIFF/WAVE chunks to its samples, and the plain header a decoder is given instead.
#include "engine/audio/wav_container.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
// This tag only says that the real format sits further on in the chunk; readFormat replaces it
// with the tag found there before judging the format.
constexpr uint16_t kFormatExtensible = 0xFFFE;
// A file of real sound has a handful of chunks; walking more only costs time.
constexpr int kMaxChunks = 1000;
// WAVE_FORMAT_EXTENSIBLE names its sample format by a GUID: the format tag in its first two
// bytes, then these.
constexpr unsigned char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Each byte goes through unsigned char first, since a plain char may be signed and a byte above
// 0x7F would then spread its sign over the high bits. The bytes 0x44 0xAC give 0xAC44, which is
// 44100.
uint16_t le16(const char* p) {
    return static_cast<uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

uint32_t le32(const char* p) {
    return static_cast<uint32_t>(le16(p)) | static_cast<uint32_t>(le16(p + 2)) << 16;
}

// Appends the lowest `bytes` bytes of value, least significant first, the order le16 and le32 read
// back. Higher bits are dropped, so a two-byte field keeps just the low 16 bits.
void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// Expects the caller to have checked that size bytes from offset lie within the file. The fields
// of wav are set only after every check has passed, so a refusal leaves it as it was.
bool readFormat(const ByteSource& file, uint64_t offset, uint32_t size, const WavLimits& limits, WavContainer& wav,
                std::string& error) {
    if (size < 16) {
        error = "its format chunk is too short";
        return false;
    }
    char f[40]{};
    // At most 40 bytes are read however large the chunk claims to be. A shorter chunk leaves the
    // tail of f zero, and the fields past byte 16 are looked at only once size is known to be 40
    // or more.
    if (!file.readAt(offset, f, std::min<size_t>(size, sizeof f))) {
        error = "reading its format chunk failed";
        return false;
    }
    uint16_t format = le16(f);
    const int channels = le16(f + 2);
    const uint32_t frequency = le32(f + 4);
    const int bits = le16(f + 14);
    if (format == kFormatExtensible) {
        // The count at byte 16 covers the extension that starts at byte 18: 18 + 22 = 40, just
        // enough to hold the whole GUID at bytes 24 to 39.
        if (size < 40 || le16(f + 16) < 22) {
            error = "its extended format chunk is too short";
            return false;
        }
        if (std::memcmp(f + 26, kSubFormatTail, sizeof kSubFormatTail) != 0) {
            error = "its samples are in a format of their own, not plain PCM or float";
            return false;
        }
        // From here on the inner tag is treated like one written directly, so a compressed format
        // wrapped in the extensible form is still refused below.
        format = le16(f + 24);
    }
    if (format != kFormatPcm && format != kFormatFloat) {
        error = "its samples are compressed or coded (format " + std::to_string(format) + "), not plain PCM or float";
        return false;
    }
    const bool isFloat = format == kFormatFloat;
    const bool bitsFit = isFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsFit) {
        error = "its samples of " + std::to_string(bits) + " bits are not a size " +
                (isFloat ? "float samples have (32 or 64 bits)" : "plain PCM has (8, 16, 24 or 32 bits)");
        return false;
    }
    if (channels < 1 || channels > limits.maxChannels) {
        error =
            "it has " + std::to_string(channels) + " channels; a clip has 1 to " + std::to_string(limits.maxChannels);
        return false;
    }
    // Compared while unsigned: a rate of 0xFFFFFFFF is refused as too large here, where an earlier
    // cast to int could have made it negative. After this check the cast below fits.
    if (frequency < 1 || frequency > static_cast<uint32_t>(limits.maxFrequency)) {
        error = "its sample rate of " + std::to_string(frequency) + " Hz is not one a sound has";
        return false;
    }
    wav.channels = channels;
    wav.frequency = static_cast<int>(frequency);
    wav.bitsPerSample = bits;
    wav.isFloat = isFloat;
    return true;
}

}  // namespace

// Goes from chunk header to chunk header without reading the bodies, apart from the first format
// chunk, and stops at the first data chunk. The samples are not read; the caller gets their offset
// and size.
std::optional<WavContainer> WavContainer::read(const ByteSource& file, const WavLimits& limits, std::string& error) {
    char riff[12];
    if (file.size < sizeof riff || !file.readAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "it is not a WAV file, the only kind of sound file read here";
        return std::nullopt;
    }
    WavContainer wav;
    bool haveFormat = false;
    uint64_t position = sizeof riff;
    int chunk = 0;
    // Requiring eight bytes for the header also keeps body at or below file.size, so the
    // subtraction file.size - body further down cannot wrap round.
    for (; chunk < kMaxChunks && position + 8 <= file.size; ++chunk) {
        char head[8];
        if (!file.readAt(position, head, sizeof head)) {
            error = "reading it failed";
            return std::nullopt;
        }
        const bool isData = std::memcmp(head, "data", 4) == 0;
        const uint32_t size = le32(head + 4);
        const uint64_t body = position + 8;
        // The sizes are checked against what the file holds, never trusted.
        if (size > file.size - body) {
            error = (isData ? std::string("its sound data") : "a chunk at byte " + std::to_string(position)) +
                    " claims " + std::to_string(size) + " bytes where " + std::to_string(file.size - body) +
                    " follow: the file is cut short or damaged";
            return std::nullopt;
        }
        if (isData) {
            // Without a format nothing says how to split the bytes into samples, so the order of
            // the two chunks matters. An accepted result therefore has its format fields filled.
            if (!haveFormat) {
                error = "its sound data comes before its format chunk";
                return std::nullopt;
            }
            wav.dataOffset = body;
            wav.dataSize = size;
            return wav;
        }
        // A second format chunk is ignored, as decoders do.
        if (std::memcmp(head, "fmt ", 4) == 0 && !haveFormat) {
            if (!readFormat(file, body, size, limits, wav, error)) return std::nullopt;
            haveFormat = true;
        }
        // A chunk of 5 bytes at position 12 has its body at 20 and the next header at 26, not 25.
        // If the padding byte is missing at the end of the file, position lands past the end and
        // the loop simply stops.
        position = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (chunk == kMaxChunks) {
        error = "it has more than " + std::to_string(kMaxChunks) + " chunks before its sound data";
    } else {
        error = haveFormat ? "it has no sound data" : "it has no format chunk";
    }
    return std::nullopt;
}

// Writes the short 16-byte format chunk whatever form the file used, so an extensible file comes
// out with a plain PCM or float tag. The fields must come from a successful read(), as nothing is
// checked again here.
std::string WavContainer::plainHeader() const {
    // For 16-bit stereo this is 2 * (16 / 8) = 4 bytes per frame, which at 44100 Hz gives a byte
    // rate of 176400 in the header.
    const auto bytesPerFrame = static_cast<uint32_t>(channels * (bitsPerSample / 8));
    std::string h = "RIFF";
    put(h, 36u + dataSize, 4);  // as a writer gives it: the low 32 bits
    h += "WAVEfmt ";
    put(h, 16, 4);
    put(h, isFloat ? kFormatFloat : kFormatPcm, 2);
    put(h, static_cast<uint32_t>(channels), 2);
    put(h, static_cast<uint32_t>(frequency), 4);
    put(h, static_cast<uint32_t>(frequency) * bytesPerFrame, 4);
    put(h, bytesPerFrame, 2);
    put(h, static_cast<uint32_t>(bitsPerSample), 2);
    h += "data";
    put(h, dataSize, 4);
    return h;
}

}  // namespace engine
