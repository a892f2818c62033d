// The data folder's instance lock with flock.
#include "engine/platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/safe_file.h"

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    const std::filesystem::path file = dataFolder / "deepline.lock";
    // Never through a link: the lock file is created in the data folder itself. Nor is anything but a
    // regular file taken for it, and a named pipe is not waited on.
    if (const std::string why = whyNotReplaceable(file); !why.empty()) {
        problem_ = "cannot use the lock file " + file.string() + ": " + why;
        return;
    }
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    const int err = errno;
    // On a read-only folder the lock file of an earlier launch still carries a lock.
    if (fd_ < 0 && (err == EROFS || err == EACCES)) fd_ = ::open(file.c_str(), O_RDONLY | kFlags);
    if (fd_ < 0) {
        problem_ = "cannot create the lock file " + file.string() + ": " +
                   (err == ELOOP ? std::string("it is a symbolic link, which the game does not follow")
                                 : std::string(std::strerror(err)));
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem_ = "cannot use the lock file " + file.string() + ": it is not a file";
        ::close(fd_);
        fd_ = -1;
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
        } else {
            problem_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Held;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
