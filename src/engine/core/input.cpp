// Key events folded into per-frame action states.
#include "engine/core/input.h"

#include <algorithm>

namespace engine {

// Reported key and action changes wait in two queues until beginFrame folds them, in arrival
// order, into the pressed, released and held sets, so queries give the same answer until the next
// beginFrame. Keys turn into actions through the bindings at that moment, not when the event was
// reported, so a rebinding also affects events already queued.
void Input::bind(std::string_view action, std::string_view key) {
    bindings_.emplace_back(std::string(key), std::string(action));
}

void Input::setKeys(std::string_view action, const std::vector<std::string>& keys) {
    std::erase_if(bindings_, [&](const auto& b) { return b.second == action; });
    for (const std::string& key : keys) bind(action, key);
}

std::vector<std::string> Input::keysFor(std::string_view action) const {
    std::vector<std::string> keys;
    // A pair bound twice yields its key once, at its first position.
    for (const auto& [key, a] : bindings_)
        if (a == action && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    return keys;
}

void Input::keyDown(std::string_view key) {
    queued_.emplace_back(std::string(key), true);
}

void Input::keyUp(std::string_view key) {
    queued_.emplace_back(std::string(key), false);
}

void Input::releaseAll() {
    for (const auto& k : heldKeys_) queued_.emplace_back(k, false);
    for (const auto& a : heldActions_) queuedActions_.emplace_back(a, false);
}

void Input::pressAction(std::string_view action, bool down) {
    queuedActions_.emplace_back(std::string(action), down);
}

void Input::actionsOf(const std::string& key, Names& into) const {
    for (const auto& [k, action] : bindings_)
        if (k == key) into.insert(action);
}

void Input::beginFrame() {
    pressed_.clear();
    released_.clear();
    keysPressed_.clear();
    for (const auto& [key, down] : queued_) {
        if (down && !heldKeys_.count(key)) keysPressed_.push_back(key);
        if (down)
            heldKeys_.insert(key);
        else
            heldKeys_.erase(key);
        // A key's down and up queued for the same frame put its action in both pressed_ and
        // released_.
        actionsOf(key, down ? pressed_ : released_);
    }
    queued_.clear();
    for (const auto& [action, down] : queuedActions_) {
        (down ? pressed_ : released_).insert(action);
        if (down)
            heldActions_.insert(action);
        else
            heldActions_.erase(action);
    }
    queuedActions_.clear();
    // Rebuilt from scratch each frame, so an action on two keys stays held while either is down,
    // even when the other's release is reported.
    held_ = heldActions_;
    for (const auto& key : heldKeys_) actionsOf(key, held_);
}

}  // namespace engine
