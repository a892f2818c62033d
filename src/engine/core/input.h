// Named actions that keys and gamepad buttons are bound to; backends and tests press them.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Input {
public:
    // Binds a key name ("W", "Up", "Space", "Escape", "Pad.A", "Pad.RightTrigger") to an action.
    void bind(std::string_view action, std::string_view key);
    // Replaces the action's keys with these, in this order.
    void setKeys(std::string_view action, const std::vector<std::string>& keys);
    void unbindAll() { bindings_.clear(); }
    // The keys bound to an action in the order they were bound, for help overlays.
    std::vector<std::string> keysFor(std::string_view action) const;

    // Backends and tests report key changes; they take effect at the next frame.
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    // Releases every key (window focus lost).
    void releaseAll();
    // An action going down or up at the next frame without a key, as a replay presses it.
    void pressAction(std::string_view action, bool down);

    // Down this frame, held, released this frame.
    bool actionPressed(std::string_view action) const { return pressed_.count(action) > 0; }
    bool actionHeld(std::string_view action) const { return held_.count(action) > 0; }
    bool actionReleased(std::string_view action) const { return released_.count(action) > 0; }
    // Some key or gamepad button went down this frame, bound to an action or not.
    bool anyKeyPressed() const { return !keysPressed_.empty(); }
    // The keys and buttons that went down this frame, in the order they did: what a player
    // pressed to bind it.
    const std::vector<std::string>& keysPressed() const { return keysPressed_; }

    void beginFrame();

private:
    // Sets of names that a name's view finds without a copy: components ask every frame.
    using Names = std::set<std::string, std::less<>>;
    void actionsOf(const std::string& key, Names& into) const;

    // (key, action), in the order bound; a key may drive several actions.
    std::vector<std::pair<std::string, std::string>> bindings_;
    std::vector<std::pair<std::string, bool>> queued_;
    std::vector<std::pair<std::string, bool>> queuedActions_;
    Names heldKeys_;
    Names heldActions_;  // held by pressAction
    Names held_, pressed_, released_;
    std::vector<std::string> keysPressed_;
};

}  // namespace engine
