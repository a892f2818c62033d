// Log lines, kept in memory for tests and written out for players reporting problems.
#include "engine/core/log.h"

#include <iostream>
#include <system_error>

namespace engine {

void Log::write(std::string_view line) {
    keep(line, echo_);
}

void Log::detail(std::string_view line) {
    keep(line, echo_ && verbose_);
}

void Log::keep(std::string_view line, bool toTerminal) {
    if (toTerminal) std::cerr << line << '\n';
    lines_.emplace_back(line);
    if (lines_.size() > kKeptLines) lines_.pop_front();
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
        fileBytes_ += line.size() + 1;
        rotateIfLarge();
    }
}

void Log::openFile(const std::filesystem::path& file) {
    file_.close();
    filePath_ = file;
    std::error_code ec;
    fileBytes_ = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    if (ec) fileBytes_ = 0;
    file_.open(file, std::ios::app);
    if (!file_) write("Cannot write the log file " + file.string() + "; logging to the terminal only.");
    rotateIfLarge();
}

void Log::rotateIfLarge() {
    if (fileBytes_ < kMaxFileBytes) return;
    file_.close();
    std::error_code ec;
    std::filesystem::rename(filePath_, filePath_.string() + ".old", ec);
    file_.open(filePath_, std::ios::trunc);
    fileBytes_ = 0;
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
