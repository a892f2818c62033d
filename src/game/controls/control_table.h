// Every action a player can bind, one row each: its group on the controls screen, its default
// keys and gamepad buttons, and the text id saying what it does. Every scene binds its keys from
// here (through ControlBindings), and the key help and the controls screen list them from here.
#pragma once

#include <string_view>
#include <vector>

namespace game {

// Where an action's keys are live. Two actions of one group may not share a key.
enum class ControlGroup { Cab, Depot, Menus };

struct ControlInfo {
    std::string_view action;
    ControlGroup group;
    std::vector<std::string_view> keys;  // the defaults: keys first, then gamepad buttons
    // What the action does, as the key list shows it: text ids begin with "@" ("@keys_line 1").
    std::string_view help;
    // Live in every scene, so no action of any group may share its keys.
    bool everywhere = false;
    // Done by a key alone (going on from the pause, whose dimmed screen takes no clicks; handing the
    // train to the autopilot): its last key is never taken from it.
    bool keepsAKey = false;
    // Live in the driving lesson only, whose steps name its keys: the cab's key help leaves it out.
    bool lessonOnly = false;
};

const std::vector<ControlInfo>& controlTable();
// The row of an action; nullptr for an action the table does not hold.
const ControlInfo* controlInfo(std::string_view action);
// The text id of a group's heading on the controls screen.
std::string_view groupTitle(ControlGroup group);
// The controls screen's pages: each group on pages of its own, in the table's order, with at most
// this many rows a page.
std::vector<std::vector<const ControlInfo*>> controlPages(size_t rowsPerPage);

// The key that always goes back, whatever else is bound: it leaves every menu and cancels the
// capture of a key, so it can never be taken from the way back nor given to another action.
inline constexpr std::string_view kFixedBackKey = "Escape";

}  // namespace game
