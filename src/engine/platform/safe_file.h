// Writing files in the data folder so that a link planted there cannot send the bytes elsewhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A file built under a fresh, unpredictable name beside its target (created exclusively, never
// through a link) and renamed over the target when complete. The rename replaces whatever entry
// holds the target's name, a link included, and never writes through it; a failure before the
// commit keeps whatever was at the target. Failures throw std::runtime_error naming the path.
class ReplacingFile {
public:
    explicit ReplacingFile(std::filesystem::path target);
    // Without a commit the temporary file is removed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    int fd() const { return fd_; }
    const std::filesystem::path& temporaryPath() const { return temporary_; }
    const std::filesystem::path& target() const { return target_; }
    // Appends every byte at the file's current offset; a short write is retried.
    void write(std::string_view bytes);
    // Flushes the file to the disk, closes it and renames it over the target.
    void commit();

private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// The whole content of a file, replaced as ReplacingFile does.
void writeFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// Opens a file to append to, creating it when missing; a link in its place is refused (ELOOP).
// Returns the descriptor, or -1 with errno set.
int openForAppend(const std::filesystem::path& file);

// Renames from to to only if nothing holds the name to yet: nothing is ever replaced.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

// A folder of the game's own inside its data folder ("Translation", "screenshots"): created when
// missing. A link in its place is not followed out of the data folder, and a file is no folder:
// both are refused. Returns what is wrong, or the empty string when the folder can be written to.
std::string prepareOwnFolder(const std::filesystem::path& folder);

}  // namespace engine
