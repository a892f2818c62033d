// The keys in force for every action of the control table: the defaults, with what the player
// bound on the controls screen over them. The settings store keeps an action's keys only while
// they differ from its defaults, under "controls/" and the action's name (no other setting has
// a "/" in its key).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/controls/control_table.h"

namespace engine {
class Engine;
class Input;
class Log;
class SettingsStore;
}  // namespace engine

namespace game {

class ControlBindings {
public:
    static constexpr std::string_view kStorePrefix = "controls/";
    // Between the key names of a stored value: no key name holds a line break.
    static constexpr char kSeparator = '\n';

    // Every action at its defaults.
    ControlBindings();
    // The stored keys over the defaults, checked as the controls screen checks a key bound there. A
    // stored value that is not text, names a key no backend reports or one that cannot be bound, gives
    // a key to two actions live together, or would take the last key of an action done by a key alone
    // is ignored with one bounded log line: its default holds. A stored key that a default of another
    // action holds is taken from it, as the screen's Replace does.
    static ControlBindings stored(const engine::SettingsStore& settings, engine::Log& log);

    // The action's keys, keys first, then gamepad buttons.
    const std::vector<std::string>& keys(std::string_view action) const;
    // The other action, live where this one is, that already has the key; nullptr when none has.
    const ControlInfo* conflict(const ControlInfo& row, std::string_view key) const;
    // The action done by a key alone that giving the key to `row` would leave without a key of the
    // keyboard; nullptr when none would be.
    const ControlInfo* wouldStrand(const ControlInfo& row, std::string_view key) const;
    // Gives the key to the action: a key replaces its keys, a gamepad button its buttons (the way
    // back keeps its fixed key). An action that had the key where it conflicts loses it. The key
    // must be bindable and strand no action.
    void bind(const ControlInfo& row, std::string_view key);
    void resetToDefaults();

    // Writes the actions that differ from their defaults and forgets the others.
    void store(engine::SettingsStore& settings) const;
    // Binds every action of the table to its keys.
    void apply(engine::Input& input) const;

    // A key a player may bind: one a backend reports, neither the fixed way back nor one of the
    // window's own keys (F3, F11, F12).
    static bool isBindable(std::string_view key);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> keys_;
};

// The stored bindings applied to the engine's input: what each scene does before it reads keys.
void bindControls(engine::Engine& engine);

}  // namespace game
