// The diagnostic log: plain text lines to stderr and to a size-bounded file.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static constexpr size_t kMaxFileBytes = 1 << 20;
    static constexpr size_t kKeptLines = 4096;

    void write(std::string_view line);
    // Also write to this file; it is moved to "<name>.old" when it grows past kMaxFileBytes.
    void openFile(const std::filesystem::path& file);
    void setEcho(bool echo) { echo_ = echo; }

    // The most recent lines, oldest first.
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    void rotateIfLarge();

    bool echo_ = true;
    std::deque<std::string> lines_;
    std::filesystem::path filePath_;
    std::ofstream file_;
    size_t fileBytes_ = 0;
};

}  // namespace engine
