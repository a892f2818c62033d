// What the walk's parts are made of: the stops added in order, and the small steps a player takes
// between them. Each part of the game adds its stops in a file of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "screen_walk.h"

namespace deepline::tour {

using Stops = std::vector<Stop>;

// The line of the run: the one with stations the train runs through.
inline constexpr int kRunLine = 5;

inline void addStop(Stops& stops, std::string name, std::function<bool(engine::Harness&)> reach) {
    stops.push_back({std::move(name), std::move(reach)});
}

std::string sceneName(engine::Harness& h);
// Steps until the scene of this name is shown, then lets its fades and slides settle.
bool reachScene(engine::Harness& h, const std::string& name, float maxSeconds = 20.0f);
bool clickAndSettle(engine::Harness& h, const std::string& path, float seconds = 1.0f);
// The text of an id in the language chosen.
std::string text(engine::Harness& h, const char* id);

// A record of an earlier run of the chosen train on this line with this score, and the timetable
// kept at the stations given (their lateness in seconds); it kept 45 km/h over 12 km, to be raced
// against and drawn beside the run.
void writeEarlierRun(engine::Harness& h, int line, int score, const std::vector<int>& late = {},
                     const std::string& name = "earlier");

template <class T>
T* find(engine::Harness& h) {
    return h.engine().scenes().findObjectOfType<T>(true);
}

// The parts, in the order a player meets them.
void addFrontEndStops(Stops& stops, const std::string& language);
void addDepotStops(Stops& stops);
void addRunStops(Stops& stops);
// The driving lesson, from the main menu's button to its summary.
void addLessonStops(Stops& stops);
// The expert level's screens, in the run before it sets off.
void addExpertStops(Stops& stops);

}  // namespace deepline::tour
