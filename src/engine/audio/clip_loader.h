// Reads audio files given as "file://" addresses into clips; requests are polled once a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Log;

class ClipRequest {
public:
    bool isDone() const { return done_; }
    // The clip once done, or nullptr with error() saying why.
    ClipPtr clip() const { return clip_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }

private:
    friend class ClipLoader;
    std::string url_;
    bool done_ = false;
    ClipPtr clip_;
    std::string error_;
};

class ClipLoader {
public:
    explicit ClipLoader(Log& log) : log_(log) {}

    std::shared_ptr<ClipRequest> load(const std::string& url);
    // Finishes the requests made before this frame.
    void poll();
    // Reads a file into a clip at once (content and tests); nullptr with a log line on failure.
    ClipPtr readFile(const std::string& path, std::string* error = nullptr);

private:
    ClipPtr read(const std::string& path, std::string& error);

    Log& log_;
    std::vector<std::shared_ptr<ClipRequest>> pending_;
};

}  // namespace engine
