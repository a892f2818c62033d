// Reading, changing and keeping the players' bindings.
#include "game/controls/control_bindings.h"

#include <algorithm>
#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/key_names.h"
#include "engine/core/log.h"
#include "engine/core/log_text.h"
#include "engine/platform/settings_store.h"

namespace game {

namespace {

// What a stored value that is no text reads as: no key name holds a control character.
constexpr std::string_view kNotText = "\x01";

std::vector<std::string> defaultsOf(const ControlInfo& row) {
    return {row.keys.begin(), row.keys.end()};
}

bool has(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Keys first, then gamepad buttons, each once; the way back always has its fixed key first.
std::vector<std::string> tidy(const ControlInfo& row, const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    // Goes in first, so a copy of it among the given keys is dropped as a repeat below.
    if (row.everywhere) out.emplace_back(kFixedBackKey);
    // One pass for the keyboard, one for the gamepad, each in the given order: {"Pad.A", "W", "W"}
    // becomes {"W", "Pad.A"}.
    for (bool pad : {false, true})
        for (const std::string& k : keys)
            if (engine::isPadKey(k) == pad && !has(out, k)) out.push_back(k);
    return out;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : std::string(1, ControlBindings::kSeparator)) + k;
    return out;
}

// The key names of a stored value, or why it is not one; a value of megabytes is quoted by its start.
std::vector<std::string> parsed(const ControlInfo& row, std::string_view value, std::string& problem) {
    std::vector<std::string> keys;
    if (value.empty()) return keys;  // every key taken away
    size_t at = 0;
    // Runs once more when the value ends with a separator: after "W" in "W\n" `at` is 2, the
    // value's size, so the empty name behind it is checked as well.
    while (at <= value.size()) {
        size_t end = value.find(ControlBindings::kSeparator, at);
        if (end == std::string_view::npos) end = value.size();
        const std::string key(value.substr(at, end - at));
        // The way back is stored with its fixed key, which isBindable refuses; without this
        // exception its stored value would be ignored.
        const bool fixedBack = row.everywhere && key == kFixedBackKey;
        if (!engine::isKeyName(key)) {
            problem = "\"" + engine::quotedForLog(key) + "\" is not a key's name";
            return {};
        }
        if (!fixedBack && !ControlBindings::isBindable(key)) {
            problem = "\"" + engine::quotedForLog(key) + "\" cannot be bound";
            return {};
        }
        keys.push_back(key);
        at = end + 1;
    }
    return keys;
}

bool hasKeyboardKey(const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return !engine::isPadKey(k); });
}

// Where the two rows' keys are live together.
bool liveTogether(const ControlInfo& a, const ControlInfo& b) {
    // The cab and the depot can both use "L", since their keys are not live at once; the way back
    // shares with no group.
    return a.group == b.group || a.everywhere || b.everywhere;
}

}  // namespace

ControlBindings::ControlBindings() {
    resetToDefaults();
}

// Starts from the defaults and lays the stored values over them in the table's order. Each
// accepted row changes `b` at once, so the rows after it are checked against the keys as they
// stand by then.
ControlBindings ControlBindings::stored(const engine::SettingsStore& settings, engine::Log& log) {
    ControlBindings b;
    std::vector<const ControlInfo*> accepted;
    const auto ignore = [&](const ControlInfo& row, const std::string& problem) {
        const std::string line = "The stored keys of \"" + std::string(row.action) + "\" are ignored (" + problem +
                                 "): its default keys hold; binding it again replaces them.";
        // The line holds nothing that changes between calls, so the same bad value is not logged
        // again each time bindControls reads the store.
        if (!log.contains(line)) log.write(line);
    };
    for (const ControlInfo& row : controlTable()) {
        const std::string key = std::string(kStorePrefix) + std::string(row.action);
        if (!settings.hasKey(key)) continue;
        const std::string value = settings.getString(key, kNotText);
        std::string problem;
        std::vector<std::string> keys;
        if (value == kNotText)
            problem = "it is not text";
        else
            keys = parsed(row, value, problem);
        if (!problem.empty()) {
            ignore(row, problem);
            continue;
        }
        // Puts the fixed key back into the way back even where the stored value lacks it.
        keys = tidy(row, keys);
        // As the controls screen binds a key: none given twice where both actions are live, and none
        // taken from an action done by a key alone that has no other. The earlier action keeps a key
        // two stored values give; a default gives way to a stored value.
        for (const std::string& k : keys) {
            const ControlInfo* other = b.conflict(row, k);
            if (other && std::find(accepted.begin(), accepted.end(), other) != accepted.end())
                problem = "\"" + engine::quotedForLog(k) + "\" is the stored key of \"" + std::string(other->action) +
                          "\" too";
            else if (const ControlInfo* stranded = b.wouldStrand(row, k))
                problem = "it takes the last key of \"" + std::string(stranded->action) + "\"";
            if (!problem.empty()) break;
        }
        // wouldStrand passes over the row itself, so its own keys are checked here: a pause stored
        // with "Pad.RightTrigger" alone is refused.
        if (problem.empty() && row.keepsAKey && !hasKeyboardKey(keys)) problem = "it leaves the action without a key";
        if (!problem.empty()) {
            ignore(row, problem);
            continue;
        }
        // Reached only when the whole value has passed, so a refused one takes nothing. A horn
        // stored as "L" takes it from the cab light, which keeps "Pad.DPadLeft", while the depot's
        // level keeps its "L".
        for (const ControlInfo& other : controlTable())
            if (other.action != row.action && liveTogether(row, other))
                for (const std::string& k : keys) std::erase(b.keys_[std::string(other.action)], k);
        b.keys_[std::string(row.action)] = keys;
        accepted.push_back(&row);
    }
    return b;
}

const std::vector<std::string>& ControlBindings::keys(std::string_view action) const {
    // Outlives the call, so an unknown action can be answered with a reference too.
    static const std::vector<std::string> none;
    const auto it = keys_.find(action);
    return it == keys_.end() ? none : it->second;
}

const ControlInfo* ControlBindings::conflict(const ControlInfo& row, std::string_view key) const {
    for (const ControlInfo& other : controlTable())
        if (other.action != row.action && liveTogether(row, other) && has(keys(other.action), key)) return &other;
    return nullptr;
}

const ControlInfo* ControlBindings::wouldStrand(const ControlInfo& row, std::string_view key) const {
    // Gamepad buttons do not count as a last key, so taking one strands nothing.
    if (engine::isPadKey(key)) return nullptr;
    for (const ControlInfo& other : controlTable()) {
        if (!other.keepsAKey || other.action == row.action || !liveTogether(row, other) ||
            !has(keys(other.action), key))
            continue;
        // Tried on a copy. At the defaults the pause without "F9" still has "Pause", but the
        // autopilot without "P" has no key left and is returned.
        std::vector<std::string> left = keys(other.action);
        std::erase(left, key);
        if (!hasKeyboardKey(left)) return &other;
    }
    return nullptr;
}

void ControlBindings::bind(const ControlInfo& row, std::string_view key) {
    // The caller asks both questions first; the erasing below would take a last key without a
    // word.
    assert(isBindable(key) && !wouldStrand(row, key));
    for (const ControlInfo& other : controlTable())
        if (other.action != row.action && liveTogether(row, other)) std::erase(keys_[std::string(other.action)], key);
    // Only keys of the new key's kind are replaced. Binding "J" to a horn on {"H", "Pad.A"} keeps
    // "Pad.A", appends "J", and tidy puts the key first: {"J", "Pad.A"}.
    const bool pad = engine::isPadKey(key);
    std::vector<std::string> keys;
    for (const std::string& k : this->keys(row.action))
        if (engine::isPadKey(k) != pad) keys.push_back(k);
    keys.emplace_back(key);
    keys_[std::string(row.action)] = tidy(row, keys);
}

void ControlBindings::resetToDefaults() {
    keys_.clear();
    for (const ControlInfo& row : controlTable()) keys_[std::string(row.action)] = tidy(row, defaultsOf(row));
}

void ControlBindings::store(engine::SettingsStore& settings) const {
    for (const ControlInfo& row : controlTable()) {
        const std::string key = std::string(kStorePrefix) + std::string(row.action);
        const std::vector<std::string>& now = keys(row.action);
        // An action at its defaults keeps no entry, and stored() then leaves it the table's keys.
        if (now == tidy(row, defaultsOf(row))) {
            if (settings.hasKey(key)) settings.deleteKey(key);
        } else if (settings.getString(key, kNotText) != joined(now)) {
            // A missing value reads as kNotText, which no joined list equals, so an action left
            // without keys is written too, as an empty text that parsed reads back as no keys.
            settings.setString(key, joined(now));
        }
    }
}

void ControlBindings::apply(engine::Input& input) const {
    for (const ControlInfo& row : controlTable()) input.setKeys(row.action, keys(row.action));
}

bool ControlBindings::isBindable(std::string_view key) {
    return engine::isKeyName(key) && key != kFixedBackKey && key != "F3" && key != "F11" && key != "F12";
}

void bindControls(engine::Engine& engine) {
    ControlBindings::stored(engine.settings(), engine.log()).apply(engine.input());
}

}  // namespace game
