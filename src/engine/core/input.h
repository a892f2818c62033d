// Named actions that keys and gamepad buttons are bound to; backends and tests press them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input {
public:
    // Binds a key name ("W", "Up", "Space", "Escape", "Pad.A", "Pad.RightTrigger") to an action.
    void bind(std::string_view action, std::string_view key);
    void unbindAll() { keyToActions_.clear(); }
    // The keys bound to an action, for help overlays.
    std::vector<std::string> keysFor(std::string_view action) const;

    // Backends and tests report key changes; they take effect at the next frame.
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    // Releases every key (window focus lost).
    void releaseAll();

    // Down this frame, held, released this frame.
    bool actionPressed(std::string_view action) const { return pressed_.count(std::string(action)) > 0; }
    bool actionHeld(std::string_view action) const { return held_.count(std::string(action)) > 0; }
    bool actionReleased(std::string_view action) const { return released_.count(std::string(action)) > 0; }
    // Some key or gamepad button went down this frame, bound to an action or not.
    bool anyKeyPressed() const { return anyKeyPressed_; }

    void beginFrame();

private:
    std::multimap<std::string, std::string, std::less<>> keyToActions_;
    std::vector<std::pair<std::string, bool>> queued_;
    std::set<std::string> heldKeys_;
    std::set<std::string> held_, pressed_, released_;
    bool anyKeyPressed_ = false;
};

}  // namespace engine
