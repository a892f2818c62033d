// The walk's depot: the six trains of the carousel, the cab and saloon views, the line panel, and the
// way out onto the fifth line, whose run (apps/deepline/screen_walk_run.cpp) passes every run screen.
#include "game/shared/train_table.h"
#include "screen_walk_steps.h"

namespace deepline::tour {

void addDepotStops(Stops& stops) {
    const std::string depot = "depot_canvas/Control_angar";
    addStop(stops, "depot", [](engine::Harness& h) { return reachScene(h, "general", 30.0f); });
    // Each of the other trains in the carousel, then back to the first for the views and the run.
    for (size_t i = 1; i < game::kTrains.size(); ++i)
        addStop(stops, "depot_train_" + std::string(game::kTrains[i].id),
                [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/train_card/next_train"); });
    addStop(stops, "depot_cab_view", [depot](engine::Harness& h) {
        for (size_t i = 1; i < game::kTrains.size(); ++i)
            if (!clickAndSettle(h, depot + "/train_card/prev_train", 0.2f)) return false;
        h.advance(1.0f);
        return clickAndSettle(h, depot + "/cab_cam");
    });
    addStop(stops, "depot_saloon_view",
            [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/salon_cam"); });
    addStop(stops, "depot_line_panel", [depot](engine::Harness& h) {
        return clickAndSettle(h, depot + "/salonToAngar") && clickAndSettle(h, depot + "/selector_btn");
    });
    // Each challenge level says what it gives and asks; the run is on the standard level.
    for (const char* level : {"expert", "assisted"})
        addStop(stops, std::string("depot_level_") + level, [depot, level](engine::Harness& h) {
            return clickAndSettle(h, depot + "/line_panel/levels/level_" + level, 0.3f);
        });
    addStop(stops, "depot_line_chosen", [depot](engine::Harness& h) {
        return clickAndSettle(h, depot + "/line_panel/levels/level_standard", 0.3f) &&
               clickAndSettle(h, depot + "/line_panel/line_list/viewport/content/line_" + std::to_string(kRunLine));
    });
    addStop(stops, "going_to_line",
            [depot](engine::Harness& h) { return clickAndSettle(h, depot + "/line_panel/route_controls/go", 0.3f); });
    addStop(stops, "arriving_on_line", [](engine::Harness& h) {
        h.advance(2.2f);
        return true;
    });
    addStop(stops, "cab", [](engine::Harness& h) {
        h.advance(2.0f);
        return true;
    });
}

}  // namespace deepline::tour
