// Logging of failed service polls.
#include "engine/core/service_poll.h"

#include "engine/core/log.h"

namespace engine {

// Turns poll outcomes into few log lines: a new message is written at once, while an identical one
// only raises a counter. The count is written when the message changes or a poll succeeds, so four
// equal failures give one line and later "3 more times". Success also forgets the message, so the
// same failure is logged afresh afterwards.
void ServicePoll::succeeded(Log& log) noexcept {
    reportRepeats(log);
    lastError_.clear();
}

void ServicePoll::failed(Log& log, std::string_view message) noexcept {
    try {
        // An empty message never counts as a repeat, since an empty lastError_ means that the last
        // poll succeeded.
        if (!lastError_.empty() && message == lastError_) {
            ++repeats_;
            return;
        }
        // The count belongs to the old message, so it must be written before lastError_ changes.
        reportRepeats(log);
        lastError_ = message;
        log.write("The " + service_ + " failed this frame: " + std::string(message) +
                  "; the game goes on and tries again next frame.");
    } catch (...) {
        // Out of memory while reporting: nothing more can be said.
    }
}

void ServicePoll::reportRepeats(Log& log) noexcept {
    if (repeats_ == 0) return;
    try {
        log.write("The " + service_ + " failed " + std::to_string(repeats_) + " more times the same way.");
    } catch (...) {
    }
    // Reset even when the write threw, so that an old count is not added to the next message.
    repeats_ = 0;
}

}  // namespace engine
