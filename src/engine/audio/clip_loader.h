// Reads WAV files given as "file://" addresses into clips; requests are polled once a frame.
// The files come from outside (a player may put anything in their place), so a clip is bounded
// by the length its caller allows and by what the file really holds, never by what a header says.
#pragma once

#include <memory>
#include <string>
#include <string_view>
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
    double maxSeconds_ = 0.0;
    bool done_ = false;
    ClipPtr clip_;
    std::string error_;
};

class ClipLoader {
public:
    // The longest clip a caller gets unless it asks for a bound of its own.
    static constexpr double kDefaultMaxSeconds = 600.0;
    // Beyond these a file is not a sound the game could play.
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxFrequency = 384000;
    // Frames decoded at a time: memory follows what the file really holds.
    static constexpr long kChunkFrames = 16384;

    explicit ClipLoader(Log& log) : log_(log) {}

    // A file longer than maxSeconds is refused, not cut.
    std::shared_ptr<ClipRequest> load(const std::string& url, double maxSeconds = kDefaultMaxSeconds);
    // Finishes the requests made before this frame; a failure ends only its own request.
    void poll();
    // Reads a file into a clip at once (content and tests); nullptr with a log line on failure.
    ClipPtr readFile(const std::string& path, std::string* error = nullptr, double maxSeconds = kDefaultMaxSeconds);

    // Decodes a WAV file held in memory; nullptr with error saying why. Never throws. Other
    // containers and compressed samples are refused (see wav_container.h).
    static ClipPtr decode(std::string_view bytes, const std::string& name, double maxSeconds, std::string& error);

private:
    static ClipPtr read(const std::string& path, double maxSeconds, std::string& error);
    void finish(ClipRequest& request);

    Log& log_;
    std::vector<std::shared_ptr<ClipRequest>> pending_;
};

}  // namespace engine
