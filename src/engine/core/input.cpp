// Key events folded into per-frame action states.
#include "engine/core/input.h"

namespace engine {

void Input::bind(std::string_view action, std::string_view key) {
    keyToActions_.emplace(std::string(key), std::string(action));
}

std::vector<std::string> Input::keysFor(std::string_view action) const {
    std::vector<std::string> keys;
    for (const auto& [key, a] : keyToActions_)
        if (a == action) keys.push_back(key);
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
}

void Input::beginFrame() {
    pressed_.clear();
    released_.clear();
    anyKeyPressed_ = false;
    for (const auto& [key, down] : queued_) {
        if (down && !heldKeys_.count(key)) anyKeyPressed_ = true;
        if (down)
            heldKeys_.insert(key);
        else
            heldKeys_.erase(key);
        auto [from, to] = keyToActions_.equal_range(key);
        for (auto it = from; it != to; ++it) (down ? pressed_ : released_).insert(it->second);
    }
    queued_.clear();
    held_.clear();
    for (const auto& key : heldKeys_) {
        auto [from, to] = keyToActions_.equal_range(key);
        for (auto it = from; it != to; ++it) held_.insert(it->second);
    }
}

}  // namespace engine
