// Keeps a second copy of the game off a data folder that a running one uses.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A kernel lock on "<data folder>/deepline.lock", held for as long as the object lives. The kernel
// drops it when the process ends, however it ends, so a killed game never blocks the next one.
class InstanceLock {
public:
    enum class State {
        Held,           // this process is the one using the folder
        HeldElsewhere,  // another running process holds the folder
        Unavailable,    // no lock could be taken (see problem()); the game may go on without it
    };

    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace engine
