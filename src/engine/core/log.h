// The diagnostic log: plain text lines to stderr and to a size-bounded file; lines kept for diagnosis
// go to the file only, unless the log is verbose.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    static constexpr size_t kMaxFileBytes = 1 << 20;
    static constexpr size_t kKeptLines = 4096;
    // A longer line is cut, saying how much was left out.
    static constexpr size_t kMaxLineBytes = 2048;

    // A line the player may need (a problem, what to do about it): on the terminal and in the file.
    void write(std::string_view line);
    // A line kept for diagnosis: in the file and in lines(), on the terminal only when verbose.
    void detail(std::string_view line);
    // Also write to this file; it is moved to "<name>.old" when it grows past kMaxFileBytes.
    // A link in the file's place is not followed.
    void openFile(const std::filesystem::path& file);
    // Whether lines reach the terminal at all.
    void setEcho(bool echo) { echo_ = echo; }
    // Whether the detail lines reach the terminal too (when echo is on).
    void setVerbose(bool verbose) { verbose_ = verbose; }

    // The most recent lines, oldest first.
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    void keep(std::string_view line, bool toTerminal);
    void rotateIfLarge();
    void openAppending();
    void closeFile();

    bool echo_ = true;
    bool verbose_ = false;
    std::deque<std::string> lines_;
    std::filesystem::path filePath_;
    int fd_ = -1;
    size_t fileBytes_ = 0;
};

}  // namespace engine
