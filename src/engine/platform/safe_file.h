// Writing files in the data folder so that a link planted there cannot send the bytes elsewhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// A file built under a fresh, unpredictable name beside its target (created exclusively, never
// through a link) and renamed over the target when complete. The rename replaces a file or a link
// that holds the target's name, and never writes through the link; a folder, a named pipe, a device
// or a socket under the name is left as it is and refused. A failure before the commit keeps
// whatever was at the target. Failures throw std::runtime_error naming the path.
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
    // Flushes the file to the disk, closes it, renames it over the target and syncs the folder.
    void commit();

private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// The whole content of a file, replaced as ReplacingFile does.
void writeFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// Opens a file to append to, creating it when missing. A link in its place is refused, and so is
// anything that is not a regular file (a named pipe would hold the game until something reads it, a
// device would take the bytes). Returns the descriptor, or -1 with `problem` saying what is wrong.
int openForAppend(const std::filesystem::path& file, std::string& problem);

// What stands under a name, the name's own entry (a link is not followed): "a file", "a folder", "a
// symbolic link", "a named pipe (FIFO)", "a device", "a socket"; empty when nothing is there.
std::string entryKind(const std::filesystem::path& path);
// Empty when nothing stands under the name or a regular file or a link does (a link is replaced,
// never written through); otherwise what stands there, as "it is a named pipe (FIFO), not a file".
std::string whyNotReplaceable(const std::filesystem::path& path);

// The whole content of a regular file of at most maxBytes (a link is followed). What is not a regular
// file is refused without waiting on it, and a file is read in chunks, so one that grows past the bound
// costs no more than the bound. Failures throw std::runtime_error saying what is wrong, as "it is a
// named pipe (FIFO), not a file" or "it is larger than 1048576 bytes", without the path.
std::string readRegularFile(const std::filesystem::path& file, uintmax_t maxBytes);

// Removes what writes cut short left in the folder (the temporary files above, of any target) and
// returns their paths. Only while no other game can be writing there: with the folder's lock held.
std::vector<std::filesystem::path> removeLeftoversIn(const std::filesystem::path& folder);

// Puts a folder's entries on the disk, so that a rename in it survives a power cut.
void syncFolder(const std::filesystem::path& folder);

// Renames from to to only if nothing holds the name to yet: nothing is ever replaced. The folder is
// synced after.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

// A folder of the game's own inside its data folder ("Translation", "screenshots"): created when
// missing. A link in its place is not followed out of the data folder, and a file is no folder:
// both are refused. Returns what is wrong, or the empty string when the folder can be written to.
std::string prepareOwnFolder(const std::filesystem::path& folder);

}  // namespace engine
