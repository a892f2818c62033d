// The default keys of every action, by group.
#include "game/controls/control_table.h"

#include <algorithm>

#include "game/controls/cab_actions.h"
#include "game/controls/depot_actions.h"
#include "game/controls/lesson_actions.h"
#include "game/controls/result_actions.h"
#include "game/shared/line_table.h"

namespace game {

namespace {
// The keys that choose a line, one for each row of the line table, after the depot's other keys.
std::vector<ControlInfo> withLineKeys(std::vector<ControlInfo> rows) {
    // Searches from the end, so this is the last depot row; its base() is the place just behind
    // it, where an insert lands after that row. With no depot row it would be the table's front.
    const auto lastDepot =
        std::find_if(rows.rbegin(), rows.rend(), [](const ControlInfo& c) { return c.group == ControlGroup::Depot; });
    // Gathered apart first: adding to `rows` here could move its elements and leave `lastDepot`
    // invalid.
    std::vector<ControlInfo> lines;
    for (const LineInfo& line : kLines)
        lines.push_back(
            {.action = line.keyAction, .group = ControlGroup::Depot, .keys = {line.defaultKey}, .help = line.keyHelp});
    // The line keys land between the depot's level key and the first menu row. Putting them at the
    // end would split the depot group, and controlPages would open more depot pages after the
    // menus.
    rows.insert(lastDepot.base(), lines.begin(), lines.end());
    return rows;
}
}  // namespace

// Built on the first call and unchanged from then on, so the row pointers that controlInfo,
// controlPages and ControlBindings hand out stay valid. The order matters: the pages follow it,
// and of two stored values giving one key the earlier row keeps it. resetToDefaults copies the
// default keys without comparing rows, so a new one must not repeat a key of its group or of the
// way back; "L" may stand in both Cab and Depot.
const std::vector<ControlInfo>& controlTable() {
    namespace cab = cab_actions;
    namespace D = depot_actions;
    namespace R = result_actions;
    using G = ControlGroup;
    // action, group, default keys then gamepad buttons, what it does
    static const std::vector<ControlInfo> table = withLineKeys({
        {.action = cab::kUp, .group = G::Cab, .keys = {"W", "Up", "Pad.DPadUp"}, .help = "@keys_power"},
        {.action = cab::kDown, .group = G::Cab, .keys = {"S", "Down", "Pad.DPadDown"}, .help = "@keys_brake"},
        {.action = cab::kStart, .group = G::Cab, .keys = {"Space", "Pad.Start"}, .help = "@keys_start"},
        {.action = cab::kDoors, .group = G::Cab, .keys = {"D", "Pad.X"}, .help = "@keys_doors"},
        {.action = cab::kCabLight, .group = G::Cab, .keys = {"L", "Pad.DPadLeft"}, .help = "@keys_cab_light"},
        {.action = cab::kHeadLight, .group = G::Cab, .keys = {"F", "Pad.DPadRight"}, .help = "@keys_headlight"},
        {.action = cab::kHorn, .group = G::Cab, .keys = {"H", "Pad.A"}, .help = "@keys_horn"},
        {.action = cab::kCabView, .group = G::Cab, .keys = {"1", "Pad.Y"}, .help = "@keys_cab_view"},
        {.action = cab::kSalonView, .group = G::Cab, .keys = {"2", "Pad.LeftShoulder"}, .help = "@keys_saloon_view"},
        {.action = cab::kStationView,
         .group = G::Cab,
         .keys = {"3", "Pad.RightShoulder"},
         .help = "@keys_station_view"},
        {.action = cab::kCameraSetup, .group = G::Cab, .keys = {"C", "Pad.RightStick"}, .help = "@keys_camera_setup"},
        {.action = cab::kPause,
         .group = G::Cab,
         .keys = {"Pause", "F9", "Pad.RightTrigger"},
         .help = "@keys_pause",
         .keepsAKey = true},
        {.action = cab::kAutopilot, .group = G::Cab, .keys = {"P"}, .help = "@keys_autopilot", .keepsAKey = true},
        {.action = cab::kVigilance, .group = G::Cab, .keys = {"V", "Pad.B"}, .help = "@keys_vigilance"},
        {.action = cab::kHelp, .group = G::Cab, .keys = {"F1", "Pad.LeftStick"}, .help = "@keys_help"},
        {.action = lesson_actions::kLeave,
         .group = G::Cab,
         .keys = {"Backspace", "Pad.LeftTrigger"},
         .help = "@keys_lesson_leave",
         .lessonOnly = true},
        {.action = D::kPrev, .group = G::Depot, .keys = {"Left", "Pad.DPadLeft"}, .help = "@keys_prev_train"},
        {.action = D::kNext, .group = G::Depot, .keys = {"Right", "Pad.DPadRight"}, .help = "@keys_next_train"},
        {.action = D::kConfirm, .group = G::Depot, .keys = {"Return", "Pad.A"}, .help = "@keys_line_panel"},
        {.action = D::kBack, .group = G::Depot, .keys = {"Backspace", "Pad.B"}, .help = "@keys_depot_back"},
        {.action = D::kCabView, .group = G::Depot, .keys = {"C", "Pad.Y"}, .help = "@keys_cab_view"},
        {.action = D::kSalonView, .group = G::Depot, .keys = {"V", "Pad.X"}, .help = "@keys_saloon_view"},
        {.action = D::kLevel, .group = G::Depot, .keys = {"L", "Pad.DPadUp"}, .help = "@keys_level"},
        {.action = cab::kBack,
         .group = G::Menus,
         .keys = {kFixedBackKey, "Pad.Back"},
         .help = "@keys_exit_menu",
         .everywhere = true},
        {.action = R::kOk, .group = G::Menus, .keys = {"Return", "Pad.A"}, .help = "@keys_result_ok"},
        {.action = R::kDetails, .group = G::Menus, .keys = {"Tab", "Pad.Y"}, .help = "@keys_result_details"},
        {.action = R::kBack, .group = G::Menus, .keys = {"Backspace", "Pad.B"}, .help = "@keys_result_back"},
    });
    return table;
}

const ControlInfo* controlInfo(std::string_view action) {
    const auto& table = controlTable();
    const auto it = std::find_if(table.begin(), table.end(), [&](const ControlInfo& c) { return c.action == action; });
    return it == table.end() ? nullptr : &*it;
}

std::vector<std::vector<const ControlInfo*>> controlPages(size_t rowsPerPage) {
    std::vector<std::vector<const ControlInfo*>> pages;
    for (const ControlInfo& info : controlTable()) {
        // The test for no pages comes first because back() needs one; front() can be read since
        // each page gets a row as soon as it is opened. Only the latest page is looked at, so a
        // group's rows must stand together in the table.
        const bool newGroup = pages.empty() || pages.back().front()->group != info.group;
        // With 10 rows a page the 16 cab rows fill pages of 10 and 6, and the first depot row
        // opens a third although 4 places are left. A limit of 0 gives one row a page, as 1 does.
        if (newGroup || pages.back().size() >= rowsPerPage) pages.emplace_back();
        pages.back().push_back(&info);
    }
    return pages;
}

std::string_view groupTitle(ControlGroup group) {
    switch (group) {
        case ControlGroup::Cab:
            return "@controls_cab";
        case ControlGroup::Depot:
            return "@controls_depot";
        case ControlGroup::Menus:
            return "@controls_menus";
    }
    // Reached only by a value without a case above, so a new group needs its own or its heading
    // stays empty.
    return "";
}

}  // namespace game
