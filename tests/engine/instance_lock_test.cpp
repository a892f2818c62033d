// The data folder's instance lock: one holder at a time, and a killed holder never blocks.
#include "engine/platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/backend/headless/harness.h"

namespace {

using engine::InstanceLock;
namespace fs = std::filesystem;

TEST(InstanceLock, ASecondHolderIsTurnedAwayUntilTheFirstEnds) {
    engine::Harness h;
    {
        // The inner scope decides when the lock is given up: both objects are destroyed at its
        // closing brace, before the next attempt is made.
        InstanceLock first(h.dataFolder());
        EXPECT_EQ(first.state(), InstanceLock::State::Held);
        // Same process, same folder: a lock owned by the process as a whole, such as a POSIX fcntl
        // record lock, would be granted again here.
        InstanceLock second(h.dataFolder());
        EXPECT_EQ(second.state(), InstanceLock::State::HeldElsewhere);
    }
    InstanceLock later(h.dataFolder());
    EXPECT_EQ(later.state(), InstanceLock::State::Held);
}

TEST(InstanceLock, AKilledHolderLeavesNoStaleLock) {
    engine::Harness h;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Taken after the fork, so the lock belongs to the child alone. The child then sleeps in
        // pause() until SIGKILL, which runs no destructor, so only the kernel can release it.
        InstanceLock held(h.dataFolder());
        const char byte = held.state() == InstanceLock::State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has tried for the lock; without this wait the parent could get there
    // first.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_EQ(InstanceLock(h.dataFolder()).state(), InstanceLock::State::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(fs::exists(h.dataFolder() / "deepline.lock")) << "the file stays; its lock went with the process";
    // waitpid has already returned, so the child is gone and its descriptors are closed before
    // this attempt.
    EXPECT_EQ(InstanceLock(h.dataFolder()).state(), InstanceLock::State::Held);
}

TEST(InstanceLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    engine::Harness h;
    const fs::path target = h.dataFolder() / "elsewhere";
    // The link dangles, so an open that followed it and created the file would make the target
    // appear; the last check looks for that.
    fs::create_symlink(target, h.dataFolder() / "deepline.lock");
    InstanceLock lock(h.dataFolder());
    EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
    EXPECT_NE(lock.problem().find("symbolic link"), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
}

// A named pipe is not waited on, nor a folder taken for the lock; the game goes on unguarded.
TEST(InstanceLock, ALockFileThatIsNoFileIsNotUsed) {
    for (const bool pipe : {true, false}) {
        // A new harness for each pass, because both passes create their entry under the same name.
        engine::Harness h;
        const fs::path file = h.dataFolder() / "deepline.lock";
        ASSERT_TRUE(pipe ? ::mkfifo(file.c_str(), 0644) == 0 : fs::create_directory(file));
        InstanceLock lock(h.dataFolder());
        EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
        EXPECT_NE(lock.problem().find(pipe ? "it is a named pipe (FIFO), not a file" : "it is a folder, not a file"),
                  std::string::npos)
            << lock.problem();
        // The pipe must still be there afterwards, not replaced by a regular file.
        EXPECT_EQ(fs::is_fifo(file), pipe);
    }
}

}  // namespace
