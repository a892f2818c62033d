// Audio files through libsndfile, decoded in bounded chunks.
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

#include "engine/core/log.h"

namespace engine {

namespace {

// A file held in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto& f = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f.bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = f.position;
    if (whence == SEEK_END) base = size;
    // Seeking outside the file is an error for libsndfile, as it is for a real file's read.
    if (offset < -base || offset > size - base) return -1;
    f.position = base + offset;
    return f.position;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
    auto& f = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f.bytes.size());
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - f.position);
    if (n > 0) std::memcpy(out, f.bytes.data() + f.position, static_cast<size_t>(n));
    f.position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t memoryTell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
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
    if (info.channels < 1 || info.channels > ClipLoader::kMaxChannels) {
        error = "it has " + std::to_string(info.channels) + " channels; a clip has 1 to " +
                std::to_string(ClipLoader::kMaxChannels);
        return nullptr;
    }
    if (info.samplerate < 1 || info.samplerate > ClipLoader::kMaxFrequency) {
        error = "its sample rate of " + std::to_string(info.samplerate) + " Hz is not one a sound has";
        return nullptr;
    }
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
        MemoryFile memory{bytes};
        SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
        SF_INFO info{};
        SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
        if (!file) {
            error = std::string("it is not a sound file: ") + sf_strerror(nullptr);
            return nullptr;
        }
        return decodeOpened(file, info, name, maxSeconds, error);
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
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd);
            error = "it is not a regular file";
            return nullptr;
        }
        SF_INFO info{};
        SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
        if (!file) {
            error = std::string("it is not a sound file: ") + sf_strerror(nullptr);
            return nullptr;
        }
        return decodeOpened(file, info, std::filesystem::path(path).stem().string(), maxSeconds, error);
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
