// Exclusive creation without following links, then a rename into place.
#include "engine/platform/safe_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// Replaces files by building the new content under a temporary name in the same folder and
// renaming it over the target. A ReplacingFile first clears old temporary files, then creates its
// own, takes bytes through write and ends with commit; when commit is not reached or fails, the
// destructor removes the temporary file. The class reports failures by throwing, while the free
// functions for appending, renaming and folders report them through their results. The two
// constants here shape the temporary name and also let the cleanup recognise it, so both uses must
// stay in step.
constexpr size_t kSuffixLength = 8;
constexpr std::string_view kTemporaryEnd = ".part";

std::runtime_error fileError(const std::string& what, const std::filesystem::path& path, int err) {
    return std::runtime_error("Cannot " + what + " " + path.string() + ": " + std::strerror(err));
}

// Eight letters or digits no one can guess ahead, so that no link can wait under the name.
std::string unpredictableSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[kSuffixLength] = {};
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so it is called
    // until the buffer is full.
    while (got < sizeof random) {
        const ssize_t n = getrandom(random + got, sizeof random - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("Cannot make a temporary file name: ") + std::strerror(errno));
        }
        got += static_cast<size_t>(n);
    }
    std::string out;
    // The array size counts the closing zero, hence the - 1, which leaves 62 characters. As 256 is
    // 4 * 62 + 8, the first eight letters come up slightly more often than the rest.
    for (const unsigned char r : random) out += kAlphabet[r % (sizeof kAlphabet - 1)];
    return out;
}

// The path without trailing separators: "dir/" would resolve a link at "dir".
std::filesystem::path withoutTrailingSeparator(std::filesystem::path p) {
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// A name this file makes for its temporary files: the target's name, a dot, the eight letters or
// digits of the suffix and ".part"; the target's name too when one is given.
bool isTemporaryName(std::string_view name, std::string_view target) {
    const size_t tail = 1 + kSuffixLength + kTemporaryEnd.size();
    if (name.size() <= tail || !name.ends_with(kTemporaryEnd)) return false;
    const std::string_view stem = name.substr(0, name.size() - tail);
    const std::string_view suffix = name.substr(stem.size() + 1, kSuffixLength);
    return name[stem.size()] == '.' && (target.empty() || stem == target) &&
           std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// What writes cut short (a killed game, a power cut) left in a folder under names made here, of one
// target or of any; with one game per data folder no live write owns them. Each entry is removed,
// never followed.
std::vector<std::filesystem::path> removeTemporaries(const std::filesystem::path& folder, std::string_view target) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (isTemporaryName(it->path().filename().string(), target) && ::unlink(it->path().c_str()) == 0)
            removed.push_back(it->path());
    return removed;
}

void removeLeftovers(const std::filesystem::path& target) {
    removeTemporaries(target.parent_path(), target.filename().string());
}

// Refuses a target that no file may replace, naming what stands there.
void checkReplaceable(const std::filesystem::path& target) {
    if (const std::string why = whyNotReplaceable(target); !why.empty())
        throw std::runtime_error("Cannot replace " + target.string() + ": " + why + "; it is left as it is");
}

}  // namespace

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "an entry of an unknown kind";
}

// What an entry is when it is no regular file; empty for a regular file.
std::string notAFile(mode_t mode) {
    return S_ISREG(mode) ? std::string() : std::string("it is ") + kindOf(mode) + ", not a file";
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string entryKind(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(withoutTrailingSeparator(path).c_str(), &info) != 0) return {};
    return kindOf(info.st_mode);
}

std::string whyNotReplaceable(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(withoutTrailingSeparator(path).c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return {};
    return notAFile(info.st_mode);
}

std::string readRegularFile(const std::filesystem::path& file, uintmax_t maxBytes) {
    // Without waiting: a named pipe opened for reading would wait for a writer.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) throw std::runtime_error(std::string("cannot open it: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) throw std::runtime_error(std::string("cannot read it: ") + std::strerror(errno));
    if (const std::string why = notAFile(info.st_mode); !why.empty()) throw std::runtime_error(why);
    if (static_cast<uintmax_t>(info.st_size) > maxBytes)
        throw std::runtime_error("it is larger than " + std::to_string(maxBytes) + " bytes");
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::runtime_error(std::string("cannot read it: ") + std::strerror(errno));
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
        if (bytes.size() > maxBytes)
            throw std::runtime_error("it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    return bytes;
}

ReplacingFile::ReplacingFile(std::filesystem::path target) : target_(std::move(target)) {
    checkReplaceable(target_);
    removeLeftovers(target_);
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary_ = target_;
        temporary_ += "." + unpredictableSuffix() + std::string(kTemporaryEnd);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd_ >= 0) return;
        if (errno != EEXIST) break;
    }
    const int err = errno;
    temporary_.clear();
    throw fileError("create a file beside", target_, err);
}

ReplacingFile::~ReplacingFile() {
    discard();
}

// Does nothing after a successful commit, which leaves no descriptor and no name. After a failed
// commit the descriptor may be gone while the name remains, so the two are tested apart.
void ReplacingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void ReplacingFile::write(std::string_view bytes) {
    if (fd_ < 0) throw std::runtime_error("Cannot write " + target_.string() + ": the file is closed");
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fileError("write", target_, errno);
        }
        // The kernel may take only part of the bytes: when 4 of 10 are written, the loop goes on
        // with the other 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void ReplacingFile::commit() {
    if (fd_ < 0) throw std::runtime_error("Cannot write " + target_.string() + ": the file is closed");
    if (::fsync(fd_) != 0) throw fileError("write", target_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw fileError("write", target_, errno);
    // Checked again: something may have taken the name since the file was begun.
    checkReplaceable(target_);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) throw fileError("replace", target_, errno);
    temporary_.clear();
    // The new name on the disk too: a power cut after the rename must not bring back the old file.
    syncFolder(target_.parent_path());
}

// When write or commit throws, the destructor of file removes the temporary file on the way out.
void writeFileReplacing(const std::filesystem::path& target, std::string_view bytes) {
    ReplacingFile file(target);
    file.write(bytes);
    file.commit();
}

std::vector<std::filesystem::path> removeLeftoversIn(const std::filesystem::path& folder) {
    return removeTemporaries(folder, {});
}

void syncFolder(const std::filesystem::path& folder) {
    const Descriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A folder that cannot be opened or synced (some file systems do not sync folders) leaves the
    // rename to the system's own time; the data itself is on the disk already.
    if (dir.fd >= 0) ::fsync(dir.fd);
}

int openForAppend(const std::filesystem::path& file, std::string& problem) {
    problem.clear();
    // Without waiting: a named pipe opened for writing would wait for a reader.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        problem = err == ELOOP    ? "it is a symbolic link, which the game does not follow"
                  : err == ENXIO  ? "it is a named pipe (FIFO), not a file"
                  : err == EISDIR ? "it is a folder, not a file"
                                  : std::strerror(err);
        return -1;
    }
    struct stat info {};
    problem = ::fstat(fd, &info) != 0 ? std::string(std::strerror(errno)) : notAFile(info.st_mode);
    if (!problem.empty()) {
        ::close(fd);
        return -1;
    }
    // A regular file's writes never wait; the flag goes so that a full disk is an error, not a retry.
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    return fd;
}

bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
    error.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        syncFolder(to.parent_path());
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        error.assign(errno, std::generic_category());
        return false;
    }
    // A file system without the flag: a hard link is made only where nothing is, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0 || ::unlink(from.c_str()) != 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    syncFolder(to.parent_path());
    return true;
}

std::string prepareOwnFolder(const std::filesystem::path& folder) {
    const std::filesystem::path path = withoutTrailingSeparator(folder);
    struct stat info {};
    // lstat describes the entry itself, so a link shows up as a link and not as the folder it
    // points to.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return "cannot use the folder " + path.string() + ": " + std::strerror(errno);
        // Makes one level only; the parent folder must already exist.
        if (::mkdir(path.c_str(), 0755) == 0) return {};
        // EEXIST here means that something took the name since the first lstat, so the entry is
        // looked up again and goes through the same type checks.
        if (errno != EEXIST) return "cannot create the folder " + path.string() + ": " + std::strerror(errno);
        if (::lstat(path.c_str(), &info) != 0)
            return "cannot use the folder " + path.string() + ": " + std::strerror(errno);
    }
    if (S_ISLNK(info.st_mode))
        return path.string() + " is a symbolic link; the game does not write through links out of its data folder";
    if (!S_ISDIR(info.st_mode)) return path.string() + " is not a folder";
    return {};
}

}  // namespace engine
