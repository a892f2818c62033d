// Log lines, kept in memory for tests and written out for players reporting problems.
#include "engine/core/log.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "engine/core/log_text.h"
#include "engine/platform/safe_file.h"

namespace engine {

// Sends each line to up to three places: stderr, a bounded list in memory and, once openFile has
// succeeded, a file. write and detail differ only in the terminal flag they pass to keep, which
// does the work and then checks the file's size. Rotation closes the file, renames it and opens a
// new one through the same openAppending that openFile uses. A negative fd_ means no file, and the
// other two outputs carry on.
Log::~Log() {
    closeFile();
}

void Log::write(std::string_view line) {
    keep(line, echo_);
}

void Log::detail(std::string_view line) {
    keep(line, echo_ && verbose_);
}

void Log::keep(std::string_view raw, bool toTerminal) {
    // Whatever a line quotes, it reaches the terminal and the file as one bounded line of plain text.
    const std::string line = safeLogLine(raw, kMaxLineBytes);
    if (toTerminal) std::cerr << line << '\n';
    lines_.emplace_back(line);
    if (lines_.size() > kKeptLines) lines_.pop_front();
    if (fd_ >= 0) {
        std::string bytes(line);
        bytes += '\n';
        std::string_view rest = bytes;
        while (!rest.empty()) {
            const ssize_t n = ::write(fd_, rest.data(), rest.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            rest.remove_prefix(static_cast<size_t>(n));
        }
        fileBytes_ += bytes.size();
        rotateIfLarge();
    }
}

void Log::openFile(const std::filesystem::path& file) {
    closeFile();
    filePath_ = file;
    openAppending();
    rotateIfLarge();
}

void Log::openAppending() {
    std::string problem;
    fd_ = openForAppend(filePath_, problem);
    if (fd_ < 0) {
        fileBytes_ = 0;
        write("Cannot write the log file " + filePath_.string() + " (" + problem + "); logging to the terminal only.");
        return;
    }
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    fileBytes_ = end > 0 ? static_cast<size_t>(end) : 0;
}

void Log::closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Log::rotateIfLarge() {
    if (fileBytes_ < kMaxFileBytes) return;
    closeFile();
    // The rename replaces a file or a link named "<name>.old" itself and never writes through it; what
    // no file may replace stops the log file rather than letting it grow without end.
    const std::filesystem::path old = filePath_.string() + ".old";
    if (const std::string why = whyNotReplaceable(old); !why.empty()) {
        fileBytes_ = 0;
        write("The log file " + filePath_.string() + " is full and cannot be moved to " + old.string() + " (" + why +
              "); logging to the terminal only.");
        return;
    }
    std::error_code ec;
    std::filesystem::rename(filePath_, old, ec);
    openAppending();
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

size_t Log::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
