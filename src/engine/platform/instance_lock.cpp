// The data folder's instance lock with flock.
#include "engine/platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    const std::filesystem::path file = dataFolder / "deepline.lock";
    // Never through a link: the lock file is created in the data folder itself.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    const int err = errno;
    // On a read-only folder the lock file of an earlier launch still carries a lock.
    if (fd_ < 0 && (err == EROFS || err == EACCES)) fd_ = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = "cannot create the lock file " + file.string() + ": " +
                   (err == ELOOP ? std::string("it is a symbolic link, which the game does not follow")
                                 : std::string(std::strerror(err)));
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
