// The polls of the engine's services (microphone, file loads, scene loads, sound) run once a
// frame on data from outside; a failure there ends that poll only, never the process. A poll
// that fails the same way frame after frame is logged once, then with a count when it changes.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Log;

class ServicePoll {
public:
    explicit ServicePoll(std::string_view service) : service_(service) {}

    template <class F>
    void run(Log& log, F&& poll) noexcept {
        try {
            poll();
            succeeded(log);
        } catch (const std::exception& e) {
            failed(log, e.what());
        } catch (...) {
            failed(log, "unknown error");
        }
    }

private:
    void succeeded(Log& log) noexcept;
    void failed(Log& log, std::string_view message) noexcept;
    void reportRepeats(Log& log) noexcept;

    std::string service_;
    std::string lastError_;
    size_t repeats_ = 0;
};

}  // namespace engine
