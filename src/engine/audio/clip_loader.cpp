// Recordings as WAV files: the container checked here, the samples decoded by libsndfile in bounded chunks.
#include "engine/audio/clip_loader.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>

#include "engine/audio/wav_container.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// What the decoder is given: a plain header and the data chunk's bytes, read from the file as
// asked for. The file's other chunks never reach it.
struct PlainWavFile {
    std::string header;
    const ByteSource* file = nullptr;
    uint64_t dataOffset = 0;
    uint64_t dataSize = 0;
    sf_count_t position = 0;

    sf_count_t size() const { return static_cast<sf_count_t>(header.size() + dataSize); }
};

sf_count_t plainLength(void* user) {
    return static_cast<PlainWavFile*>(user)->size();
}

sf_count_t plainSeek(sf_count_t offset, int whence, void* user) {
    auto& f = *static_cast<PlainWavFile*>(user);
    const sf_count_t size = f.size();
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = f.position;
    if (whence == SEEK_END) base = size;
    // As in a real file, seeking past the end is allowed (libsndfile skips a pad byte there) and
    // reads nothing; seeking before the start is an error.
    if (offset < -base || offset > std::numeric_limits<sf_count_t>::max() - base) return -1;
    f.position = base + offset;
    return f.position;
}

sf_count_t plainRead(void* out, sf_count_t count, void* user) {
    auto& f = *static_cast<PlainWavFile*>(user);
    auto* to = static_cast<char*>(out);
    if (f.position >= f.size()) return 0;
    const sf_count_t end = f.position + std::clamp<sf_count_t>(count, 0, f.size() - f.position);
    const auto headerSize = static_cast<sf_count_t>(f.header.size());
    if (f.position < headerSize && f.position < end) {
        const sf_count_t n = std::min(end, headerSize) - f.position;
        std::memcpy(to, f.header.data() + f.position, static_cast<size_t>(n));
        to += n;
        f.position += n;
    }
    if (f.position < end) {
        const auto n = static_cast<size_t>(end - f.position);
        // A file that shrank meanwhile reads as one cut short.
        if (!f.file->readAt(f.dataOffset + static_cast<uint64_t>(f.position - headerSize), to, n)) {
            return to - static_cast<char*>(out);
        }
        f.position = end;
        to += n;
    }
    return to - static_cast<char*>(out);
}

sf_count_t plainWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t plainTell(void* user) {
    return static_cast<PlainWavFile*>(user)->position;
}

// Closes the file whichever way the decoding ends.
struct SndFileCloser {
    SNDFILE* file;
    ~SndFileCloser() { sf_close(file); }
};

std::string seconds(double s) {
    char out[32];
    std::snprintf(out, sizeof out, "%.1f s", s);
    return out;
}

// The frames of an open file, read chunk by chunk: the header's length is only a claim.
ClipPtr decodeOpened(SNDFILE* file, const SF_INFO& info, const std::string& name, double maxSeconds,
                     std::string& error) {
    SndFileCloser closer{file};
    const double allowed = std::isfinite(maxSeconds) ? std::clamp(maxSeconds, 0.0, 1.0e6) : 0.0;
    const auto maxFrames = static_cast<sf_count_t>(std::floor(allowed * info.samplerate));
    // SF_COUNT_MAX (and a negative count) means the header does not say.
    const bool lengthKnown = info.frames >= 0 && info.frames != SF_COUNT_MAX;
    if (lengthKnown && info.frames > maxFrames) {
        error = "its header says it lasts " + seconds(static_cast<double>(info.frames) / info.samplerate) +
                ", longer than the " + seconds(allowed) + " a clip may last here";
        return nullptr;
    }

    const auto channels = static_cast<size_t>(info.channels);
    std::vector<float> samples;
    sf_count_t got = 0;
    // One frame past the bound tells a file of unknown length that is too long.
    while (got <= maxFrames) {
        const sf_count_t want = std::min<sf_count_t>(ClipLoader::kChunkFrames, maxFrames + 1 - got);
        samples.resize(static_cast<size_t>(got + want) * channels);
        const sf_count_t n = sf_readf_float(file, samples.data() + static_cast<size_t>(got) * channels, want);
        if (n <= 0) break;
        got += n;
    }
    samples.resize(static_cast<size_t>(got) * channels);
    // Float samples may hold anything: what is not a number is silence, the rest stays in -1 to 1.
    for (float& v : samples) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        error = std::string("it cannot be decoded: ") + sf_strerror(file);
        return nullptr;
    }
    if (got > maxFrames) {
        error = "it lasts longer than the " + seconds(allowed) + " a clip may last here";
        return nullptr;
    }
    if (got == 0) {
        error = "it holds no sound";
        return nullptr;
    }
    if (lengthKnown && got < info.frames) {
        error = "it ends after " + std::to_string(got) + " of the " + std::to_string(info.frames) +
                " frames its header announces: the file is cut short or damaged";
        return nullptr;
    }
    return AudioClip::create(name, info.channels, info.samplerate, std::move(samples));
}

// Closes a file descriptor whichever way the reading ends.
struct FdCloser {
    int fd;
    ~FdCloser() { close(fd); }
};

// The container is checked first; the decoder sees only a plain header and the sound data.
ClipPtr decodeWav(const ByteSource& file, const std::string& name, double maxSeconds, std::string& error) {
    const auto wav = WavContainer::read(file, {ClipLoader::kMaxChannels, ClipLoader::kMaxFrequency}, error);
    if (!wav) return nullptr;
    PlainWavFile plain{wav->plainHeader(), &file, wav->dataOffset, wav->dataSize};
    SF_VIRTUAL_IO io{plainLength, plainSeek, plainRead, plainWrite, plainTell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &plain);
    if (!sound) {
        error = std::string("it cannot be decoded: ") + sf_strerror(nullptr);
        return nullptr;
    }
    return decodeOpened(sound, info, name, maxSeconds, error);
}

// Runs a decoding step so that no failure, not even running out of memory, leaves it.
template <class F>
ClipPtr contained(std::string& error, F&& f) noexcept {
    try {
        return f();
    } catch (const std::exception& e) {
        error = std::string("reading it failed: ") + e.what();
    } catch (...) {
        error = "reading it failed";
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<ClipRequest> ClipLoader::load(const std::string& url, double maxSeconds) {
    auto request = std::make_shared<ClipRequest>();
    request->url_ = url;
    request->maxSeconds_ = maxSeconds;
    pending_.push_back(request);
    return request;
}

ClipPtr ClipLoader::readFile(const std::string& path, std::string* error, double maxSeconds) {
    std::string why;
    ClipPtr clip = read(path, maxSeconds, why);
    if (!clip) log_.write("Loading " + path + " failed: " + why);
    if (error) *error = why;
    return clip;
}

ClipPtr ClipLoader::decode(std::string_view bytes, const std::string& name, double maxSeconds, std::string& error) {
    return contained(error, [&]() -> ClipPtr {
        const ByteSource memory{bytes.size(), [bytes](uint64_t offset, char* out, size_t n) {
                                    if (offset > bytes.size() || n > bytes.size() - offset) return false;
                                    std::memcpy(out, bytes.data() + offset, n);
                                    return true;
                                }};
        return decodeWav(memory, name, maxSeconds, error);
    });
}

ClipPtr ClipLoader::read(const std::string& path, double maxSeconds, std::string& error) {
    return contained(error, [&]() -> ClipPtr {
        // Without blocking: a pipe in the file's place must not hold the game.
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error = "cannot open it: " + std::string(std::strerror(errno));
            return nullptr;
        }
        const FdCloser closer{fd};
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            error = "it is not a regular file";
            return nullptr;
        }
        const ByteSource file{static_cast<uint64_t>(st.st_size), [fd](uint64_t offset, char* out, size_t n) {
                                  while (n > 0) {
                                      const ssize_t got = pread(fd, out, n, static_cast<off_t>(offset));
                                      if (got < 0 && errno == EINTR) continue;
                                      if (got <= 0) return false;
                                      out += got;
                                      offset += static_cast<uint64_t>(got);
                                      n -= static_cast<size_t>(got);
                                  }
                                  return true;
                              }};
        return decodeWav(file, std::filesystem::path(path).stem().string(), maxSeconds, error);
    });
}

void ClipLoader::finish(ClipRequest& r) {
    constexpr std::string_view scheme = "file://";
    if (r.url_.rfind(scheme, 0) != 0) {
        r.error_ = "only file:// addresses are loaded";
    } else {
        r.clip_ = read(r.url_.substr(scheme.size()), r.maxSeconds_, r.error_);
    }
}

void ClipLoader::poll() {
    auto requests = std::move(pending_);
    pending_.clear();
    for (auto& r : requests) {
        try {
            finish(*r);
        } catch (...) {
            r->clip_ = nullptr;
            if (r->error_.empty()) r->error_ = "reading it failed";
        }
        if (!r->clip_) log_.write("Loading " + r->url_ + " failed: " + r->error_);
        r->done_ = true;
    }
}

}  // namespace engine
