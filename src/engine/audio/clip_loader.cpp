// Audio files through libsndfile.
#include "engine/audio/clip_loader.h"

#include <sndfile.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<ClipRequest> ClipLoader::load(const std::string& url) {
    auto request = std::make_shared<ClipRequest>();
    request->url_ = url;
    pending_.push_back(request);
    return request;
}

ClipPtr ClipLoader::readFile(const std::string& path, std::string* error) {
    std::string why;
    ClipPtr clip = read(path, why);
    if (!clip) log_.write("Loading " + path + " failed: " + why);
    if (error) *error = why;
    return clip;
}

ClipPtr ClipLoader::read(const std::string& path, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = std::string("cannot read ") + path + ": " + sf_strerror(nullptr);
        return nullptr;
    }
    std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t got = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    samples.resize(static_cast<size_t>(got) * static_cast<size_t>(info.channels));
    return AudioClip::create(std::filesystem::path(path).stem().string(), info.channels, info.samplerate,
                             std::move(samples));
}

void ClipLoader::poll() {
    auto requests = std::move(pending_);
    pending_.clear();
    for (auto& r : requests) {
        constexpr std::string_view scheme = "file://";
        if (r->url_.rfind(scheme, 0) != 0) {
            r->error_ = "only file:// addresses are loaded: " + r->url_;
        } else {
            r->clip_ = read(r->url_.substr(scheme.size()), r->error_);
        }
        if (!r->clip_) log_.write("Loading " + r->url_ + " failed: " + r->error_);
        r->done_ = true;
    }
}

}  // namespace engine
